// The dungeon merchant: its kind roll and the once-a-level special kinds,
// its wares, the map marks, its blocked grid cell and the walls it opens,
// the halt, the opening conditions and the screen of each kind, and the one
// price of a shop visit with its discount order.
#include <array>
#include <map>
#include <set>
#include <utility>

#include "dungeon/wall.hpp"
#include "dungeon/wall_autotile.hpp"
#include "merchant_fixture.hpp"
#include "merchants/merchant_hooks.hpp"
#include "ui/modal.hpp"
#include "ui/obj_black.hpp"

using namespace dungeon;
using namespace merchants;
using dungeon_test::DungeonTest;
using merchants_test::MerchantTest;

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

// Map code of each merchant kind.
constexpr int mark_of[5] = {9, 9, 7, 8, 6};

}  // namespace

class Merchant : public DungeonTest {
 protected:
  obj_shop* place(int c, int r) { return plat::instance_create<obj_shop>(tile_cx(c), tile_cy(r)); }
  double cell_code(const plat::Instance& m) const {
    return dmap_get(dmap_index_centre(m.x), dmap_index_centre(m.y));
  }
  void reset(std::uint64_t seed) {
    h.seed(seed);
    plat::runtime_reset();
    SetUp();
  }
};

TEST_F(Merchant, SpecialKindsComeOnceALevelOverManySeeds) {
  std::array<int, 5> kinds_seen{};
  int levels_with_special = 0;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    reset(seed);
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
      reset(seed);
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

// The first merchant of a level takes each kind with chance 1/5; once a
// special kind stands, a later one becomes either seller with chance 1/2.
TEST_F(Merchant, KindChances) {
  build_fixture(hall);
  std::array<int, 5> first{}, later{};
  constexpr int rolls = 2000;
  for (int i = 0; i < rolls; ++i) {
    ctrl()->npc = 0;
    obj_shop* m = place(2, 2);
    ++first[static_cast<size_t>(kind_of(*m))];
    plat::instance_destroy(m);
    ctrl()->npc = 1;
    m = place(2, 2);
    ++later[static_cast<size_t>(kind_of(*m))];
    plat::instance_destroy(m);
  }
  for (int k = 0; k < 5; ++k) EXPECT_NEAR(first[static_cast<size_t>(k)], rolls / 5, 80) << k;
  EXPECT_NEAR(later[0], rolls / 2, 100);
  EXPECT_NEAR(later[1], rolls / 2, 100);
  EXPECT_EQ(later[2] + later[3] + later[4], 0);
}

TEST_F(Merchant, WaresByKindAndLevel) {
  struct Case {
    double level;
    double lo, hi;
  };
  const Case levels[] = {{1, 0, 9}, {5, 4, 17}};
  for (const Case& c : levels) {
    reset(3);
    build_fixture(hall);
    ctrl()->col = c.level;
    std::map<int, int> kinds;
    std::set<double> ids, types;
    for (int i = 0; i < 300; ++i) {
      ctrl()->npc = 0;
      obj_shop* m = place(2, 2);
      const int k = kind_of(*m);
      ++kinds[k];
      for (int s = 1; s <= 3; ++s) {
        SCOPED_TRACE("kind " + std::to_string(k) + " slot " + std::to_string(s));
        if (k == kind_equipment_seller) {
          EXPECT_GE(m->ware_type(s), 1);
          EXPECT_LE(m->ware_type(s), 6);
          EXPECT_GE(m->ware_id(s), c.lo);
          EXPECT_LE(m->ware_id(s), c.hi);
          ids.insert(m->ware_id(s));
          types.insert(m->ware_type(s));
        } else if (k == kind_potion_seller) {
          EXPECT_EQ(m->ware_type(s), 0);
          EXPECT_GE(m->ware_id(s), 0);
          EXPECT_LE(m->ware_id(s), 9);
        } else {
          EXPECT_EQ(m->ware_type(s), 0);
          EXPECT_EQ(m->ware_id(s), 0);
        }
      }
      plat::instance_destroy(m);
    }
    EXPECT_EQ(*ids.begin(), c.lo) << "level " << c.level;
    EXPECT_EQ(*ids.rbegin(), c.hi) << "level " << c.level;
    EXPECT_EQ(types.size(), 6u);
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

// The thief's Seeing eye shows every merchant, the alchemist too, on the
// map the moment they are made; other classes holding the same code, or a
// thief without it, see nothing until they come near.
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
      reset(seed);
      rec()->char_ = c.hero_class;
      rec()->spell[c.slot] = c.code;
      build_fixture(hall);
      for (auto [col, row] : stands) {
        ctrl()->npc = 0;  // let every kind come up here
        obj_shop* m = place(col, row);
        const int k = kind_of(*m);
        kinds_seen[static_cast<size_t>(k)] = true;
        const double want = c.marks ? mark_of[k] : 0;
        EXPECT_EQ(cell_code(*m), want) << c.name << ", kind " << k << " seed " << seed;
      }
    }
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(kinds_seen[static_cast<size_t>(k)]) << c.name << k;
  }
}

TEST_F(Merchant, SeeingEyeMarksEveryMerchantOfABuiltLevel) {
  for (std::uint64_t seed = 3; seed <= 8; ++seed) {
    reset(seed);
    rec()->char_ = 1;
    rec()->spell[2] = 9;
    build_level();
    for (plat::Instance* m : h.all(obj_shop::kind_id(), true)) {
      const int k = kind_of(*m);
      EXPECT_EQ(cell_code(*m), mark_of[k]) << "kind " << k << " seed " << seed;
    }
  }
}

// Any other hero sees a merchant on the map once the gap between them is
// at most three tiles.
TEST_F(Merchant, MarksTheMapWithinTheRevealRadius) {
  const std::vector<std::string> corridor = {"##############", "#H...........#", "##############"};
  build_fixture(corridor);
  obj_shop* near = place(4, 1);  // a gap of 182 px between their boxes
  obj_shop* far = place(5, 1);   // 266 px
  near->image_index = kind_alchemist;
  far->image_index = kind_card_player;
  h.step();
  EXPECT_EQ(cell_code(*near), 6);
  EXPECT_EQ(cell_code(*far), 0);
}

TEST_F(Merchant, OpensTheWallsAroundItsTileAndKeepsTheBorder) {
  // Tile (2, 1) in a block of walls: the three above it are border pieces.
  build_fixture({"#####", "##.##", "#####", "#####"});
  auto wall_at = [](int c, int r) {
    return static_cast<wall*>(plat::instance_position(tile_cx(c), tile_cy(r), wall::kind_id()));
  };
  std::map<std::pair<int, int>, bool> border;
  for (int c = 1; c <= 3; ++c)
    for (int r = 0; r <= 2; ++r)
      if (wall* w = wall_at(c, r))
        border[{c, r}] = is_border_frame(static_cast<int>(w->image_index));
  ASSERT_EQ(border.size(), 8u);
  ASSERT_TRUE((border[{2, 0}]));
  ASSERT_FALSE((border[{2, 2}]));
  place(2, 1);
  for (auto [tile, kept] : border)
    EXPECT_EQ(wall_at(tile.first, tile.second) != nullptr, kept)
        << tile.first << "," << tile.second;
  EXPECT_NE(plat::instance_position(tile_cx(2), tile_cy(3), wall::kind_id()), nullptr)
      << "two tiles off, a wall stays";
}

TEST_F(Merchant, HaltsTheHeroWhoWalksIntoIt) {
  build_fixture({"#########", "#H......#", "#########"});
  obj_shop* m = place(4, 1);
  press_at(m->x, m->y);  // walks him toward it; it halts him a tile before
  walk();
  h.step(10);
  EXPECT_TRUE(hero_on(3, 1));
  EXPECT_EQ(ctrl()->pth, 0);
  EXPECT_TRUE(grid.blocked(4, 2)) << "its tile blocked again after the tap freed it";
  EXPECT_EQ(h.count<obj_gui_magazin>() + h.count<obj_gui_craft>() + h.count<obj_gui_karti>(), 0)
      << "walking up opens nothing";
}

class MerchantOpens : public MerchantTest {};

// The hero stands on (3, 3); a merchant beside him opens on a press, one
// further off, diagonal, in a fight or behind a dimmer does not.
TEST_F(MerchantOpens, OnlyFromAnOrthogonalNeighbourOutOfAFight) {
  struct Case {
    const char* name;
    int c, r;
    bool fight, dimmer;
    bool opens;
  };
  const Case cases[] = {
      {"right", 4, 3, false, false, true},      {"left", 2, 3, false, false, true},
      {"above", 3, 2, false, false, true},      {"below", 3, 4, false, false, true},
      {"diagonal", 4, 4, false, false, false},  {"two tiles away", 5, 3, false, false, false},
      {"in a fight", 4, 3, true, false, false}, {"behind a dimmer", 4, 3, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat::runtime_reset();
    SetUp();
    obj_shop* m = merchant(kind_card_player, c.c, c.r);
    hero()->boy = c.fight ? 1 : 0;
    if (c.dimmer) ui::dimmer_create();
    press_merchant(*m);
    EXPECT_EQ(h.count<obj_gui_karti>(), c.opens ? 1 : 0);
  }
}

TEST_F(MerchantOpens, EachKindItsScreen) {
  struct Case {
    int kind;
    plat::KindId screen;
    double frame;
  };
  const Case cases[] = {{kind_potion_seller, obj_gui_magazin::kind_id(), 0},
                        {kind_equipment_seller, obj_gui_magazin::kind_id(), 0},
                        {kind_card_player, obj_gui_karti::kind_id(), 0},
                        {kind_weaponsmith, obj_gui_craft::kind_id(), 0},
                        {kind_alchemist, obj_gui_craft::kind_id(), 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind));
    plat::runtime_reset();
    SetUp();
    press_merchant(*merchant(c.kind));
    auto screens = h.all(c.screen);
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0]->image_index, c.frame);
    EXPECT_EQ(h.count<ui::obj_black>(), 1);
    EXPECT_EQ(hero()->go, 1) << "the hero is held";
    EXPECT_EQ(h.count<obj_gui_magazin>() + h.count<obj_gui_craft>() + h.count<obj_gui_karti>(), 1);
  }
}

// A tap on a merchant walks the hero up to it; the next press opens it.
TEST_F(MerchantOpens, TappedFromAfarThenPressed) {
  obj_shop* m = merchant(kind_weaponsmith, 7, 3);
  press_merchant(*m);
  walk();
  h.step(10);
  EXPECT_TRUE(hero_on(6, 3));
  EXPECT_EQ(h.count<obj_gui_craft>(), 0);
  press_merchant(*m);
  EXPECT_EQ(h.count<obj_gui_craft>(), 1);
}

// The one price of a visit: potions 5, equipment 20 (equipment wins), with
// the first of cheaper goods (worn in slot i) and the thief's Fraud (spell
// slot i) over i = 1..6 deciding the discount.
TEST(ShopPrice, PriceAndDiscountOrder) {
  struct Case {
    const char* name;
    std::array<double, 3> types;
    double hero_class;
    std::map<int, double> spec, spell;
    double price;
  };
  const Case cases[] = {
      {"potions", {0, 0, 0}, 2, {}, {}, 5},
      {"equipment", {1, 3, 6}, 2, {}, {}, 20},
      {"potion and equipment", {0, -1, 2}, 2, {}, {}, 20},
      {"one potion left", {-1, 0, -1}, 2, {}, {}, 5},
      {"all sold", {-1, -1, -1}, 1, {{1, 26}}, {{1, 8}}, 0},
      {"cheaper goods, potions", {0, 0, 0}, 2, {{6, 26}}, {}, 3},
      {"cheaper goods, equipment", {1, 1, 1}, 2, {{3, 26}}, {}, 15},
      {"Fraud, potions", {0, 0, 0}, 1, {}, {{4, 8}}, 2},
      {"Fraud, equipment", {4, 4, 4}, 1, {}, {{6, 8}}, 10},
      {"Fraud held by a mage", {4, 4, 4}, 2, {}, {{1, 8}}, 20},
      {"Fraud slot 2 before cheaper armor", {1, 1, 1}, 1, {{5, 26}}, {{2, 8}}, 10},
      {"cheaper helmet before Fraud slot 2", {1, 1, 1}, 1, {{2, 26}}, {{2, 8}}, 15},
      {"cheaper helmet before Fraud slot 3", {0, 0, 0}, 1, {{2, 26}}, {{3, 8}}, 3},
      {"another property", {1, 1, 1}, 2, {{1, 25}}, {}, 20},
  };
  test::Harness h;
  plat::room_add({"r", 480, 800, {}});
  plat::runtime_start();
  state::obj_global_controll* g = state::create_record();
  for (const Case& c : cases) {
    for (int i = 1; i <= 6; ++i) g->spec[i] = g->spell[i] = 0;
    g->char_ = c.hero_class;
    for (auto [i, v] : c.spec) g->spec[i] = v;
    for (auto [i, v] : c.spell) g->spell[i] = v;
    const double types[4] = {0, c.types[0], c.types[1], c.types[2]};
    EXPECT_EQ(visit_price(types, *g), c.price) << c.name;
  }
}
