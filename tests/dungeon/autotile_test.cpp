// Wall autotiling: the frame for every neighbour pattern and border flag,
// and the corner and pair pieces on a small hand-built patch of walls.
#include <gtest/gtest.h>

#include "dungeon/dungeon_globals.hpp"
#include "dungeon/scr_init_path.hpp"
#include "dungeon/wall.hpp"
#include "dungeon/wall_autotile.hpp"
#include "platform/runtime.hpp"
#include "support/harness.hpp"

using namespace dungeon;

namespace {

struct PatternCase {
  int r, d, u, l;
  int flags;
  int frame;
};

constexpr int E = flag_east, S = flag_south, N = flag_north, W = flag_west;

// Frame by neighbour pattern (1 = a wall there) and the flags that change it.
constexpr PatternCase pattern_cases[] = {
    // R  D  U  L  flags  frame
    {1, 1, 1, 1, 0, 25},         {1, 1, 1, 0, 0, 20},        {1, 1, 1, 0, W, 18},
    {1, 1, 0, 1, 0, 15},         {1, 1, 0, 1, N, 9},         {1, 1, 0, 0, 0, 6},
    {1, 1, 0, 0, N | W, 1},      {1, 1, 0, 0, N, 6},         {1, 1, 0, 0, W, 6},
    {1, 0, 1, 1, 0, 16},         {1, 0, 1, 1, S, 17},        {1, 0, 1, 0, 0, 5},
    {1, 0, 1, 0, S | W, 14},     {1, 0, 1, 0, S, 5},         {1, 0, 0, 1, 0, 4},
    {1, 0, 0, 1, N, 0},          {1, 0, 0, 1, S, 24},        {1, 0, 0, 0, 0, 10},
    {1, 0, 0, 0, N | W, 10},     {0, 1, 1, 1, 0, 21},        {0, 1, 1, 1, E, 19},
    {0, 1, 1, 0, 0, 3},          {0, 1, 1, 0, W, 2},         {0, 1, 1, 0, E, 26},
    {0, 1, 0, 1, 0, 23},         {0, 1, 0, 1, N | E, 12},    {0, 1, 0, 1, N, 23},
    {0, 1, 0, 1, E, 23},         {0, 1, 0, 0, 0, 8},         {0, 1, 0, 0, N | E | W, 8},
    {0, 0, 1, 1, 0, 22},         {0, 0, 1, 1, S | E, 13},    {0, 0, 1, 1, S, 22},
    {0, 0, 1, 0, 0, 7},          {0, 0, 1, 0, S | E | W, 7}, {0, 0, 0, 1, 0, 11},
    {0, 0, 0, 1, N | S | E, 11},
};

}  // namespace

TEST(WallAutotile, FrameForEveryNeighbourPatternAndBorderFlag) {
  for (const PatternCase& c : pattern_cases) {
    WallSurroundings s{c.r != 0, c.d != 0, c.u != 0, c.l != 0, c.flags};
    EXPECT_EQ(wall_frame(s, 0), c.frame)
        << "R" << c.r << " D" << c.d << " U" << c.u << " L" << c.l << " flags " << c.flags;
  }
}

TEST(WallAutotile, IsolatedWallTakesTheCoinAndNoFlagChangesIt) {
  for (int flags = 0; flags < 16; ++flags) {
    WallSurroundings s{false, false, false, false, flags};
    EXPECT_EQ(wall_frame(s, 0), 27);
    EXPECT_EQ(wall_frame(s, 1), 28);
  }
  EXPECT_FALSE(is_south_face(27));
  EXPECT_TRUE(is_south_face(28));
}

TEST(WallAutotile, BorderFlagsMarkExactlyTheOuterColumnsAndRows) {
  struct FlagCase {
    int c, r, flags;
  };
  constexpr FlagCase cases[] = {
      {0, 0, W | N}, {1, 1, N},  {1, 2, 0},       {19, 19, 0},
      {20, 5, E},    {5, 20, S}, {20, 20, E | S}, {0, 20, W | S},
  };
  for (const FlagCase& c : cases)
    EXPECT_EQ(border_flags(tile_cx(c.c), tile_cy(c.r), room_w, room_h), c.flags)
        << "tile (" << c.c << ", " << c.r << ")";
}

class WallPatch : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::room_add({"patch", room_w, room_h, {}});
    plat::runtime_start();
    scr_init_path();
  }
  wall* at(int c, int r) {
    return static_cast<wall*>(plat::instance_position(tile_cx(c), tile_cy(r), wall::kind_id()));
  }
  test::Harness h;
};

TEST_F(WallPatch, CornersOfTheBorderAndAStraightPair) {
  // The border ring of a 21 x 21 level and a lone pair inside it.
  for (int k = 0; k < tiles; ++k) {
    plat::instance_create<wall>(tile_cx(k), tile_cy(0));
    plat::instance_create<wall>(tile_cx(k), tile_cy(tiles - 1));
    if (k > 0 && k < tiles - 1) {
      plat::instance_create<wall>(tile_cx(0), tile_cy(k));
      plat::instance_create<wall>(tile_cx(tiles - 1), tile_cy(k));
    }
  }
  plat::instance_create<wall>(tile_cx(8), tile_cy(10));
  plat::instance_create<wall>(tile_cx(9), tile_cy(10));
  walls_autotile();
  EXPECT_EQ(at(0, 0)->image_index, 1);
  EXPECT_EQ(at(20, 0)->image_index, 12);
  EXPECT_EQ(at(0, 20)->image_index, 14);
  EXPECT_EQ(at(20, 20)->image_index, 13);
  EXPECT_EQ(at(8, 10)->image_index, 10);
  EXPECT_EQ(at(9, 10)->image_index, 11);
  EXPECT_TRUE(grid.blocked(8, 11)) << "tile (c, r) is grid cell (c, r + 1)";
  EXPECT_FALSE(grid.blocked(8, 10));
}

TEST_F(WallPatch, RetilingOpensTheInnerNeighboursAndKeepsBorderPieces) {
  // A 3 x 3 block of walls hanging from the north border, re-tiled around
  // the block's top middle, so three probes land on the border row.
  for (int k = 0; k < tiles; ++k) plat::instance_create<wall>(tile_cx(k), tile_cy(0));
  for (int r = 1; r <= 3; ++r)
    for (int c = 4; c <= 6; ++c) plat::instance_create<wall>(tile_cx(c), tile_cy(r));
  walls_autotile();
  for (int c = 4; c <= 6; ++c)
    EXPECT_TRUE(is_border_frame(static_cast<int>(at(c, 0)->image_index)));
  walls_retile_around(tile_cx(5), tile_cy(1));
  for (int c = 4; c <= 6; ++c) {
    EXPECT_NE(at(c, 0), nullptr) << "border piece " << c;
    EXPECT_EQ(at(c, 2), nullptr) << "inner wall " << c;
  }
  EXPECT_EQ(at(4, 1), nullptr);
  EXPECT_EQ(at(6, 1), nullptr);
  ASSERT_NE(at(5, 1), nullptr) << "the caller's own tile is not probed";
  EXPECT_FALSE(grid.blocked(4, 3)) << "a removed wall frees its cell";
  EXPECT_EQ(plat::instance_number(plat::kind_find("path")), 5) << "a floor for each opened wall";
  // The row below the opened ring: walls (4..6, 3) now have a wall only beside them.
  EXPECT_EQ(at(4, 3)->image_index, 10);
  EXPECT_EQ(at(6, 3)->image_index, 11);
}

TEST_F(WallPatch, SouthFacesGrowDecorOrATorchFiveStepsAfterCreation) {
  // A comb of short walls in the first screen: many south faces, some not.
  for (int c = 0; c < 5; ++c) plat::instance_create<wall>(tile_cx(c), tile_cy(0));
  for (int c = 0; c < 5; c += 2) plat::instance_create<wall>(tile_cx(c), tile_cy(1));
  plat::instance_create<wall>(tile_cx(2), tile_cy(4));  // a lone pillar
  walls_autotile();
  int k = 0;
  plat::with_each<wall>([&](wall& w) { w.t = k++ % 5; });  // every roll comes up
  int want_decor = 0, want_torch = 0;
  plat::with_each<wall>([&](wall& w) {
    if (!is_south_face(static_cast<int>(w.image_index))) return;
    want_decor += w.t == 1 || w.t == 3;
    want_torch += w.t == 2;
  });
  ASSERT_GT(want_decor, 0);
  ASSERT_GT(want_torch, 0);
  h.step(4);
  EXPECT_EQ(plat::instance_number(plat::kind_find("obj_decor")), 0);
  h.step();
  EXPECT_EQ(plat::instance_number(plat::kind_find("obj_decor")), want_decor);
  EXPECT_EQ(plat::instance_number(plat::kind_find("obj_torch_light")), want_torch);
  plat::with_each<wall>([](wall& w) { EXPECT_EQ(w.t, 0); });
}
