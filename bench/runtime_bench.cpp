// Runtime speed: the frame loop with a full level's worth of instances, and
// path finding across the dungeon grid.
#include <benchmark/benchmark.h>

#include "platform/assets.hpp"
#include "platform/grid_path.hpp"
#include "platform/random.hpp"
#include "platform/runtime.hpp"

namespace {

// The plain load of the frame loop: each instance has a step event, a running alarm and a depth of
// its row, but no motion and no collision list.
class obj_busy : public plat::Kind<obj_busy> {
 public:
  static constexpr const char* kind_name = "bench_busy";
  int counter = 0;
  void on_create() override {
    alarm[0] = 30;
    // Depth follows the row: y 126 gives -126 and y 210 gives -210, so the instances spread over
    // many depths instead of sharing one.
    depth = -y;
  }
  void on_step() override { ++counter; }
  // Sets the alarm going again each time it fires, so timer work continues for as long as the
  // benchmark runs.
  void on_timer(int) override { alarm[0] = 30; }
};

// The costly load: each mover travels at speed 1 and is tested against its own kind, not against
// obj_busy.
class obj_mover : public plat::Kind<obj_mover> {
 public:
  static constexpr const char* kind_name = "bench_mover";
  void on_create() override {
    // The direction is drawn at creation, so the random seed has to be set before the first mover
    // is made.
    set_motion(plat::random_range(0, 360), 1);
    collide_with.push_back(obj_mover::kind_id());
  }
  // Left empty on purpose of measuring: the time is that of finding and reporting collisions, with
  // no response added.
  void on_collision(plat::Instance&) override {}
};

// Steps 2000 instances, one in ten a mover: 200 obj_mover and 1800 obj_busy. They share a 21 by 21
// block of 441 cells, so they lie four or five deep; instance 441 lands on the cell of instance 0.
void BM_FrameLoop2000Instances(benchmark::State& state) {
  plat::runtime_reset();
  plat::SpriteInfo tile;
  tile.name = "bench_tile";
  tile.w = tile.h = 84;
  // The origin is the middle of the 84-pixel tile, so an instance at x 42 covers 0 to 84 and
  // neighbouring cells meet edge to edge.
  tile.xorig = tile.yorig = 42;
  tile.bbox = plat::Box{0, 0, 84, 84};
  int sprite = plat::sprite_add(tile);
  plat::room_add({"bench", 1764, 1848, {}});
  plat::runtime_start();
  // Must come before the loop below, where each new mover draws its direction; the same seed gives
  // the same motion in every run.
  plat::random_set_seed(7);
  for (int i = 0; i < 2000; ++i) {
    // Column is i % 21 and row is i / 21 % 21. For i = 25 that is column 4, row 1, so x = 378 and
    // y = 210. The last row has y = 1806, inside the room height of 1848.
    double x = (i % 21) * 84 + 42, y = (i / 21 % 21) * 84 + 126;
    // The two branches create different types, so one is cast to the common base to give the
    // conditional a single pointer type.
    plat::Instance* inst =
        i % 10 == 0 ? static_cast<plat::Instance*>(plat::instance_create<obj_mover>(x, y))
                    : plat::instance_create<obj_busy>(x, y);
    inst->sprite_index = sprite;
  }
  for (auto _ : state) plat::runtime_step();
  // Counts every instance in every step as one item, so the reported rate is instances stepped per
  // second.
  state.SetItemsProcessed(state.iterations() * 2000);
  plat::runtime_reset();
}
BENCHMARK(BM_FrameLoop2000Instances)->Unit(benchmark::kMicrosecond);

// Odd columns are walls with a single gap, at the bottom for columns 1, 5, 9 and at the top for 3,
// 7, 11. Each even column must therefore be walked from end to end before the next can be entered.
// The route runs from the centre of cell (0, 0) to the centre of cell (20, 20), where 20 * 84 + 42
// = 1722.
void BM_PathFind21x21(benchmark::State& state) {
  plat::Grid grid(0, 0, 21, 21, 84, 84);
  // A serpentine of walls: the longest kind of route across the grid.
  for (int c = 1; c < 21; c += 2)
    for (int r = 0; r < 21; ++r)
      if (!((c / 2) % 2 == 0 ? r == 20 : r == 0)) grid.set_cell(c, r, true);
  plat::Path path;
  for (auto _ : state) {
    bool found = grid.find_path(path, 42, 42, 20 * 84 + 42, 20 * 84 + 42);
    // Keeps the result in use, so the compiler cannot drop the search as dead code.
    benchmark::DoNotOptimize(found);
  }
  // Read after the loop, so it describes the path of the last search; a change in it shows that
  // the route changed and not only the speed.
  state.counters["path_points"] = path.point_count();
}
BENCHMARK(BM_PathFind21x21)->Unit(benchmark::kMicrosecond);

}  // namespace
