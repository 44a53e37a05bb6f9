// Dungeon speed: building one level (maze, layout, population, autotiling)
// and one step of a fully populated level with every instance switched on.
#include <benchmark/benchmark.h>

#include "dungeon/dungeon_globals.hpp"
#include "dungeon/maze_ctrl.hpp"
#include "flow/hooks.hpp"
#include "platform/random.hpp"
#include "platform/runtime.hpp"
#include "state/obj_global_controll.hpp"

namespace {

// Brings up an empty dungeon room and leaves out the level itself: the caller creates maze_ctrl,
// so that BM_DungeonLevelBuild can time that step alone. The order counts: the reset clears what
// an earlier benchmark left, the room is added before the runtime starts, and the record is
// created before state::record() is written through.
void start_dungeon() {
  plat::runtime_reset();
  flow::install_hooks();
  plat::room_add({"maze_bench", dungeon::room_w, dungeon::room_h, {}});
  plat::runtime_start();
  state::create_record();
  state::record()->char_ = 2;
  state::record()->dunge = 1;
  state::record()->hp = state::record()->maxhp = 100;  // a living hero
}

// Times only the creation of maze_ctrl. Each iteration starts again from a reset runtime, since a
// second level built on top of the first would measure a fuller room each time.
void BM_DungeonLevelBuild(benchmark::State& state) {
  std::uint64_t seed = 1;
  for (auto _ : state) {
    state.PauseTiming();
    start_dungeon();
    // Pinned before maze_ctrl exists, because the build draws its random numbers while it is being
    // created. The seed goes 1, 2, 3 and so on, so the figure averages over different mazes, yet
    // the same series comes back in every run.
    plat::random_pin(true, seed++);
    state.ResumeTiming();
    plat::instance_create<dungeon::maze_ctrl>(0, 0);
  }
  // The pin is global to the platform layer, so it is lifted here lest the next benchmark inherit
  // it.
  plat::random_pin(false);
  plat::runtime_reset();
}
BENCHMARK(BM_DungeonLevelBuild)->Unit(benchmark::kMillisecond);

// Builds one level and keeps it for the whole run, so the iterations step the same world further
// and further instead of starting afresh.
void BM_DungeonStepAllActive(benchmark::State& state) {
  start_dungeon();
  // A fixed seed gives the same level in each run, which keeps the step times comparable.
  plat::random_pin(true, 7);
  plat::instance_create<dungeon::maze_ctrl>(0, 0);
  // One untimed step first, so that work done only on the first step stays out of the measurement.
  // The instance count below is taken after it, once, and does not follow later changes.
  plat::runtime_step();
  state.counters["instances"] = static_cast<double>(plat::instances_all().size());
  for (auto _ : state) {
    state.PauseTiming();
    // Repeated before each step and not just once, because a step may switch instances off again;
    // without it later iterations would time a smaller level. The call itself is kept out of the
    // time.
    plat::instance_activate_all();
    state.ResumeTiming();
    plat::runtime_step();
  }
  plat::random_pin(false);
  plat::runtime_reset();
}
BENCHMARK(BM_DungeonStepAllActive)->Unit(benchmark::kMillisecond);

}  // namespace
