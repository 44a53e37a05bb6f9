// The level build: population counts, where things may stand, hidden
// chests with their key carriers, and the boss level.
#include <set>
#include <utility>

#include "combat/obj_boss.hpp"
#include "combat/obj_enemy1.hpp"
#include "dungeon/obj_bochka.hpp"
#include "dungeon/obj_chasha.hpp"
#include "dungeon/obj_lovushka.hpp"
#include "dungeon/obj_luck.hpp"
#include "dungeon/obj_obelisk.hpp"
#include "dungeon/obj_shop.hpp"
#include "dungeon/obj_sunduk.hpp"
#include "dungeon/obj_sunduk2.hpp"
#include "dungeon/obj_totem.hpp"
#include "dungeon/path.hpp"
#include "dungeon/wall.hpp"
#include "dungeon/wall_autotile.hpp"
#include "dungeon_fixture.hpp"
#include "state/code_tables.hpp"

using namespace dungeon;
using namespace combat;
using dungeon_test::DungeonTest;

namespace {

// One row of the population table. Both bounds are inclusive, so equal bounds such as 1, 1 demand
// an exact count and 0, 0 demands that none exist.
struct CountCase {
  const char* what;
  plat::KindId kind;
  int lo, hi;
};

// Gives the column and row of the tile under an instance. Tile rows start one tile below the
// room's top, hence the shift in y only. With 84 px tiles, a point at (126, 210) gives column 126
// / 84 = 1 and row (210 - 84) / 84 = 1.
std::pair<int, int> tile_of(const plat::Instance& i) {
  return {static_cast<int>(i.x) / tile, static_cast<int>(i.y - tile) / tile};
}

}  // namespace

// Adds nothing to the shared fixture; it only gives these tests a suite name of their own.
class LevelBuild : public DungeonTest {};

TEST_F(LevelBuild, PopulationCountsStayWithinTheirBoundsOverManySeeds) {
  // gtest runs SetUp only once, before the body, so every further seed needs its own runtime reset
  // and explicit SetUp before the next level is built and counted.
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    h.seed(seed);
    plat::runtime_reset();
    SetUp();
    build_level();
    const CountCase cases[] = {
        {"hero", player::kind_id(), 1, 1},          {"exit", obj_luck::kind_id(), 1, 1},
        {"chests", obj_sunduk::kind_id(), 10, 20},  {"barrels", obj_bochka::kind_id(), 5, 10},
        {"enemies", obj_enemy1::kind_id(), 30, 40}, {"locked", obj_sunduk2::kind_id(), 0, 3},
        {"obelisks", obj_obelisk::kind_id(), 0, 3}, {"chalices", obj_chasha::kind_id(), 0, 2},
        {"merchants", obj_shop::kind_id(), 1, 3},   {"traps", obj_lovushka::kind_id(), 2, 6},
        {"totems", obj_totem::kind_id(), 0, 1},     {"bosses", obj_boss::kind_id(), 0, 0},
    };
    for (const CountCase& c : cases) {
      int n = h.count(c.kind, true);
      EXPECT_GE(n, c.lo) << c.what << " seed " << seed;
      EXPECT_LE(n, c.hi) << c.what << " seed " << seed;
    }
    // The controller's running total has to agree with the enemies that really stand in the level,
    // whatever number between 30 and 40 the seed gave.
    EXPECT_EQ(ctrl()->enemycol, h.count<obj_enemy1>(true));
    EXPECT_EQ(h.count(plat::kind_find("obj_GUI"), true), 1);
    EXPECT_EQ(h.count(plat::kind_find("obj_slot"), true), 1);
    EXPECT_EQ(ctrl()->a, 1) << "input lock right after the build";
  }
}

TEST_F(LevelBuild, FeaturesKeepOffEachOtherTheHeroAndTheExit) {
  for (std::uint64_t seed = 20; seed <= 30; ++seed) {
    h.seed(seed);
    plat::runtime_reset();
    SetUp();
    build_level();
    // Floors stand on their tile's top-left corner.
    std::set<std::pair<int, int>> floors;
    for (plat::Instance* f : h.all(path::kind_id(), true))
      floors.insert({static_cast<int>(f->x) / tile, static_cast<int>(f->y - tile) / tile});
    player* p = hero();
    auto hatch = h.first<obj_luck>(true);
    // Floors stand on a corner and the hero elsewhere in his tile, but the integer division maps
    // both to the same pair: a floor at (84, 168) and a point at (126, 210) both give (1, 1).
    EXPECT_TRUE(floors.count(tile_of(*p))) << "the hero stands on a floor";
    std::set<std::pair<int, int>> features;
    for (plat::Instance* f : h.all(obj_obj::kind_id(), true)) {
      EXPECT_TRUE(floors.count(tile_of(*f))) << plat::kind_name(f->kind);
      // A set's insert reports false in second when the pair is already there, which is how a
      // shared tile shows up.
      EXPECT_TRUE(features.insert(tile_of(*f)).second) << "two features on one tile";
      EXPECT_NE(tile_of(*f), tile_of(*p));
      // The exit is itself one of the features walked here. It passes through the tile checks
      // above but must skip the distances, since its distance to itself is 0.
      if (f == hatch) continue;
      // With 84 px tiles, a limit of 100 rules out the tiles directly beside the hero (84 px) but
      // still allows the diagonal ones (about 119 px) for things placed alike within their tiles.
      EXPECT_GT(plat::point_distance(f->x, f->y, p->x, p->y), 100) << plat::kind_name(f->kind);
      EXPECT_GT(plat::point_distance(f->x, f->y, hatch->x, hatch->y), 100);
    }
    // Enemies have to stand on a floor and away from the hero; their distance to the exit and to
    // the features is left free.
    for (plat::Instance* e : h.all(obj_enemy::kind_id(), true)) {
      EXPECT_TRUE(floors.count(tile_of(*e)));
      EXPECT_GT(plat::point_distance(e->x, e->y, p->x, p->y), 100);
    }
    // A trap is no feature, so the totem, placed after the traps, may stand
    // on one; every feature placed before them keeps off.
    for (plat::Instance* t : h.all(obj_lovushka::kind_id(), true))
      for (plat::Instance* f : h.all(obj_obj::kind_id(), true))
        if (f->kind != obj_totem::kind_id()) {
          EXPECT_NE(tile_of(*t), tile_of(*f))
              << "a trap on the tile of " << plat::kind_name(f->kind);
        }
  }
}

TEST_F(LevelBuild, HiddenChestsSitInNichesAndNameKeyCarriers) {
  // A level may hold no hidden chest at all, and then the loop over chests checks nothing. The sum
  // over all the seeds proves at the end that those checks ran at least once.
  int chests_seen = 0;
  for (std::uint64_t seed = 40; seed <= 60; ++seed) {
    h.seed(seed);
    plat::runtime_reset();
    SetUp();
    build_level();
    int chests = h.count<obj_sunduk2>(true);
    chests_seen += chests;
    int carriers = 0;
    for (plat::Instance* e : h.all(obj_enemy1::kind_id(), true))
      carriers += static_cast<obj_enemy1*>(e)->key == 1;
    EXPECT_LE(carriers, chests) << "two chests may name one carrier";
    if (chests == 0) {
      EXPECT_EQ(carriers, 0);
    } else {
      EXPECT_GE(carriers, 1);
    }
    for (plat::Instance* c : h.all(obj_sunduk2::kind_id(), true)) {
      // With 84 px tiles the centre of row 0 lies at y = 126 and that of row 1 at y = 210, so 200
      // separates the two.
      EXPECT_GT(c->y, 200) << "never in tile row 0";
      int col = static_cast<int>(c->x) / tile, row = static_cast<int>(c->y - tile) / tile;
      EXPECT_TRUE(col > 0 && col < 20 && row > 0 && row < 20);
      // The grid counts its rows from the room's top and so has one more above tile row 0, hence
      // row + 1. The columns need no shift.
      EXPECT_TRUE(grid.blocked(col, row + 1)) << "the chest blocks its cell again";
      // Looks one tile left, right, up and down from the chest. A null result means no wall there,
      // and one such side is enough.
      const bool open_side = !plat::instance_position(c->x - tile, c->y, wall::kind_id()) ||
                             !plat::instance_position(c->x + tile, c->y, wall::kind_id()) ||
                             !plat::instance_position(c->x, c->y - tile, wall::kind_id()) ||
                             !plat::instance_position(c->x, c->y + tile, wall::kind_id());
      EXPECT_TRUE(open_side) << "a wall closed on all four sides never holds one";
    }
  }
  EXPECT_GT(chests_seen, 0) << "the seeds tried set at least one hidden chest";
}

TEST_F(LevelBuild, BossLevelSealsTheExitAndCountsOnlyRegularEnemies) {
  // The level number has to be set before the build, because the build decides by it whether a
  // boss is placed.
  rec()->dunge = 5;
  build_level();
  EXPECT_EQ(h.count<obj_boss>(true), 1);
  EXPECT_EQ(h.first<obj_luck>(true)->image_index, 1);
  auto* boss = h.first<obj_boss>(true);
  EXPECT_EQ(plat::instance_position(boss->x, boss->y, obj_obj::kind_id()), nullptr)
      << "the boss keeps off the features' tiles";
  // One boss exists by now, so equality with the regular enemies alone shows that he was not added
  // to the total.
  EXPECT_EQ(ctrl()->enemycol, h.count<obj_enemy1>(true));
  EXPECT_EQ(ctrl()->col, 5);
}

TEST_F(LevelBuild, BorderStaysWallAndEveryWallHasAFrame) {
  build_level();
  h.step();
  std::set<std::pair<int, int>> walls;
  for (plat::Instance* w : h.all(wall::kind_id(), true)) walls.insert(tile_of(*w));
  // Each k checks one cell on all four edges, as column and row: top, bottom, left, right. Corners
  // come up more than once, which does no harm in a set lookup.
  for (int k = 0; k < tiles; ++k)
    for (auto [c, r] : {std::pair{k, 0}, {k, 20}, {0, k}, {20, k}})
      EXPECT_TRUE(walls.count({c, r})) << c << "," << r;
  for (plat::Instance* w : h.all(wall::kind_id(), true)) {
    int f = static_cast<int>(w->image_index);
    EXPECT_GE(f, 0);
    EXPECT_LE(f, 28);
  }
}

TEST_F(LevelBuild, FirstStepMapShowsOnlyTheHeroCellAndWhatIsNearHim) {
  build_level();
  EXPECT_EQ(dmap_get(static_cast<int>(hero()->x1), static_cast<int>(hero()->y1)), 3);
  int marked = 0;
  // Map indices start at 1, and each comparison adds 1 for a cell that is not zero, whatever its
  // code.
  for (int i = 1; i <= dmap_size; ++i)
    for (int j = 1; j <= dmap_size; ++j) marked += dmap_get(i, j) != 0;
  EXPECT_EQ(marked, 1) << "before the first step only the hero's cell";
  h.step();
  for (int i = 1; i <= dmap_size; ++i)
    for (int j = 1; j <= dmap_size; ++j) {
      double code = dmap_get(i, j);
      if (code == 0) continue;
      // Turns a map cell back into the centre of its tile: the map column is one more than the
      // tile column and the map row two more than the tile row. Cell (2, 3) is tile (1, 1),
      // centred on (126, 210).
      double cx = (i - 1) * tile + 42, cy = (j - 2) * tile + 126;
      // Everything seen lies within three tiles of the hero (box gap 252).
      EXPECT_LE(std::abs(cx - hero()->x), 4 * tile) << i << "," << j;
      // A gap of 252 px between two 84 px boxes puts their centres 252 + 42 + 42 = 336 px apart,
      // which is four tiles.
      EXPECT_LE(std::abs(cy - hero()->y), 4 * tile) << i << "," << j;
    }
  // Map column 22 would be tile column 21, one past the last column, 20.
  EXPECT_EQ(dmap_get(22, 5), 0) << "column 22 belongs to no tile";
}

// Detect evil marks every regular enemy at its creation, during the level
// build; the boss marks himself only once the hero comes near.
TEST_F(LevelBuild, DetectEvilMarksTheRegularEnemiesAtCreationNotTheBoss) {
  struct Case {
    const char* who;
    int hero_class;
    double skill;
    bool marks;
  };
  // The mark needs both the class and the skill. The second row changes only the skill and the
  // third only the class, so neither is enough alone.
  const Case cases[] = {
      {"paladin with Detect evil", state::class_paladin, state::skill_detect_evil, true},
      {"paladin without it", state::class_paladin, 5, false},
      {"mage with the same code", state::class_mage, state::skill_detect_evil, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    plat::runtime_reset();
    SetUp();
    rec()->char_ = c.hero_class;
    rec()->spell[2] = c.skill;
    // The hero stands in column 1 of a straight corridor, the enemy goes to column 7 and the boss
    // to column 9, all in row 1.
    build_fixture({"###########", "#H........#", "###########"});
    // Applies the map's offsets to row 1: tile (7, 1) is read from map cell (8, 3).
    auto code_at = [](int col) { return dmap_get(col + 1, 1 + 2); };
    plat::instance_create<obj_enemy1>(tile_cx(7), tile_cy(1));
    plat::instance_create<obj_boss>(tile_cx(9), tile_cy(1));
    // Comparing two booleans lets one line check both that the mark is there and, in the other
    // rows, that it is missing.
    EXPECT_EQ(code_at(7) == state::map_enemy, c.marks);
    EXPECT_NE(code_at(9), state::map_enemy) << "the boss, far from the hero";
  }
}

// A pinned seed repeats a whole run, yet each level of it is built from its
// own seed: descending gives a new maze, as the clock would.
TEST_F(LevelBuild, EachLevelOfAPinnedRunGetsItsOwnMaze) {
  // Plays three levels and returns their mazes. The seed is pinned once, before the loop, so
  // differences between levels must come from the run itself and not from a new pin.
  auto run = [&] {
    std::vector<std::vector<int>> mazes;
    h.seed(11);
    plat::runtime_reset();
    SetUp();
    for (int level = 1; level <= 3; ++level) {
      rec()->dunge = level;
      plat::room_restart();
      h.step();
      build_level();
      // Copies the cells out, because the next build writes its maze into the same array.
      mazes.emplace_back(std::begin(maze), std::end(maze));
    }
    return mazes;
  };
  const auto first = run();
  EXPECT_NE(first[0], first[1]);
  EXPECT_NE(first[1], first[2]);
  // The second call pins the seed and resets the runtime again, so it must not depend on anything
  // the first left behind.
  EXPECT_EQ(run(), first) << "the same pinned seed repeats every level";
}
