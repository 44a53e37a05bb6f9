// Potions: drinking each one from a quick slot on the HUD, and moving
// stacks between the grid and the quick slots on the screen with their
// counts kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/hooks.hpp"
#include "inventory/potion_table.hpp"
#include "inventory_fixture.hpp"
#include "platform/draw.hpp"
#include "ui/modal.hpp"
#include "ui/obj_black.hpp"

using inventory_test::InventoryTest;
using namespace inventory;
namespace st = state;

namespace {

// The last number passed to the hero hook; -1 means that the hook was not called since SetUp.
int hero_effect = -1;
std::vector<std::string> ended;  // status kinds the cures ended

// These tests press quick-slot icons on the HUD, where a press drinks at once and nothing is
// dragged.
class Potions : public InventoryTest {
 protected:
  // No hero here: the hook notes the effect a potion shows him.
  void SetUp() override {
    // The fixture's set-up goes first, then the recorders are emptied and both hooks replaced.
    // Loops that call SetUp again therefore start each case with -1 and no ended statuses.
    InventoryTest::SetUp();
    hero_effect = -1;
    ended.clear();
    potion_hooks().hero_effect = [](int e) { hero_effect = e; };
    potion_hooks().end_statuses = [](const char* kind) { ended.push_back(kind); };
  }
  // The hooks are shared by the whole test program, so the game's own are put back for the tests
  // that follow.
  void TearDown() override { flow::install_hooks(); }

  // One potion in quick slot 2, its icon on the HUD; a press there drinks it.
  void drink(double sheet, double id, double count = 3) {
    // The record is written first because the icons are built from it. The count of 3 leaves 2
    // after the single press.
    put_quick(2, id, sheet, count);
    // Removes the icons of an earlier call, so a test that drinks twice does not end up with two
    // icons on one slot.
    plat::instance_destroy_all<obj_inv>();
    quick_slot_icons_create();
    tap(quick(2));
  }
};

// Each row lists the full state expected afterwards, so a potion that also touched an attribute
// not its own would fail.
TEST_F(Potions, EachPotionDoesWhatItsRowSays) {
  struct Drink {
    const char* what;
    double sheet, id;
    // The restoring potions add a share of the maximum: health (S) gives 30% of 80, 24, so 40
    // becomes 64, and magic (M) 40% of 90, 36, so 30 becomes 66. A buff is half of the attribute
    // with its bonus, halves rounded up (2.5 gives 3), and is stored both in the attribute and in
    // its eff field.
    double hp, mana, at, ateff, df, dfeff, ag, ageff, re, reeff;
    // The number the hero hook must receive: 0 for health, 1 for mana and buffs, -1 where no
    // effect is shown.
    int effect;
  };
  // The hero: hp 40 of 80, mana 30 of 90, at 6 + 1, df 5, ag 4 - 1, re 3.
  const Drink drinks[] = {
      {"health (B)", st::sheet_zeliy, 0, 80, 30, 6, 0, 5, 0, 4, 0, 3, 0, 0},
      {"magic (B)", st::sheet_zeliy, 1, 40, 75, 6, 0, 5, 0, 4, 0, 3, 0, 1},
      {"strength", st::sheet_zeliy, 2, 40, 30, 10, 4, 5, 0, 4, 0, 3, 0, 1},   // 7 * 0.5 = 3.5 -> 4
      {"stone skin", st::sheet_zeliy, 3, 40, 30, 6, 0, 8, 3, 4, 0, 3, 0, 1},  // 2.5 -> 3
      {"cats", st::sheet_zeliy, 4, 40, 30, 6, 0, 5, 0, 6, 2, 3, 0, 1},        // (4 - 1) / 2 -> 2
      {"resistance", st::sheet_zeliy, 5, 40, 30, 6, 0, 5, 0, 4, 0, 5, 2, 1},  // 1.5 -> 2
      {"health (S)", st::sheet_zeliy, 6, 64, 30, 6, 0, 5, 0, 4, 0, 3, 0, 0},
      {"health (M)", st::sheet_zeliy, 7, 72, 30, 6, 0, 5, 0, 4, 0, 3, 0, 0},
      {"magic (S)", st::sheet_zeliy, 8, 40, 57, 6, 0, 5, 0, 4, 0, 3, 0, 1},
      {"magic (M)", st::sheet_zeliy, 9, 40, 66, 6, 0, 5, 0, 4, 0, 3, 0, 1},
      {"healing salve", st::sheet_zeliy_craft, 1, 68, 30, 6, 0, 5, 0, 4, 0, 3, 0, 0},  // 28
      {"magic salve", st::sheet_zeliy_craft, 3, 40, 62, 6, 0, 5, 0, 4, 0, 3, 0, 1},    // 31.5
      {"antidote", st::sheet_zeliy_craft, 5, 40, 30, 6, 0, 5, 0, 4, 0, 3, 0, -1},
      {"brainy", st::sheet_zeliy_craft, 7, 40, 30, 6, 0, 5, 0, 4, 0, 3, 0, -1},
      {"no row: used up, nothing else", st::sheet_zeliy_craft, 2, 40, 30, 6, 0, 5, 0, 4, 0, 3, 0,
       -1},
  };
  for (const Drink& d : drinks) {
    SCOPED_TRACE(d.what);
    plat::runtime_reset();
    SetUp();
    // Bonuses from equipment count towards a buff: with atp 1 strength gives 7 * 0.5 = 3.5,
    // rounded to 4, where the bare 6 would give 3.
    rec()->atp = 1, rec()->agp = -1;
    drink(d.sheet, d.id);
    const st::obj_global_controll& g = *rec();
    EXPECT_EQ(g.hp, d.hp);
    EXPECT_EQ(g.mana, d.mana);
    EXPECT_EQ(g.at, d.at);
    EXPECT_EQ(g.ateff, d.ateff);
    EXPECT_EQ(g.df, d.df);
    EXPECT_EQ(g.dfeff, d.dfeff);
    EXPECT_EQ(g.ag, d.ag);
    EXPECT_EQ(g.ageff, d.ageff);
    EXPECT_EQ(g.re, d.re);
    EXPECT_EQ(g.reeff, d.reeff);
    EXPECT_EQ(hero_effect, d.effect);
    EXPECT_EQ(g.invsetcol[2], 2) << "one used up";
    // The icon keeps its own copy of the count for display, so it has to follow the record.
    EXPECT_EQ(quick_slot_icon(2)->col, 2);
  }
}

TEST_F(Potions, HealthAndManaStopAtTheirMaxima) {
  // Already at the maximum of 80: the potion may not push it higher, yet the effect is shown and
  // one potion is spent.
  rec()->hp = 80;
  drink(st::sheet_zeliy, 0);
  EXPECT_EQ(rec()->hp, 80);
  EXPECT_EQ(hero_effect, 0);
  EXPECT_EQ(rec()->invsetcol[2], 2) << "used up at full health too";
  rec()->mana = 85;
  // These two taps use up the remaining two health potions.
  tap(quick(2));
  tap(quick(2));
  EXPECT_EQ(rec()->mana, 85) << "a health potion leaves mana";
}

TEST_F(Potions, ABuffPotionWorksOnlyWhileThatBuffIsZero) {
  // The attribute already contains its buff: 6 with a curse of -2 is 4. Any buff other than zero
  // blocks the potion, a negative one too, but the potion is still spent.
  rec()->ateff = -2;  // a curse
  rec()->at = 4;
  drink(st::sheet_zeliy, 2);
  EXPECT_EQ(rec()->at, 4);
  EXPECT_EQ(rec()->ateff, -2);
  EXPECT_EQ(rec()->invsetcol[2], 2);
  // Taken back at a death, the next one works again.
  rec()->ateff = 0;
  // With at left at 4 and no bonus the new buff is 4 * 0.5 = 2, which brings at to 6. The next tap
  // would add 3 more if the buff were not checked.
  tap(quick(2));
  EXPECT_EQ(rec()->ateff, 2);
  EXPECT_EQ(rec()->at, 6);
  tap(quick(2));
  EXPECT_EQ(rec()->ateff, 2) << "no second strength buff on top";
  EXPECT_EQ(rec()->at, 6);
}

// The list grows over the three drinks, since SetUp runs only once here; each drink refills quick
// slot 2 with another potion.
TEST_F(Potions, CuresEndTheStatusesOfTheirKind) {
  drink(st::sheet_zeliy_craft, 5);
  EXPECT_EQ(ended, std::vector<std::string>{"obj_effect_poison"});
  drink(st::sheet_zeliy_craft, 7);
  EXPECT_EQ(ended, (std::vector<std::string>{"obj_effect_poison", "obj_effect_brain"}));
  drink(st::sheet_zeliy_craft, 1);
  EXPECT_EQ(ended.size(), 2u) << "only the two cures end statuses";
}

TEST_F(Potions, TheLastPotionEmptiesItsSlotAndTheOthersStay) {
  // Slots 1 and 3 are filled before the drink because it rebuilds the icons of all the slots from
  // the record.
  put_quick(1, 0, st::sheet_zeliy, 4);
  put_quick(3, 9, st::sheet_zeliy, 2);
  drink(st::sheet_zeliy, 6, 1);
  EXPECT_EQ(rec()->invset[2], -1);
  EXPECT_EQ(rec()->invsettype[2], 0);
  EXPECT_EQ(rec()->invsetcol[2], 0);
  EXPECT_EQ(rec()->invsetspr[2], st::sheet_zeliy) << "the sheet stays as it was";
  EXPECT_EQ(quick_slot_icon(2), nullptr);
  ASSERT_NE(quick_slot_icon(1), nullptr);
  ASSERT_NE(quick_slot_icon(3), nullptr);
  // Slots stand 114 px apart, at 61, 175 and 289 from the view's left edge. Emptying the middle
  // one must not shift its neighbours.
  EXPECT_EQ(quick_slot_icon(1)->x, plat::view(0).x + 61);
  EXPECT_EQ(quick_slot_icon(3)->x, plat::view(0).x + 289);
  // Drinking every potion there is.
  for (int n = 0; n < 4; ++n) tap(quick(1));
  for (int n = 0; n < 2; ++n) tap(quick(3));
  EXPECT_TRUE(icons().empty());
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(rec()->invset[k], -1);
  EXPECT_EQ(rec()->hp, 80);
  // A press on an emptied slot must not take its count below 0.
  tap(quick(1));  // nothing left to drink
  EXPECT_EQ(rec()->invsetcol[1], 0);
}

TEST_F(Potions, NoDrinkingWhileAnyWindowIsOpen) {
  put_quick(2, 0, st::sheet_zeliy, 3);
  quick_slot_icons_create();
  // A dimmer alone is enough to block drinking; no real window has to stand behind it.
  ui::dimmer_create();  // the map, a box, the skill tree...
  tap(quick(2));
  EXPECT_EQ(rec()->hp, 40);
  EXPECT_EQ(rec()->invsetcol[2], 3);
  ui::dimmers_destroy();
  // The inventory screen shows the same slot, but a tap on it there must not drink either.
  open();
  tap(quick(2));
  EXPECT_EQ(rec()->hp, 40) << "nor on the inventory screen";
  EXPECT_EQ(rec()->invsetcol[2], 3);
  // Equipment icons stay selected after a tap; a potion's icon does not.
  EXPECT_EQ(icon_at(quick(2))->select, 0) << "deselected at every release";
}

TEST_F(Potions, OnTheHudTheStackAlwaysStandsInItsSlot) {
  drink(st::sheet_zeliy, 6, 5);
  obj_zeliy_inv* icon = quick_slot_icon(2);
  h.press(quick(2).x, quick(2).y);
  h.step();
  // Far beyond the distance that lifts an icon on the inventory screen; on the HUD it must stay at
  // 175, 59 from the view's corner.
  h.hold(quick(2).x + 200, quick(2).y + 300);
  h.step(3);
  EXPECT_EQ(icon->x, plat::view(0).x + 175);
  EXPECT_EQ(icon->y, plat::view(0).y + 59);
  // The view moves: the stack moves with it.
  plat::view(0).x += 84;
  // The position is worked out from the view during a step, so the icon catches up only after one.
  h.step();
  EXPECT_EQ(icon->x, plat::view(0).x + 175);
}

// A press that drinks, slid off the slot and let go over the floor, must not
// leave the icon lifted in front of the windows opened afterwards; nor may a
// press on it under such a window lift it.
TEST_F(Potions, AQuickSlotIconOnTheHudNeverStaysLifted) {
  // This first press takes the stack from 5 to 4; the slide below takes it to 3.
  drink(st::sheet_zeliy, 6, 5);
  obj_zeliy_inv* icon = quick_slot_icon(2);
  ASSERT_NE(icon, nullptr);
  // The release comes 100 px to the side and 400 px down, not over the icon, so a state that waits
  // for a release over the icon would stay stuck.
  auto press_and_slide_off = [&] {
    h.press(quick(2).x, quick(2).y);
    h.step();
    h.hold(quick(2).x + 100, quick(2).y + 400);
    h.step(3);
    h.release(quick(2).x + 100, quick(2).y + 400);
    h.step();
  };
  press_and_slide_off();
  EXPECT_EQ(rec()->invsetcol[2], 3) << "the press drank one";
  EXPECT_EQ(icon->step, 0);
  EXPECT_EQ(icon->depth, icon_depth);
  ui::dimmer_create();  // the location map, the skill tree
  // Brings the dimmer to the depth used under windows, so the last check compares the icon with a
  // window's real depth.
  ui::dimmers_lift(ui::dimmer_depth_window);
  press_and_slide_off();
  EXPECT_EQ(rec()->invsetcol[2], 3);
  EXPECT_EQ(icon->step, 0);
  // A greater depth is drawn further back.
  EXPECT_GT(icon->depth, ui::dimmer_depth_window) << "drawn behind the window's dimmer";
}

// ---- On the screen ----------------------------------------------------------

class QuickSlots : public InventoryTest {
 protected:
  // Nine potions in all, 4 + 2 + 3; the tests use the total to show that moves neither lose nor
  // create any.
  void stock() {
    put_cell(1, 1, st::type_potion, 0, st::sheet_zeliy, 4);
    put_cell(1, 2, st::type_potion, 6, st::sheet_zeliy, 2);
    put_quick(2, 9, st::sheet_zeliy, 3);
  }
  // Adds up the stacks in the grid and in the quick slots. The type is checked because ingredients
  // keep counts in the same field.
  int potions() const {
    const st::obj_global_controll& g = *rec();
    int n = 0;
    for (int r = 1; r <= 10; ++r)
      for (int m = 1; m <= 3; ++m)
        if (g.invtype[r][m] == st::type_potion && g.inv[r][m] != -1) n += int(g.invcol[r][m]);
    for (int k = 1; k <= 3; ++k)
      if (g.invset[k] != -1) n += int(g.invsetcol[k]);
    return n;
  }
};

TEST_F(QuickSlots, AGridStackMovesIntoAnEmptySlot) {
  stock();
  open();
  drag(cell(1, 1), {quick(1).x - 30, quick(1).y + 30});
  const st::obj_global_controll& g = *rec();
  EXPECT_EQ(g.invset[1], 0);
  EXPECT_EQ(g.invsettype[1], st::type_potion);
  EXPECT_EQ(g.invsetcol[1], 4);
  EXPECT_EQ(g.invsetspr[1], st::sheet_zeliy);
  EXPECT_EQ(g.inv[1][1], -1);
  // A move leaves type 0 in the cell, where throwing away leaves -1.
  EXPECT_EQ(g.invtype[1][1], 0);
  EXPECT_EQ(g.invcol[1][1], 0);
  ASSERT_NE(icon_at(quick(1)), nullptr);
  EXPECT_EQ(icon_at(quick(1))->col, 4);
  EXPECT_EQ(icon_at(quick(1))->i, 1);
  EXPECT_EQ(icon_at(cell(1, 1)), nullptr);
  EXPECT_EQ(potions(), 9);
}

TEST_F(QuickSlots, AGridStackOnAFullSlotChangesPlacesWithIt) {
  stock();
  // Replaces the stocked potion in this cell but keeps its count of 2, so the total is still 9.
  put_cell(1, 2, st::type_potion, 9, st::sheet_zeliy, 2);  // the same potion as quick slot 2
  open();
  drag(cell(1, 2), quick(2));
  const st::obj_global_controll& g = *rec();
  EXPECT_EQ(g.invset[2], 9);
  // The stacks trade places, 2 for 3; merged they would give 5 in the slot and an empty cell.
  EXPECT_EQ(g.invsetcol[2], 2) << "equal potions are not merged";
  EXPECT_EQ(g.inv[1][2], 9);
  EXPECT_EQ(g.invcol[1][2], 3);
  EXPECT_EQ(g.invtype[1][2], st::type_potion);
  ASSERT_NE(icon_at(quick(2)), nullptr);
  ASSERT_NE(icon_at(cell(1, 2)), nullptr);
  EXPECT_EQ(icon_at(quick(2))->col, 2);
  EXPECT_EQ(icon_at(cell(1, 2))->col, 3);
  EXPECT_EQ(icon_at(cell(1, 2))->type, st::type_potion);
  EXPECT_EQ(icons().size(), 3u) << "one icon for each stack";
  EXPECT_EQ(potions(), 9);
}

TEST_F(QuickSlots, CountsComeFromTheRecordWhenPotionsArriveMidDrag) {
  stock();
  open();
  // A pick-up stacks onto the held grid stack and onto the quick slot while
  // their icons are up in the air.
  h.press(cell(1, 2).x, cell(1, 2).y);
  h.step();
  h.hold(quick(2).x, quick(2).y);
  h.step(2);
  // The record now says 3 in the cell and 5 in the slot, while the icons were picked up with 2 and
  // 3. The swap must use the record's numbers, or the three new potions would be lost.
  rec()->invcol[1][2] += 1;
  rec()->invsetcol[2] += 2;
  h.release(quick(2).x, quick(2).y);
  h.step();
  EXPECT_EQ(rec()->invsetcol[2], 3);
  EXPECT_EQ(rec()->invcol[1][2], 5);
  EXPECT_EQ(icon_at(quick(2))->col, 3);
  EXPECT_EQ(icon_at(cell(1, 2))->col, 5);
  // And a quick-slot stack taken back to the grid while one more came in.
  h.press(quick(2).x, quick(2).y);
  h.step();
  h.hold(cell(2, 2).x, cell(2, 2).y);
  h.step(2);
  // The held stack of 3 becomes 4 in mid-air and lands in [1][3], the first empty cell, not under
  // the drop.
  rec()->invsetcol[2] += 1;
  h.release(cell(2, 2).x, cell(2, 2).y);
  h.step();
  EXPECT_EQ(rec()->inv[1][3], 6);
  EXPECT_EQ(rec()->invcol[1][3], 4);
  // The 9 stocked potions plus the 1, 2 and 1 that arrived during the drags make 13.
  EXPECT_EQ(potions(), 4 + 5 + 4);
}

TEST_F(QuickSlots, ASlotStackGoesToTheFirstEmptyCellNeverOntoItsLikes) {
  stock();
  put_cell(1, 3, st::type_potion, 9, st::sheet_zeliy, 1);  // the same potion lies there
  open();
  tap({322, 441});  // page 2: the cell taken lies on page 1
  drag(quick(2), cell(3, 1));
  const st::obj_global_controll& g = *rec();
  // Row 1 is full, so the stack lands in [2][1]. It neither joins the single potion of its kind in
  // [1][3] nor stays on the page it was dropped on.
  EXPECT_EQ(g.inv[2][1], 9);
  EXPECT_EQ(g.invcol[2][1], 3);
  EXPECT_EQ(g.invtype[2][1], st::type_potion);
  EXPECT_EQ(g.invcol[1][3], 1);
  EXPECT_EQ(g.invset[2], -1);
  EXPECT_EQ(g.invsettype[2], 0);
  EXPECT_EQ(g.invsetcol[2], 0);
  EXPECT_EQ(icons().size(), 0u) << "row 2 is not on this page";
}

// With no free cell the stack keeps its slot and its count, and the icon returns to its home.
TEST_F(QuickSlots, AFullGridSendsTheSlotStackBack) {
  fill_grid();
  put_quick(1, 9, st::sheet_zeliy, 3);
  open();
  drag(quick(1), cell(2, 2));
  EXPECT_EQ(rec()->invset[1], 9);
  EXPECT_EQ(rec()->invsetcol[1], 3);
  EXPECT_EQ(icon_at(quick(1))->x, icon_at(quick(1))->xstart);
}

TEST_F(QuickSlots, SlotToSlotAndNowhereGoBack) {
  stock();
  put_quick(3, 1, st::sheet_zeliy, 1);
  open();
  // Slot 1 is empty and slot 2 is full, so neither a move nor a swap happens between quick slots;
  // stacks leave them for the grid or the bin.
  drag(quick(2), quick(1));
  drag(quick(3), quick(2));
  drag(cell(1, 1), {420, 160});
  EXPECT_EQ(rec()->invset[1], -1);
  EXPECT_EQ(rec()->invset[2], 9);
  EXPECT_EQ(rec()->invset[3], 1);
  EXPECT_EQ(rec()->inv[1][1], 0);
  for (obj_inv* icon : icons()) EXPECT_EQ(icon->x, icon->xstart);
}

TEST_F(QuickSlots, TheBinTakesTheWholeStackFromEitherPlace) {
  stock();
  open();
  drag(quick(2), trash());
  // A thrown-away slot stack leaves type 0, but a grid cell leaves -1, as the checks below show.
  EXPECT_EQ(rec()->invset[2], -1);
  EXPECT_EQ(rec()->invsettype[2], 0);
  EXPECT_EQ(rec()->invsetcol[2], 0);
  drag(cell(1, 1), trash());
  EXPECT_EQ(rec()->inv[1][1], -1);
  EXPECT_EQ(rec()->invtype[1][1], -1);
  EXPECT_EQ(rec()->invcol[1][1], 0);
  // Only the stack of 2 in [1][2] is left of the nine.
  EXPECT_EQ(potions(), 2);
}

TEST_F(QuickSlots, TheTooltipNamesThePotionBuffsOnTwoLines) {
  put_cell(1, 1, st::type_potion, 3, st::sheet_zeliy, 1);
  put_cell(1, 2, st::type_potion, 7, st::sheet_zeliy, 1);
  open();
  struct Tip {
    int column;
    const char* name;
    const char* description;
    // Offsets in pixels from the cell's centre; the two-line description starts 3 px higher than
    // the one-line one.
    double description_dy, sep;
  };
  const Tip tips[] = {{1, "Potion stone skin", "Durability +50%#One battle", -108, 16},
                      {2, "Health potion (M)", "Restores 40% health.", -105, -1}};
  for (const Tip& t : tips) {
    SCOPED_TRACE(t.name);
    const Point c = cell(1, t.column);
    h.press(c.x, c.y);
    h.step(3);
    // Cleared after the tooltip has had three steps to come up, so the log holds one frame; more
    // frames would multiply the counts below.
    plat::draw_log_clear();
    h.step();
    int names = 0, descriptions = 0;
    for (const plat::DrawCall& d : plat::draw_log()) {
      if (d.type != plat::DrawKind::text) continue;
      // Texts are logged in room coordinates, so the view's corner is taken off as well as the
      // cell's position.
      const double dy = d.y - (plat::view(0).y + c.y);
      if (d.text == t.name) {
        ++names;
        // The text is drawn twice, 2 px apart in height, which is why either offset is accepted
        // and two copies are expected.
        EXPECT_TRUE(dy == -130 || dy == -128) << dy;
      }
      if (d.text == t.description) {
        ++descriptions;
        EXPECT_TRUE(dy == t.description_dy || dy == t.description_dy + 2) << dy;
      }
    }
    EXPECT_EQ(names, 2) << "on its light under-copy";
    EXPECT_EQ(descriptions, 2);
    // Let go before the next round, so that the second press starts with nothing held.
    h.release(c.x, c.y);
    h.step();
  }
}

}  // namespace
