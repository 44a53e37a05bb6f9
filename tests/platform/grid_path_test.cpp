// Grid path finding and path following.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/grid_path.hpp"
#include "platform/runtime.hpp"
#include "support/harness.hpp"

namespace {

// Checks grid path finding on a 21 by 21 grid of 84 px cells, then a walker that follows the paths
// found. The first tests need no runtime: they block cells, ask for a path between two cell
// centres and inspect its points and length. The later ones set up a harness, add a room and start
// the runtime before creating an instance, because box blocking and path following work on live
// instances. There a path found on the grid is handed to the walker, and the test counts frame
// steps until the walker's end callback fires.
constexpr int cell = 84;

plat::Grid maze_grid() { return plat::Grid(0, 0, 21, 21, cell, cell); }

double centre(int c) { return c * cell + cell / 2.0; }

// Every leg of a path is horizontal or vertical.
bool four_way(const plat::Path& p) {
  // Starts at the second point and looks back one, so a path with no points or one point passes
  // without reading a leg.
  for (int i = 1; i < p.point_count(); ++i) {
    const auto& a = p.point(i - 1);
    const auto& b = p.point(i);
    if (a.x != b.x && a.y != b.y) return false;
  }
  return true;
}

TEST(GridPath, ShortestFourWayPathThroughCellCentres) {
  plat::Grid g = maze_grid();
  plat::Path p;
  ASSERT_TRUE(g.find_path(p, centre(1), centre(1), centre(4), centre(3)));
  EXPECT_TRUE(four_way(p));
  // Cell (1, 1) to cell (4, 3) is 3 columns and 2 rows, so 5 cells or 420 px. A diagonal leg would
  // come out shorter, a detour longer.
  EXPECT_DOUBLE_EQ(p.length(), (3 + 2) * cell);
  EXPECT_DOUBLE_EQ(p.point(0).x, centre(1));
  EXPECT_DOUBLE_EQ(p.point(p.point_count() - 1).x, centre(4));
  EXPECT_DOUBLE_EQ(p.point(p.point_count() - 1).y, centre(3));
}

TEST(GridPath, GoesAroundAWall) {
  plat::Grid g = maze_grid();
  // A wall in column 2 from row 0 to row 3, open below.
  for (int r = 0; r <= 3; ++r) g.set_cell(2, r, true);
  plat::Path p;
  // Row 0 has to be part of the wall. With it open, the path could go up 1, across 2 and down 1,
  // only 4 cells instead of 8.
  ASSERT_TRUE(g.find_path(p, centre(1), centre(1), centre(3), centre(1)));
  EXPECT_TRUE(four_way(p));
  // Down 3 to row 4, across 2, up 3.
  EXPECT_DOUBLE_EQ(p.length(), 8.0 * cell);
  for (const auto& pt : p.points()) {
    int c, r;
    ASSERT_TRUE(g.cell_of(pt.x, pt.y, c, r));
    EXPECT_FALSE(g.blocked(c, r));
  }
}

TEST(GridPath, NoPathCases) {
  struct Case {
    const char* what;
    double x1, y1, x2, y2;
  };
  plat::Grid g = maze_grid();
  g.set_cell(5, 5, true);
  // Ring of walls around (10, 10).
  for (int d = -1; d <= 1; ++d) {
    // The two passes over rows and columns set eight cells, the corners twice. Cell (10, 10)
    // itself stays open, so this case fails because the goal can't be reached and not because it
    // is blocked.
    g.set_cell(10 + d, 9, true);
    g.set_cell(10 + d, 11, true);
    g.set_cell(9, 10 + d, true);
    g.set_cell(11, 10 + d, true);
  }
  const Case cases[] = {
      {"goal cell blocked", centre(1), centre(1), centre(5), centre(5)},
      {"goal off the grid right", centre(1), centre(1), 21 * cell + 5, centre(1)},
      {"goal off the grid below", centre(1), centre(1), centre(1), 21 * cell},
      {"start off the grid", -1, centre(1), centre(3), centre(3)},
      {"goal walled in", centre(1), centre(1), centre(10), centre(10)},
  };
  for (const Case& c : cases) {
    plat::Path p;
    // The path starts with a point in it, so the zero count below proves that a failed search
    // empties the path it was given.
    p.add_point(1, 1);
    EXPECT_FALSE(g.find_path(p, c.x1, c.y1, c.x2, c.y2)) << c.what;
    EXPECT_EQ(p.point_count(), 0) << c.what;
  }
}

TEST(GridPath, StartCellMayBeBlockedAndSameCellIsAPointPath) {
  plat::Grid g = maze_grid();
  g.set_cell(1, 1, true);  // the walker's own cell
  plat::Path p;
  EXPECT_TRUE(g.find_path(p, centre(1), centre(1), centre(2), centre(1)));
  EXPECT_DOUBLE_EQ(p.length(), cell);
  g.set_cell(1, 1, false);
  EXPECT_TRUE(g.find_path(p, centre(1), centre(1), centre(1), centre(1)));
  EXPECT_DOUBLE_EQ(p.length(), 0);
}

TEST(GridPath, BlockingIsClippedAndExact) {
  plat::Grid g = maze_grid();
  // A rectangle hanging over the top-left corner blocks only the cells it covers.
  g.add_rectangle(-100, -100, 84, 84);
  EXPECT_TRUE(g.blocked(0, 0));
  EXPECT_FALSE(g.blocked(1, 0)) << "a right edge on a cell border stays out";
  EXPECT_FALSE(g.blocked(0, 1));
  // Cell 20 spans 1680 to 1764 and the rectangle begins at 1690, so covering part of a cell is
  // enough to block it.
  g.add_rectangle(20 * cell + 10, 20 * cell + 10, 99999, 99999);
  EXPECT_TRUE(g.blocked(20, 20));
  g.clear_rectangle(-1000, -1000, 5000, 5000);
  for (int r = 0; r < 21; ++r)
    for (int c = 0; c < 21; ++c) EXPECT_FALSE(g.blocked(c, r));
  g.set_cell(-1, 3, true);  // off the grid: ignored, no crash
  EXPECT_TRUE(g.blocked(-1, 3)) << "off-grid cells read as blocked";
}

class obj_walker : public plat::Kind<obj_walker> {
 public:
  static constexpr const char* kind_name = "test_walker";
  long long ended_at = -1;
  int ends = 0;
  void on_path_end() override {
    // Keeps the step count as read inside the callback, which lets a test check the very step in
    // which the path ended.
    ended_at = plat::step_count();
    ++ends;
  }
};

class obj_block : public plat::Kind<obj_block> {
 public:
  static constexpr const char* kind_name = "test_block";
  // The box reaches 42 px each way from the instance. Placed on a cell centre it fills that 84 px
  // cell exactly and only touches the borders of its neighbours.
  void on_create() override { set_box(-42, -42, 42, 42); }
};

TEST(GridPath, AddInstanceBlocksTheCellsUnderItsBox) {
  test::Harness h;
  plat::room_add({"r", 1764, 1848, {}});
  plat::runtime_start();
  plat::Grid g = maze_grid();
  auto* b = plat::instance_create<obj_block>(centre(3), centre(4));
  g.add_instance(*b);
  int blocked = 0;
  for (int r = 0; r < 21; ++r)
    for (int c = 0; c < 21; ++c) blocked += g.blocked(c, r);
  EXPECT_EQ(blocked, 1);
  EXPECT_TRUE(g.blocked(3, 4));
}

TEST(GridPath, FollowingLandsOnTimeWithThePathEndInThatStep) {
  test::Harness h;
  plat::room_add({"r", 1764, 1848, {}});
  plat::runtime_start();
  plat::Grid g = maze_grid();
  plat::Path p;
  ASSERT_TRUE(g.find_path(p, centre(1), centre(1), centre(3), centre(1)));
  auto* w = plat::instance_create<obj_walker>(centre(1), centre(1));
  w->path_start(p, 5);
  long long start = plat::step_count();
  // 168 px at 5 px a step: 33 steps of travel, the 34th lands.
  h.step(33);
  EXPECT_EQ(w->ends, 0);
  EXPECT_NEAR(w->x, centre(1) + 165, 1e-9);
  h.step();
  EXPECT_EQ(w->ends, 1);
  // The 34th call to step still reads start + 33 in the callback, so the counter has not yet moved
  // on when the path ends.
  EXPECT_EQ(w->ended_at, start + 33);
  EXPECT_DOUBLE_EQ(w->x, centre(3));
  EXPECT_FALSE(w->on_path());
  // More steps must neither move the walker past the end nor report the end a second time.
  h.step(5);
  EXPECT_EQ(w->ends, 1);
  EXPECT_DOUBLE_EQ(w->x, centre(3));
}

TEST(GridPath, ExactMultipleOfTheSpeedLandsWithoutAnExtraStep) {
  test::Harness h;
  plat::room_add({"r", 1764, 1848, {}});
  plat::runtime_start();
  plat::Grid g = maze_grid();
  plat::Path p;
  // Five tiles down: 420 px, 84 steps of 5 px; fractions pile up on the way.
  ASSERT_TRUE(g.find_path(p, centre(2), centre(1), centre(2), centre(6)));
  auto* w = plat::instance_create<obj_walker>(centre(2), centre(1));
  w->path_start(p, 5);
  // After 83 steps the walker has covered 415 of 420 px. Step 84 must count as the landing even if
  // the summed fractions leave a tiny remainder.
  h.step(83);
  EXPECT_EQ(w->ends, 0);
  h.step();
  EXPECT_EQ(w->ends, 1);
  EXPECT_DOUBLE_EQ(w->y, centre(6));
}

TEST(GridPath, ZeroLengthPathEndsAtOnce) {
  test::Harness h;
  plat::room_add({"r", 1764, 1848, {}});
  plat::runtime_start();
  plat::Path p;
  // A single point makes a path with no length to travel, yet the end must still be reported,
  // once, in the first step.
  p.add_point(100, 100);
  auto* w = plat::instance_create<obj_walker>(100, 100);
  w->path_start(p, 5);
  h.step();
  EXPECT_EQ(w->ends, 1);
  EXPECT_FALSE(w->on_path());
}

}  // namespace
