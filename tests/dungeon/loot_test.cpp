// Loot pick-ups: the rise and fade, collection by add an item, coins and
// keys, the inventory-full box and the re-drop, the chest drop table and the
// item rolls of each kind.
#include "dungeon/loot.hpp"

#include <cmath>
#include <map>

#include "dungeon/obj_coin_find.hpp"
#include "dungeon/obj_craft_find.hpp"
#include "dungeon/obj_find.hpp"
#include "dungeon/obj_gui_locationmap.hpp"
#include "dungeon/obj_gui_prokachbutton.hpp"
#include "dungeon/obj_key_find.hpp"
#include "dungeon/obj_weapon_find.hpp"
#include "dungeon/obj_zeliy_find.hpp"
#include "dungeon_fixture.hpp"
#include "inventory/obj_gui_inv.hpp"
#include "progression/obj_gui_prokach.hpp"
#include "state/code_tables.hpp"
#include "support/bag.hpp"
#include "ui/modal.hpp"
#include "ui/obj_black.hpp"
#include "ui/obj_message.hpp"

using namespace dungeon;
using dungeon_test::DungeonTest;
namespace st = state;

namespace {

// The hero stands on tile (2, 2). Most tests drop loot at tile (4, 2), open floor two tiles to his
// right.
const std::vector<std::string> room = {
    "#######", "#.....#", "#.H...#", "#.....#", "#######",
};

// Each test starts with this room and drives pick-ups through drop_loot and the steps. A pick-up
// is destroyed when it is collected or refused, so tests copy its id, sheet and position first and
// later look for a put-back one with waiting().
class Loot_ : public DungeonTest {
 protected:
  void SetUp() override {
    DungeonTest::SetUp();
    build_fixture(room);
  }
  // Steps until the pick-up has gone; the number of steps it took.
  int until_gone(plat::InstanceId id, int limit = 200) {
    // Captures the id and not a pointer: the instance is destroyed while the loop runs, and
    // looking the id up then gives null.
    return h.step_until([id] { return !plat::instance_get(id); }, limit);
  }
  void fill_grid() { test::fill_grid(*rec(), st::type_helmet, 4, st::sheet_shlem, 1); }
  // Cells are numbered from 1, 10 rows of 3. An empty cell holds -1, because 0 is a real item id;
  // the type and the count go back to 0.
  void empty_grid() {
    for (int r = 1; r <= 10; ++r)
      for (int c = 1; c <= 3; ++c) {
        rec()->inv[r][c] = -1;
        rec()->invtype[r][c] = 0;
        rec()->invcol[r][c] = 0;
      }
  }
  // Takes a pick-up away and undoes whatever its collection did.
  void discard(obj_find* p) {
    // Read before the pick-up is destroyed, since its destruction is what collects it and may
    // change the grid. The last cell tells the two states apart: an item collected into an empty
    // grid lands in the first cell and leaves this one at -1.
    const bool full = rec()->inv[10][3] != -1;
    plat::instance_destroy(p);
    for (plat::Instance* b : h.all(ui::obj_message::kind_id())) plat::instance_destroy(b);
    if (full)
      fill_grid();
    else
      empty_grid();
  }
  ui::obj_message* box() { return h.first<ui::obj_message>(); }
  // Presses a point of the newest box, from its top-left corner.
  void press_box(double bx, double by) {
    // Takes the last box in the list, while box() returns the first; the two agree as long as one
    // box is open. If none is open, the assertion fails the test but ends only this helper.
    auto boxes = h.all(ui::obj_message::kind_id());
    ASSERT_FALSE(boxes.empty());
    press_at(boxes.back()->x + bx, boxes.back()->y + by);
  }
  void answer_yes() { press_box(150, 180); }
  void answer_no() { press_box(250, 180); }
  // After a Yes: no box, one inventory, over its one dimmer behind the panel.
  void expect_inventory_opened_by_yes() {
    EXPECT_EQ(box(), nullptr);
    EXPECT_EQ(h.count<inventory::obj_gui_inv>(), 1);
    ASSERT_EQ(h.count<ui::obj_black>(true), 1);
    EXPECT_EQ(h.first<ui::obj_black>(true)->depth, ui::dimmer_depth_inventory);
  }
  // up is 1 on a pick-up lying on the floor and not on a freshly dropped one. The search by
  // obj_find also finds the derived kinds. It gives the first match, or null when nothing waits.
  obj_find* waiting() {
    for (plat::Instance* p : h.all(obj_find::kind_id()))
      if (static_cast<obj_find*>(p)->up == 1) return static_cast<obj_find*>(p);
    return nullptr;
  }
};

}  // namespace

TEST_F(Loot_, PickUpRisesFadesAndEntersTheGrid) {
  struct Case {
    Loot loot;
    double type;
    double rise_min, rise_max;  // px risen by its last step
  };
  const Case cases[] = {
      {Loot::potion, st::type_potion, 70, 85},
      {Loot::weapon, st::type_weapon, 140, 165},
      {Loot::ingredient, st::type_ingredient, 140, 165},
  };
  const double sx = tile_cx(4), sy = tile_cy(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.loot));
    obj_find* p = drop_loot(c.loot, sx, sy);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->x, sx);
    EXPECT_EQ(p->y, sy - 10) << "10 px above its source";
    EXPECT_EQ(p->type, c.type);
    // Copied now because p must not be read once the pick-up has been collected.
    const double id = p->image_index, sheet = p->sheet, y0 = p->y;
    const plat::InstanceId pid = p->id;
    h.step(19);
    EXPECT_EQ(p->go, 0);
    h.step();
    EXPECT_EQ(p->go, 1) << "it fades once its 20 steps of rising are over";
    int steps = 20;
    double risen = 0, scale = 1;
    // Height and scale are sampled before each step, so after the loop they hold the values from
    // the last step the pick-up lived through. The limit of 200 ends the loop if it is never
    // collected.
    while (plat::instance_get(pid) && steps < 200) {
      risen = y0 - p->y;
      scale = p->image_xscale;
      h.step();
      ++steps;
    }
    EXPECT_NEAR(steps, 40, 1) << "collected about 40 steps after it appeared";
    EXPECT_GE(risen, c.rise_min);
    EXPECT_LE(risen, c.rise_max);
    EXPECT_NEAR(scale, 3, 0.15) << "at three times its size";
    EXPECT_EQ(rec()->inv[1][1], id) << "the item lies in the first cell";
    EXPECT_EQ(rec()->invtype[1][1], c.type);
    EXPECT_EQ(rec()->invspr[1][1], sheet);
    // The next case expects its item in the first cell again, so the grid has to be emptied here.
    empty_grid();
  }
}

TEST_F(Loot_, FreshPickUpIgnoresPresses) {
  obj_find* p = drop_loot(Loot::ingredient, tile_cx(4), tile_cy(2));
  press_at(p->x, p->y);
  h.step();
  EXPECT_NE(plat::instance_get(p->id), nullptr);
  EXPECT_EQ(p->go, 0);
}

TEST_F(Loot_, CreationShowsTheItemFoundFace) {
  // The button must exist before the drop, since the drop sets its n to 1, the item-found face.
  auto* button = plat::instance_create<obj_gui_prokachbutton>(0, 0);
  drop_loot(Loot::coin, tile_cx(4), tile_cy(2));
  EXPECT_EQ(button->n, 1);
}

TEST_F(Loot_, CoinPaysInItsLastStepAndTheThiefsGreedDoublesIt) {
  struct Case {
    double hero_class, spell1;
    double gold;
  };
  // Only the last row doubles the coin: it takes both hero class 1 and spell[1] at 5. The first
  // row has the spell value with another class, the second the class with another spell value.
  const Case cases[] = {{2, 5, 1}, {1, 1, 1}, {1, 5, 2}};
  for (const Case& c : cases) {
    // Builds a two-digit label from class and spell, such as 15 for class 1 with 5.
    SCOPED_TRACE(c.hero_class * 10 + c.spell1);
    rec()->gold = 0;
    rec()->char_ = c.hero_class;
    rec()->spell[1] = c.spell1;
    obj_find* coin = drop_loot(Loot::coin, tile_cx(4), tile_cy(2));
    EXPECT_EQ(coin->image_xscale, 0.5);
    const plat::InstanceId id = coin->id;
    // A coin lasts 51 steps, longer than the 40 or so of an item. After 50 it is still there and
    // unpaid, and the next step both pays and removes it.
    h.step(50);
    EXPECT_EQ(rec()->gold, 0) << "not before it has faded out";
    EXPECT_NE(plat::instance_get(id), nullptr);
    h.step();
    EXPECT_EQ(rec()->gold, c.gold);
    EXPECT_EQ(plat::instance_get(id), nullptr);
  }
}

TEST_F(Loot_, KeyAddsAKeyAndNeverWaits) {
  // The full grid is the point of the test: an item would be refused here, but the key raises the
  // count from 1 to 2 and opens no box.
  fill_grid();
  rec()->key = 1;
  obj_find* key = drop_loot(Loot::key, tile_cx(4), tile_cy(2));
  until_gone(key->id);
  EXPECT_EQ(rec()->key, 2);
  EXPECT_EQ(box(), nullptr) << "a key never goes through the inventory";
}

TEST_F(Loot_, FullGridPutsThePickUpBackWhereItWaitsForAPress) {
  fill_grid();
  obj_find* p = drop_loot(Loot::weapon, tile_cx(4), tile_cy(2));
  // The pick-up is destroyed when it is refused, so what identifies it is copied first and
  // compared with the box and then with the new instance.
  const double id = p->image_index, sheet = p->sheet, x0 = p->x, y0 = p->y;
  const plat::KindId kind = p->kind;
  until_gone(p->id);
  ASSERT_NE(box(), nullptr) << "the inventory-full box";
  EXPECT_EQ(box()->text, "Inventory is full.#Free up space?");
  EXPECT_EQ(box()->type, ui::message_inventory_full);
  // The box carries kind, item, sheet and place, because the refused pick-up no longer exists.
  // Until the box is answered nothing lies on the floor; the answer builds a new pick-up from this
  // record.
  EXPECT_EQ(box()->obj, kind);
  EXPECT_EQ(box()->objindex, id);
  EXPECT_EQ(box()->objspr, sheet);
  EXPECT_EQ(box()->x1, x0);
  EXPECT_EQ(box()->y1, y0);
  EXPECT_EQ(waiting(), nullptr);
  h.step();
  answer_no();
  h.step();
  EXPECT_EQ(box(), nullptr);
  EXPECT_EQ(h.count<ui::obj_black>(true), 0);
  obj_find* back = waiting();
  ASSERT_NE(back, nullptr) << "put back on the floor";
  EXPECT_EQ(back->kind, kind);
  EXPECT_EQ(back->image_index, id);
  EXPECT_EQ(back->sheet, sheet);
  // 120 steps is about three times the life of a fresh pick-up, so one that still rose or faded
  // would have changed or gone by now.
  h.step(120);
  EXPECT_EQ(back->x, x0);
  EXPECT_EQ(back->y, y0) << "it neither rises";
  EXPECT_EQ(back->image_alpha, 1) << "nor fades";
  // Still no room: a press on it opens a new box with the same record.
  press_at(back->x, back->y);
  h.step();
  ASSERT_NE(box(), nullptr);
  EXPECT_EQ(box()->objindex, id);
  EXPECT_EQ(box()->objspr, sheet);
  answer_no();
  h.step();
  // Room made: the press collects it even while a dimmer of no window (the
  // darkness strike's, say) stands.
  rec()->inv[6][2] = -1;
  rec()->invtype[6][2] = 0;
  rec()->invcol[6][2] = 0;
  ui::dimmer_create();
  // The result is checked without a step in between: collecting a waiting pick-up happens in the
  // press itself, not at the end of a rise.
  press_at(waiting()->x, waiting()->y);
  EXPECT_EQ(waiting(), nullptr);
  EXPECT_EQ(rec()->inv[6][2], id);
  EXPECT_EQ(rec()->invspr[6][2], sheet);
  EXPECT_EQ(box(), nullptr);
}

TEST_F(Loot_, RefusedTierTwoPieceComesBackAsTheSamePiece) {
  rec()->dunge = 6;
  fill_grid();
  obj_find* tier2 = nullptr;
  // With a chance of 1 in 11, the odds of no tier 2 weapon in 400 drops are far below one in a
  // billion. Unwanted drops are discarded, which closes any box and refills the grid; the one
  // found is left to rise.
  for (int n = 0; n < 400 && !tier2; ++n) {
    obj_find* p = drop_loot(Loot::weapon, tile_cx(4), tile_cy(2));
    if (p->sheet == st::sheet_weapon2)
      tier2 = p;
    else
      discard(p);
  }
  ASSERT_NE(tier2, nullptr) << "1 in 11 from level 6 on";
  const double id = tier2->image_index;
  until_gone(tier2->id);
  ASSERT_NE(box(), nullptr);
  h.step();
  answer_yes();
  h.step();
  // Yes puts it back as No does, and opens the inventory to make room.
  expect_inventory_opened_by_yes();
  ASSERT_NE(waiting(), nullptr);
  EXPECT_EQ(waiting()->sheet, st::sheet_weapon2);
  // The id alone is not enough, since both tiers number their items from 0; sheet and id together
  // name the piece.
  EXPECT_EQ(waiting()->image_index, id);
}

// The first of two refused items asks; the second, refused while that box
// is open, lies back untold and asks when it is tapped.
TEST_F(Loot_, ASecondItemRefusedWhileTheBoxIsOpenLiesBackUntold) {
  fill_grid();
  // This pick-up is made first and is refused first, so the one box shows its place, ax. Waiting
  // for the second to go covers both refusals.
  obj_find* a = drop_loot(Loot::weapon, tile_cx(3), tile_cy(1));
  obj_find* b = drop_loot(Loot::ingredient, tile_cx(5), tile_cy(3));
  const double ax = a->x, bx = b->x, by = b->y;
  until_gone(b->id);
  ASSERT_EQ(h.count<ui::obj_message>(), 1) << "never a box on a box";
  EXPECT_EQ(box()->x1, ax);
  ASSERT_NE(waiting(), nullptr);
  EXPECT_EQ(waiting()->x, bx);
  answer_no();
  h.step();
  EXPECT_EQ(h.count<ui::obj_message>(), 0);
  int back = 0;
  for (plat::Instance* p : h.all(obj_find::kind_id())) back += static_cast<obj_find*>(p)->up == 1;
  EXPECT_EQ(back, 2) << "both lie on the floor";
  // Lets the pause that follows the closing of a window run out before the next press.
  h.step(ui::release_delay);
  press_at(bx, by);
  h.step();
  ASSERT_EQ(h.count<ui::obj_message>(), 1);
  EXPECT_EQ(box()->x1, bx);
}

// While another window is open the box would stand over it, and its Yes
// would open the inventory under it: the item lies back on the floor untold,
// the window keeps its one dimmer, and a tap on the item asks once the window
// has closed.
TEST_F(Loot_, RefusedWhileAnotherWindowIsOpenTheItemLiesBackUntold) {
  struct Case {
    const char* window;
    std::function<plat::Instance*()> open;
  };
  // Each entry opens its window while the ring is still rising, so the refusal meets a window that
  // is already there. The quit box is itself an obj_message, which is why the count below allows
  // one box in that case.
  const Case cases[] = {
      {"location map", [] { return plat::instance_create<obj_gui_locationmap>(0, 0); }},
      {"skill tree", [] { return plat::instance_create<progression::obj_gui_prokach>(0, 0); }},
      {"quit box",
       [] {
         auto* b = plat::instance_create<ui::obj_message>(0, 0);
         b->type = ui::message_quit;
         return b;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    plat::runtime_reset();
    SetUp();
    fill_grid();
    obj_find* p = drop_loot(Loot::ring, tile_cx(4), tile_cy(2));
    const double id = p->image_index, x0 = p->x, y0 = p->y;
    plat::Instance* window = c.open();
    until_gone(p->id);
    EXPECT_EQ(h.count<ui::obj_message>(), window->kind == ui::obj_message::kind_id() ? 1 : 0)
        << "no box over the window";
    EXPECT_EQ(h.count<inventory::obj_gui_inv>(), 0);
    EXPECT_EQ(h.count<ui::obj_black>(true), 1) << "the window's own dimmer";
    obj_find* back = waiting();
    ASSERT_NE(back, nullptr) << "the item lies back on the floor";
    EXPECT_EQ(back->image_index, id);
    EXPECT_EQ(back->x, x0);
    EXPECT_EQ(back->y, y0);
    // Destroyed directly rather than closed by a press, so that no press can reach the item before
    // the tap below.
    plat::instance_destroy(window);
    h.step(ui::release_delay + 1);
    EXPECT_EQ(h.count<ui::obj_black>(true), 0);
    press_at(x0, y0);
    h.step();
    ASSERT_EQ(h.count<ui::obj_message>(), 1) << "the tap asks";
    answer_yes();
    h.step();
    expect_inventory_opened_by_yes();
  }
}

// Over the inventory the box asks: its Yes keeps the one screen and its
// dimmer, which goes back behind the panel.
TEST_F(Loot_, RefusedWhileTheInventoryIsOpenAsksAndYesKeepsTheOneScreen) {
  fill_grid();
  // Unlike the windows in the test above, an open inventory does not keep the box from asking.
  plat::instance_create<inventory::obj_gui_inv>(0, 0);
  obj_find* p = drop_loot(Loot::ring, tile_cx(4), tile_cy(2));
  until_gone(p->id);
  ASSERT_NE(box(), nullptr);
  answer_yes();
  h.step();
  expect_inventory_opened_by_yes();
  EXPECT_NE(waiting(), nullptr);
}

// A press on an open window, the one that closes it included, never
// collects a put-back pick-up lying under it, whichever came first.
TEST_F(Loot_, APressOnAWindowNeverCollectsThePickUpUnderIt) {
  struct Case {
    const char* window;
    std::function<plat::Instance*()> open;
    double px, py;  // the press, from the view's corner
    bool closes;
  };
  const Case cases[] = {
      {"inventory, its close button",
       [] { return plat::instance_create<inventory::obj_gui_inv>(0, 0); }, 356, 144, true},
      {"inventory, its panel", [] { return plat::instance_create<inventory::obj_gui_inv>(0, 0); },
       200, 300, false},
      {"skill tree, its close area",
       [] { return plat::instance_create<progression::obj_gui_prokach>(0, 0); }, 364, 80, true},
      {"location map, its close button",
       [] { return plat::instance_create<obj_gui_locationmap>(0, 0); }, 441, 130, true},
  };
  for (const Case& c : cases)
    for (bool pickup_first : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.window << (pickup_first ? ", item first" : ""));
      plat::runtime_reset();
      SetUp();
      // The pick-up is put exactly where the press will land, so a press that got through the
      // window would certainly hit it.
      const double x = plat::view(0).x + c.px, y = plat::view(0).y + c.py;
      if (pickup_first) loot_put_back(obj_weapon_find::kind_id(), 3, st::sheet_weapon, x, y);
      // Kept as an id because the press may destroy the window; the lookup afterwards then gives
      // null.
      const plat::InstanceId window = c.open()->id;
      if (!pickup_first) loot_put_back(obj_weapon_find::kind_id(), 3, st::sheet_weapon, x, y);
      // The location map needs 20 steps to slide in, and its close button is under the press point
      // only once it has arrived.
      h.step(25);  // slid in
      ASSERT_NE(waiting(), nullptr);
      press_at(x, y);
      h.step();
      EXPECT_EQ(plat::instance_get(window) == nullptr, c.closes);
      EXPECT_NE(waiting(), nullptr) << "still on the floor";
      EXPECT_EQ(rec()->inv[1][1], -1) << "nothing entered the bag";
    }
}

TEST(ChestDropTable, FirstHitWinsAndACoinComesWhenNoneDoes) {
  struct Case {
    std::vector<long long> rolls;  // one a row, in order
    Loot loot;
    size_t used;
  };
  // A row hits when its roll is exactly 1. The 5 and 3 in the third case show that other non-zero
  // rolls miss just as 0 does. Eight misses give the coin.
  const Case cases[] = {
      {{1}, Loot::ingredient, 1},
      {{0, 1}, Loot::potion, 2},
      {{5, 3, 1}, Loot::ring, 3},
      {{0, 0, 0, 1}, Loot::weapon, 4},
      {{0, 0, 0, 0, 1}, Loot::gloves, 5},
      {{0, 0, 0, 0, 0, 1}, Loot::amulet, 6},
      {{0, 0, 0, 0, 0, 0, 1}, Loot::helmet, 7},
      {{0, 0, 0, 0, 0, 0, 0, 1}, Loot::armor, 8},
      {{0, 0, 0, 0, 0, 0, 0, 0}, Loot::coin, 8},
  };
  const long long bounds[] = {10, 15, 40, 40, 40, 40, 40, 40};
  for (const Case& c : cases) {
    size_t next = 0;
    // Plays back the listed rolls and checks the range asked for each. at() throws if more rolls
    // are asked for than the case lists, so an extra roll cannot pass unnoticed.
    Roll scripted = [&](long long a, long long b) {
      EXPECT_EQ(a, 0);
      EXPECT_EQ(b, bounds[next]) << "row " << next;
      return c.rolls.at(next++);
    };
    EXPECT_EQ(chest_drop(scripted), c.loot);
    EXPECT_EQ(next, c.used) << "no roll after the first hit";
  }
}

TEST(ChestDropTable, SharesOfEachPickUp) {
  // Each row's chance of being the first hit, from the table itself.
  const double shares[] = {9.09, 5.68, 2.08, 2.03, 1.98, 1.93, 1.88, 1.84};
  double none = 1;
  for (size_t i = 0; i < std::size(chest_drop_table); ++i) {
    const double p = 1.0 / chest_drop_table[i].one_in;
    EXPECT_NEAR(100 * none * p, shares[i], 0.006) << "row " << i;
    // Carries the chance that no row so far has hit; after the last row it is the coin's share.
    none *= 1 - p;
  }
  EXPECT_NEAR(100 * none, 73.49, 0.006) << "the coin";
}

TEST_F(Loot_, EquipmentStaysOnItsSheetsAndTierTwoOnlyDeeperThanFive) {
  struct Case {
    Loot loot;
    double type;
    int tier1, tier1_items, tier2, tier2_items;
  };
  const Case cases[] = {
      {Loot::weapon, st::type_weapon, st::sheet_weapon, 30, st::sheet_weapon2, 25},
      {Loot::armor, st::type_armor, st::sheet_armor, 30, st::sheet_armor2, 25},
      {Loot::helmet, st::type_helmet, st::sheet_shlem, 30, st::sheet_shlem2, 25},
      {Loot::amulet, st::type_amulet, st::sheet_ojerel, 20, st::sheet_ojerel2, 16},
      {Loot::ring, st::type_ring, st::sheet_ring, 20, st::sheet_ring2, 16},
      {Loot::gloves, st::type_gloves, st::sheet_perchat, 20, st::sheet_perchat2, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.loot));
    // The two levels either side of the boundary: at 5 tier 2 must not appear, at 6 it must.
    for (double dunge : {5.0, 6.0}) {
      rec()->dunge = dunge;
      int tier2 = 0, n = 330;
      // Both start outside the range of item numbers, so the first drop replaces them.
      double lo = 99, hi = -1;
      for (int k = 0; k < n; ++k) {
        obj_find* p = drop_loot(c.loot, 100, 200);
        EXPECT_EQ(p->type, c.type);
        const bool deep = p->sheet == c.tier2;
        EXPECT_TRUE(deep || p->sheet == c.tier1);
        EXPECT_LT(p->image_index, deep ? c.tier2_items : c.tier1_items);
        tier2 += deep;
        lo = std::min(lo, p->image_index);
        hi = std::max(hi, p->image_index);
        // Without this the grid would fill up after 30 items and the later drops would open
        // inventory-full boxes.
        discard(p);
      }
      if (dunge == 5) {
        EXPECT_EQ(tier2, 0) << "never tier 2 at level 5 or above";
        EXPECT_EQ(lo, 0);
        EXPECT_EQ(hi, c.tier1_items - 1) << "uniform over the whole sheet";
      } else {
        // 330 drops at 1 in 11 give 30 on average, so from 15 to 45 is accepted.
        EXPECT_NEAR(tier2, n / 11.0, 15) << "1 in 11";
      }
    }
  }
}

TEST_F(Loot_, PotionRollFavoursHealthAndManaIngredientsAreUniform) {
  std::map<int, int> potions, ingredients;
  const int n = 9000;
  for (int k = 0; k < n; ++k) {
    for (Loot l : {Loot::potion, Loot::ingredient}) {
      obj_find* p = drop_loot(l, 100, 200);
      (l == Loot::potion ? potions : ingredients)[static_cast<int>(p->image_index)] += 1;
      EXPECT_EQ(p->sheet, l == Loot::potion ? st::sheet_zeliy : st::sheet_craft);
      discard(p);
    }
  }
  for (int id = 0; id <= 9; ++id) {
    const bool buff = id >= 2 && id <= 5;
    // Ids 2 to 5 come up 1 in 30 each, about 300 of 9000, and the other six 13 in 90 each, about
    // 1300. Together that is 12/90 + 78/90 = 1. The tolerance is 108 either way.
    EXPECT_NEAR(potions[id], n * (buff ? 1.0 / 30 : 13.0 / 90), n * 0.012) << "potion " << id;
  }
  // Twelve different ids must have come up. The loop below visits only ids that did, so without
  // this check an ingredient that never dropped would go unnoticed; each should come about 750
  // times.
  ASSERT_EQ(ingredients.size(), 12u);
  for (auto [id, count] : ingredients) EXPECT_NEAR(count, n / 12.0, n * 0.012) << id;
}
