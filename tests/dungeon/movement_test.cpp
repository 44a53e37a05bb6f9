// Dungeon taps and walking on a small hand-built level: the press-routing
// table, feature arming, enemy approach, walking speed and the tap re-arm.
#include <cmath>
#include <functional>

#include "combat/obj_enemy1.hpp"
#include "combat/skills/obj_effect_port.hpp"
#include "dungeon/compute.hpp"
#include "dungeon/obj_GUI.hpp"
#include "dungeon/obj_cell.hpp"
#include "dungeon/obj_slot.hpp"
#include "dungeon/obj_sunduk.hpp"
#include "dungeon/path.hpp"
#include "dungeon/wall.hpp"
#include "dungeon_fixture.hpp"
#include "platform/assets.hpp"
#include "platform/sound.hpp"

using namespace dungeon;
using namespace combat;
using dungeon_test::DungeonTest;

namespace {

// Hero on (2, 2), a chest on (4, 2) and an enemy two tiles off on (4, 4);
// all within the first screen. No enemy stands next to the hero, so no
// fight holds him unless a case puts one there.
const std::vector<std::string> room = {
    "#########", "#.......#", "#.H.C...#", "#.......#", "#...E...#", "#########",
};

}  // namespace

// Each test starts from this small room with no panels on screen. Tests that run a table of cases
// call runtime_reset and rebuild the room per row, so nothing one row arms, locks or moves reaches
// the next.
class Movement : public DungeonTest {
 protected:
  void SetUp() override {
    DungeonTest::SetUp();
    build_fixture(room);
  }
  obj_sunduk* chest() { return h.first<obj_sunduk>(true); }
  plat::Instance* enemy_at(int c, int r) {
    return plat::instance_position(tile_cx(c), tile_cy(r), obj_enemy::kind_id());
  }
};

// Adds no room of its own, so each test must first call build_level or build_fixture with its own
// map before it touches the hero.
class LevelView : public DungeonTest {};

// One row of the routing table: before changes the fresh room and may be left empty, the point is
// pressed, and the remaining fields are what must hold three steps later.
struct RouteCase {
  const char* name;
  std::function<void(Movement&)> before;
  double px, py;  // room point pressed
  bool walks;
  bool arms_chest;
  // It is 0 in every row, including those whose setup puts go at 1: the press does not walk him
  // then, but go must be back at 0 three steps on.
  double go_after;
};

// Pins which reading of a press wins when several could apply. With press at 1 a floor tile or the
// chest is ignored, while a distant enemy is still approached. With go at 1 the chest is armed but
// he stays where he is.
TEST_F(Movement, PressRoutingTable) {
  auto floor_at = [](int c, int r) { return std::pair{tile_cx(c), tile_cy(r)}; };
  const auto [fx, fy] = floor_at(6, 1);
  const auto [chx, chy] = floor_at(4, 2);
  const auto [ex, ey] = floor_at(4, 4);
  const auto [nx, ny] = floor_at(2, 3);
  const auto [hx, hy] = floor_at(2, 2);
  const auto [wx, wy] = floor_at(0, 2);
  // A new row belongs here when a press gains another condition. Points are room coordinates. A
  // walking row needs a path longer than the few steps the loop runs, because pth is expected to
  // be still 1 at the check; the shortest now is the chest row, one 84 px tile before he is
  // halted.
  const RouteCase cases[] = {
      {"floor", {}, fx, fy, true, false, 0},
      {"skill armed", [](Movement& m) { m.hero()->spell = 3; }, fx, fy, false, false, 0},
      {"skill armed, distant enemy", [](Movement& m) { m.hero()->spell = 3; }, ex, ey, false, false,
       0},
      {"input lock", [](Movement& m) { m.ctrl()->a = 0.5; }, fx, fy, false, false, 0},
      {"view not following", [](Movement&) { plat::view(0).follow = plat::noone; }, fx, fy, false,
       false, 0},
      {"on the hero", {}, hx, hy, false, false, 0},
      {"on a wall", {}, wx, wy, false, false, 0},
      {"floor, press 1", [](Movement& m) { m.hero()->press = 1; }, fx, fy, false, false, 0},
      {"floor, go 1", [](Movement& m) { m.hero()->go = 1; }, fx, fy, false, false, 0},
      {"feature", {}, chx, chy, true, true, 0},
      {"feature, go 1", [](Movement& m) { m.hero()->go = 1; }, chx, chy, false, true, 0},
      {"feature, press 1", [](Movement& m) { m.hero()->press = 1; }, chx, chy, false, false, 0},
      {"enemy next to the hero",
       [](Movement&) { plat::instance_create<obj_enemy1>(tile_cx(2), tile_cy(3)); }, nx, ny, false,
       false, 0},
      {"distant enemy", {}, ex, ey, true, false, 0},
      {"distant enemy, press 1", [](Movement& m) { m.hero()->press = 1; }, ex, ey, true, false, 0},
      // Beside its buttons: the inventory button would open the inventory.
      {"on the bottom panel", [](Movement&) { plat::instance_create<obj_GUI>(0, 0); }, 240, 785,
       false, false, 0},
      {"on the top panel", [](Movement&) { plat::instance_create<obj_slot>(0, 0); }, 100, 50, false,
       false, 0},
  };
  for (const RouteCase& c : cases) {
    SCOPED_TRACE(c.name);
    plat::runtime_reset();
    DungeonTest::SetUp();
    build_fixture(room);
    // A row written with {} holds an empty std::function, and calling that would throw, hence the
    // test first.
    if (c.before) c.before(*this);
    // Read after the setup has run, so only movement caused by the press counts.
    const double x0 = hero()->x, y0 = hero()->y;
    press_at(c.px, c.py);
    h.step(3);
    const bool moved = hero()->x != x0 || hero()->y != y0;
    EXPECT_EQ(moved, c.walks);
    EXPECT_EQ(ctrl()->pth, c.walks ? 1 : 0);
    EXPECT_EQ(chest()->activ, c.arms_chest ? 1 : 0);
    EXPECT_EQ(hero()->go, c.go_after);
  }
}

// Checks both the route length and the speed. From (2, 2) to (3, 1) is two tiles, 2 * 84 = 168 px,
// and 168 / 5 = 33.6, so 34 steps move him and the last one is shorter. A diagonal shortcut or a
// detour would change the count.
TEST_F(Movement, WalkingCoversFivePixelsAStepOnAShortestFourWayPath) {
  struct WalkCase {
    int c, r;
    int moving_steps;  // path length / 5, rounded up
  };
  const WalkCase cases[] = {
      {6, 1, 84},  // 4 right, 1 up around the chest: 420 px
      {3, 1, 34},  // 168 px
      {1, 4, 51},  // down the west side past the enemy: 252 px
  };
  for (const WalkCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "to (" << c.c << ", " << c.r << ")");
    plat::runtime_reset();
    DungeonTest::SetUp();
    build_fixture(room);
    press_tile(c.c, c.r);
    int moving = 1;  // the press step already moved him
    double px = hero()->x, py = hero()->y;
    // The bound of 200 ends the loop if a path never finishes; the longest case needs 84 steps.
    for (int n = 0; n < 200 && hero()->on_path(); ++n) {
      h.step();
      // The sum of both axes is the distance along a four-way path, so a step that turns a corner
      // still measures its full length, where a straight-line distance would come out short.
      double d = std::abs(hero()->x - px) + std::abs(hero()->y - py);
      if (d > 1e-6) ++moving;  // a last sliver of a step is not a step
      EXPECT_LE(d, walk_speed + 1e-9);
      px = hero()->x;
      py = hero()->y;
    }
    EXPECT_EQ(moving, c.moving_steps);
    EXPECT_TRUE(hero_on(c.c, c.r));
    EXPECT_EQ(ctrl()->pth, 0) << "path end clears the walking flag";
  }
}

// Follows the map codes through one walk: 3 marks the cell the hero occupies, 0 a cleared one and
// 2 floor. Map entries are offset from tiles by one column and two rows, so the target tile (3, 1)
// is entry [4, 3]. The old cell passes through 0 and turns back to 2 only in the following step,
// so the order of these checks matters.
TEST_F(Movement, PathEndMarksTheNewCellAndClearsTheOld) {
  const int old_i = static_cast<int>(hero()->x1), old_j = static_cast<int>(hero()->y1);
  EXPECT_EQ(old_i, 3);
  EXPECT_EQ(old_j, 4) << "tile (2, 2) is map entry [3, 4]";
  EXPECT_EQ(dmap_get(old_i, old_j), 3);
  press_tile(3, 1);
  walk();
  EXPECT_EQ(dmap_get(4, 3), 3);
  EXPECT_EQ(hero()->x1, 4);
  EXPECT_EQ(hero()->y1, 3);
  EXPECT_EQ(dmap_get(old_i, old_j), 0) << "cleared at the path end";
  h.step();
  EXPECT_EQ(dmap_get(old_i, old_j), 2) << "floor again next step, it is in range";
}

// The flag follows the re-arm timer, alarm[1], and not the walk itself. Tile (7, 1) is six tiles
// away, 504 px or 101 steps at five pixels each. The second press comes after five of them and
// must neither change the route nor restart the timer; the third, once pth is 0, takes him to (7,
// 4) from wherever he is.
TEST_F(Movement, PressWhileWalkingOnlyReroutesAfterTheRearmRunsOut) {
  press_tile(7, 1);
  EXPECT_EQ(ctrl()->alarm[1], tap_rearm_steps);
  h.step(5);
  press_tile(7, 4);  // ignored: the re-arm still runs
  h.step(tap_rearm_steps);
  EXPECT_EQ(ctrl()->pth, 0) << "the re-arm clears the flag even while he walks";
  press_tile(7, 4);
  walk();
  EXPECT_TRUE(hero_on(7, 4));
}

// The fight state is set by hand with no enemy beside him. One floor press has to clear all three
// fields and start the walk as well.
TEST_F(Movement, FloorPressDuringAFightLeavesIt) {
  hero()->boy = 1;
  hero()->hod = 1;
  hero()->attack = 1;
  press_tile(6, 1);
  EXPECT_EQ(hero()->boy, 0);
  EXPECT_EQ(hero()->hod, 0);
  EXPECT_EQ(hero()->attack, 0);
  EXPECT_EQ(ctrl()->pth, 1);
}

// The chest's own cell is blocked, so the press opens it to let a path lead there, and it must
// close again a step later. Grid rows are one more than tile rows: tile (4, 2) is grid cell (4,
// 3).
TEST_F(Movement, TappedFeatureIsArmedNextStepAndReblocksItsCell) {
  press_at(tile_cx(4), tile_cy(2));
  EXPECT_FALSE(grid.blocked(4, 3)) << "the press frees the feature's cell";
  h.step();
  EXPECT_TRUE(grid.blocked(4, 3)) << "its arming timer blocks it again a step later";
  EXPECT_EQ(chest()->activ, 1);
  press_tile(6, 1);
  EXPECT_EQ(chest()->activ, 0) << "any later press disarms it";
}

// The path ends in the chest's tile, two tiles to the right, but contact stops him one tile short.
// He must end centred on (3, 2) and with the flag down, or later presses would find him half way
// between tiles.
TEST_F(Movement, TouchingAFeatureHaltsTheHeroOnHisTile) {
  press_at(tile_cx(4), tile_cy(2));  // the path leads into the chest's tile
  walk();
  EXPECT_TRUE(hero_on(3, 2)) << "halted next to the chest";
  EXPECT_EQ(ctrl()->pth, 0);
}

// The reach is measured in a straight line: a side neighbour is 84 px away and within 100, a
// diagonal one is sqrt(84 * 84 + 84 * 84), about 119 px, and so has to be walked to. As with the
// chest, the target's cell is opened for the path and blocked again a step later.
TEST_F(Movement, DiagonalEnemyIsApproached) {
  auto* e = plat::instance_create<obj_enemy1>(tile_cx(3), tile_cy(1));
  press_at(e->x, e->y);
  EXPECT_EQ(ctrl()->obj, static_cast<double>(e->id));
  EXPECT_EQ(ctrl()->pth, 1) << "119 px away is more than 100: an approach";
  EXPECT_FALSE(grid.blocked(3, 2));
  h.step();
  EXPECT_TRUE(grid.blocked(3, 2)) << "its re-block timer ran";
}

// The point lies 36 px left of and 38 px below the tile's centre, inside its 42 px half width but
// clear of the figure. A press on the figure itself walks nowhere, as the routing table shows, so
// this offset is what makes it a floor press.
TEST_F(Movement, PressOnOwnTileBesideTheFigureRecentresHim) {
  hero()->x += 20;  // standing off his tile's centre
  press_at(tile_cx(2) - 36, tile_cy(2) + 38);
  walk();
  EXPECT_TRUE(hero_on(2, 2));
}

TEST_F(Movement, NoPathLeavesHimStandingAndTheFlagDown) {
  struct Unreachable {
    const char* name;
    double x, y;
  };
  const Unreachable cases[] = {
      {"the band above the maze", tile_cx(3), 40},
      {"below the grid", tile_cx(3), tile_cy(20)},
      {"off the room", -200, tile_cy(2)},
  };
  for (const Unreachable& c : cases) {
    SCOPED_TRACE(c.name);
    const double x0 = hero()->x, y0 = hero()->y;
    // The cases share one room, so the re-arm of the previous press must run out first; otherwise
    // this press would be ignored for that reason and prove nothing about the missing path.
    h.step(tap_rearm_steps + 1);
    press_at(c.x, c.y);
    h.step(2);
    EXPECT_EQ(hero()->x, x0);
    EXPECT_EQ(hero()->y, y0);
    EXPECT_EQ(ctrl()->pth, 0);
  }
}

// The lock drains evenly enough that a value of 1 lasts 20 steps. The last comparison is exact, so
// a tiny rounding remainder left in a would fail it.
TEST_F(Movement, InputLockRunsOutAfterTwentySteps) {
  ctrl()->a = 1;
  h.step(19);
  EXPECT_GT(ctrl()->a, 0);
  h.step();
  EXPECT_EQ(ctrl()->a, 0);
}

// Index 22 is the last one that stores a value; 0 and 23 lie just outside and read back as 0. The
// writes at -1 and at far-off centres have no read-back: they only have to return without harm.
TEST_F(Movement, MapWritesOffTheGridAreIgnored) {
  dmap_set(0, 5, 7);
  dmap_set(23, 5, 7);
  dmap_set(5, -1, 7);
  dmap_mark_centre(-500, -500, 7);
  dmap_mark_centre(5000, 5000, 7);
  EXPECT_EQ(dmap_get(0, 5), 0);
  EXPECT_EQ(dmap_get(23, 5), 0);
  dmap_set(22, 22, 4);
  EXPECT_EQ(dmap_get(22, 22), 4);
}

TEST_F(Movement, WalkingSoundPlaysWhileTheTapWalkRunsAndStopsAtItsEnd) {
  // This fixture loads no assets, so the sound is registered by name here, and the log is then
  // searched for the index sound_add returned.
  plat::SoundInfo go;
  go.name = "snd_go";
  const int snd = plat::sound_add(go);
  auto count = [&](plat::SoundCall::Type type) {
    int n = 0;
    for (const plat::SoundCall& c : plat::sound_log()) n += c.type == type && c.sound == snd;
    return n;
  };
  h.step();
  EXPECT_EQ(count(plat::SoundCall::play), 0);
  press_tile(6, 1);
  h.step();
  EXPECT_GE(count(plat::SoundCall::play), 1) << "started while the tap walk runs";
  // Cleared while he still walks, so a stop found afterwards belongs to the end of this walk.
  plat::sound_log_clear();
  walk();
  h.step();
  EXPECT_GE(count(plat::SoundCall::stop), 1) << "stopped once the flag is down";
}

TEST_F(LevelView, OnlyWhatIsNearTheViewStaysSwitchedOn) {
  build_level();
  h.step(2);
  const plat::View& v = plat::view(0);
  int active = 0, inactive = 0;
  // The true argument keeps switched-off walls in the list; without them the inactive count could
  // not rise above 0.
  for (plat::Instance* w : h.all(wall::kind_id(), true)) {
    plat::Box b = w->bbox();
    // Strict comparisons: a wall that merely touches the view's edge is not inside. Walls outside
    // may be on or off, which leaves room for a margin around the view.
    const bool inside = b.right > v.x && b.left < v.x + v.w && b.bottom > v.y && b.top < v.y + v.h;
    if (inside) {
      EXPECT_TRUE(w->active) << w->x << "," << w->y;
    }
    (w->active ? active : inactive)++;
  }
  EXPECT_GT(active, 0);
  EXPECT_GT(inactive, 0) << "walls off the view switch themselves off";
}

// A teleport sets the hero down far off: in the very step he lands, the
// floor and walls of the view around him are switched on and drawn.
TEST_F(LevelView, WhereATeleportSetsTheHeroDownTheViewIsSwitchedOnAtOnce) {
  build_level();
  h.step(2);
  // The floor tile farthest from the hero, counted along both axes, so that the landing is sure to
  // need another part of the level.
  const plat::Instance* far = nullptr;
  for (plat::Instance* p : h.all(path::kind_id(), true))
    if (!far || std::abs(p->x - hero()->x) + std::abs(p->y - hero()->y) >
                    std::abs(far->x - hero()->x) + std::abs(far->y - hero()->y))
      far = p;
  ASSERT_NE(far, nullptr);
  auto* port = plat::instance_create<obj_effect_port>(hero()->x, hero()->y);
  port->xcell = far->x;
  port->ycell = far->y;
  // A copy, because v below is a reference to the live view and would otherwise be compared with
  // itself.
  const plat::View before = plat::view(0);
  while (h.count<obj_effect_port>() > 0 && plat::step_count() < 1000) h.step();
  // A floor tile's x is its left edge and the hero's is his centre, hence half a tile of 84. No
  // step may be added between the loop and the checks, since the landing step itself is what is
  // tested.
  ASSERT_EQ(hero()->x, far->x + 42);
  const plat::View& v = plat::view(0);
  ASSERT_GT(std::abs(v.x - before.x) + std::abs(v.y - before.y), 84) << "the view moves far";
  int seen = 0;
  for (plat::KindId kind : {wall::kind_id(), path::kind_id()})
    for (plat::Instance* i : h.all(kind, true)) {
      const plat::Box b = i->bbox();
      if (b.right > v.x && b.left < v.x + v.w && b.bottom > v.y && b.top < v.y + v.h) {
        EXPECT_TRUE(i->active) << i->x << "," << i->y;
        ++seen;
      }
    }
  EXPECT_GT(seen, 0);
}

// The panels take presses exactly where their pictures show: the floor seen
// above the bottom panel's picture walks, the top panel's lower rim does not.
TEST_F(LevelView, PanelsTakePressesWhereTheirPicturesShow) {
  const std::vector<std::string> tall = {
      "#########", "#.......#", "#.......#", "#.......#", "#.......#", "#.......#",
      "#.......#", "#.......#", "#.H.....#", "#.......#", "#.......#", "#########",
  };
  struct Case {
    const char* where;
    bool bottom_panel;
    double vx, vy;  // view point pressed
    bool walks;
  };
  const Case cases[] = {
      {"floor above the bottom panel's picture", true, 400, 550, true},
      {"the bottom panel's picture", true, 400, 590, false},
      {"the top panel's lower rim", false, 200, 113, false},
      {"floor below the top panel", false, 200, 120, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    plat::runtime_reset();
    DungeonTest::SetUp();
    build_fixture(tall);
    if (c.bottom_panel)
      plat::instance_create<obj_GUI>(0, 0);
    else
      plat::instance_create<obj_slot>(0, 0);
    // Lets the panel and the view settle before the start position is read and the view point is
    // pressed.
    h.step();
    const double x0 = hero()->x, y0 = hero()->y;
    // Takes view coordinates, unlike press_at, because a panel keeps its place on the screen and
    // not in the room. The paired points bracket each picture's edge: 550 walks and 590 does not,
    // 113 does not and 120 does.
    h.press(c.vx, c.vy);
    h.step();
    h.release(c.vx, c.vy);
    h.step(3);
    EXPECT_EQ(hero()->x != x0 || hero()->y != y0, c.walks);
  }
}
