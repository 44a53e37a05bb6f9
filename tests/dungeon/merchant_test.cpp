// The dungeon merchant at creation: its kind roll and the once-a-level
// special kinds, the thief's Seeing eye marks and its blocked grid cell.
#include <array>
#include <utility>

#include "dungeon/maze_ctrl.hpp"
#include "dungeon/obj_shop.hpp"
#include "dungeon/wall.hpp"
#include "dungeon_fixture.hpp"

using namespace dungeon;
using dungeon_test::DungeonTest;

namespace {

// An open hall: merchants stand on row 2 and row 4, one tile apart, so
// none of them is boxed in by another.
const std::vector<std::string> hall = {
    "#############", "#...........#", "#...........#", "#...........#",
    "#...........#", "#...........#", "#############",
};
constexpr std::array<std::pair<int, int>, 8> stands = {
    {{2, 2}, {4, 2}, {6, 2}, {8, 2}, {2, 4}, {4, 4}, {6, 4}, {8, 4}}};

int kind_of(const plat::Instance& m) { return static_cast<int>(m.image_index); }

// Map code the Seeing eye writes at creation by merchant kind; 0 none.
constexpr int seeing_eye_code[5] = {9, 9, 7, 8, 0};

}  // namespace

class Merchant : public DungeonTest {
 protected:
  obj_shop* place(int c, int r) { return plat::instance_create<obj_shop>(tile_cx(c), tile_cy(r)); }
  double cell_code(const plat::Instance& m) const {
    return dmap_get(dmap_index_centre(m.x), dmap_index_centre(m.y));
  }
};

TEST_F(Merchant, SpecialKindsComeOnceALevelOverManySeeds) {
  std::array<int, 5> kinds_seen{};
  int levels_with_special = 0;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    h.seed(seed);
    plat::runtime_reset();
    SetUp();
    build_level();
    int special = 0;
    for (plat::Instance* m : h.all(obj_shop::kind_id(), true)) {
      int k = kind_of(*m);
      ASSERT_GE(k, 0) << "seed " << seed;
      ASSERT_LE(k, 4) << "seed " << seed;
      ++kinds_seen[static_cast<size_t>(k)];
      special += k >= 2;
    }
    EXPECT_LE(special, 1) << "two card players, smiths or alchemists on level seed " << seed;
    EXPECT_EQ(ctrl()->npc, special == 1 ? 1 : 0) << "seed " << seed;
    levels_with_special += special;
  }
  for (int k = 0; k < 5; ++k) EXPECT_GT(kinds_seen[static_cast<size_t>(k)], 0) << "kind " << k;
  EXPECT_GT(levels_with_special, 0);
}

// Eight merchants made one after another in a hall, with the controller's
// flag as the level left it before them.
TEST_F(Merchant, KindRollFollowsTheControllerFlag) {
  struct Case {
    double npc_before;
    int max_special;
  };
  const Case cases[] = {{0, 1}, {1, 0}};
  for (const Case& c : cases)
    for (std::uint64_t seed = 1; seed <= 15; ++seed) {
      h.seed(seed);
      plat::runtime_reset();
      SetUp();
      build_fixture(hall);
      ctrl()->npc = c.npc_before;
      int special = 0;
      for (auto [col, row] : stands) {
        int k = kind_of(*place(col, row));
        EXPECT_GE(k, 0);
        EXPECT_LE(k, 4);
        special += k >= 2;
      }
      EXPECT_LE(special, c.max_special) << "npc before " << c.npc_before << " seed " << seed;
      const double npc_after = c.npc_before == 1 || special == 1 ? 1 : 0;
      EXPECT_EQ(ctrl()->npc, npc_after) << "npc before " << c.npc_before << " seed " << seed;
    }
}

TEST_F(Merchant, BlocksItsOwnGridCellOnly) {
  build_fixture(hall);
  for (auto [c, r] : stands) place(c, r);
  for (auto [c, r] : stands) {
    EXPECT_TRUE(grid.blocked(c, r + 1)) << c << "," << r;
    // The tiles between and around the merchants stay walkable.
    EXPECT_FALSE(grid.blocked(c + 1, r + 1)) << c + 1 << "," << r;
    EXPECT_FALSE(grid.blocked(c, r + 2)) << c << "," << r + 1;
    EXPECT_FALSE(grid.blocked(c, r)) << c << "," << r - 1;
  }
}

// The thief's Seeing eye shows merchants on the map the moment they are
// made; other classes holding the same code, or a thief without it, see
// nothing until they come near.
TEST_F(Merchant, SeeingEyeMarksTheCellAtCreation) {
  struct Case {
    const char* name;
    double hero_class;
    int slot;  // spell slot holding `code`
    double code;
    bool marks;
  };
  const Case cases[] = {
      {"thief, first slot", 1, 1, 9, true},       {"thief, last slot", 1, 6, 9, true},
      {"thief, other skill", 1, 1, 8, false},     {"mage holding code 9", 2, 1, 9, false},
      {"paladin holding code 9", 4, 3, 9, false},
  };
  for (const Case& c : cases) {
    std::array<bool, 5> kinds_seen{};
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
      h.seed(seed);
      plat::runtime_reset();
      SetUp();
      rec()->char_ = c.hero_class;
      rec()->spell[c.slot] = c.code;
      build_fixture(hall);
      for (auto [col, row] : stands) {
        ctrl()->npc = 0;  // let every kind come up here
        obj_shop* m = place(col, row);
        const int k = kind_of(*m);
        kinds_seen[static_cast<size_t>(k)] = true;
        const double want = c.marks ? seeing_eye_code[k] : 0;
        EXPECT_EQ(cell_code(*m), want) << c.name << ", kind " << k << " seed " << seed;
      }
    }
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(kinds_seen[static_cast<size_t>(k)]) << c.name << k;
  }
}

TEST_F(Merchant, SeeingEyeMarksEveryMerchantOfABuiltLevel) {
  for (std::uint64_t seed = 3; seed <= 8; ++seed) {
    h.seed(seed);
    plat::runtime_reset();
    SetUp();
    rec()->char_ = 1;
    rec()->spell[2] = 9;
    build_level();
    for (plat::Instance* m : h.all(obj_shop::kind_id(), true)) {
      const int k = kind_of(*m);
      EXPECT_EQ(cell_code(*m), seeing_eye_code[k]) << "kind " << k << " seed " << seed;
    }
  }
}
