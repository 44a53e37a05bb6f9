// Item icons: the press that selects, the drag threshold, and the release
// rules of the equipment and ingredient icons (equip, swap, take off, throw
// away, go back), with the record and the hero's attributes after each.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "inventory/equipment_bonus.hpp"
#include "inventory_fixture.hpp"
#include "platform/assets.hpp"
#include "platform/sound.hpp"

using inventory_test::InventoryTest;
using namespace inventory;
namespace st = state;

namespace {

// What the record holds, to compare before and after a drop.
struct Held {
  // One flat list for the whole record: 30 cells of four numbers, then 6 slots of four, then 10
  // attributes, 154 in all. Cell [r][m] starts at 4 * (3 * (r - 1) + m - 1), so a mismatch at
  // index 8 is the item of cell [1][3].
  std::vector<double> v;
  // Compares the vectors element by element, which is what lets EXPECT_EQ and EXPECT_NE take two
  // records.
  bool operator==(const Held&) const = default;
};
// Copies the numbers out, so a later change to the record does not reach the copy. The quick
// slots, hp and mana are not in it: equal results say nothing about those.
Held held_by(const st::obj_global_controll& g) {
  Held out;
  for (int r = 1; r <= 10; ++r)
    for (int m = 1; m <= 3; ++m)
      out.v.insert(out.v.end(), {g.inv[r][m], g.invtype[r][m], g.invcol[r][m], g.invspr[r][m]});
  for (int k = 1; k <= 6; ++k)
    out.v.insert(out.v.end(), {g.invekip[k], g.invetype[k], g.invespr[k], g.spec[k]});
  // The hero's totals go in beside the cells, so a drop that is refused but has already taken a
  // bonus off still shows as a difference.
  out.v.insert(out.v.end(),
               {g.atk, g.brn, g.atp, g.dfp, g.enp, g.inp, g.agp, g.rep, g.maxhp, g.maxmana});
  return out;
}

// Every test here builds its record first and opens the screen afterwards, so that the icons come
// up for what was put in.
class ItemIcons : public InventoryTest {
 protected:
  // A sword in the grid, a second sword on page 2, a worn helmet, a potion
  // and an ingredient stack in the grid.
  void stock() {
    put_cell(1, 1, st::type_weapon, 14, st::sheet_weapon);  // atk 20, atp 1, agp -2, stun
    put_cell(1, 2, st::type_ingredient, 5, st::sheet_craft, 6);
    // A page shows two rows, so row 3 heads page 2. This sword gets no icon on page 1 and is
    // missing from the icon lists that the tests expect there.
    put_cell(3, 1, st::type_weapon, 2, st::sheet_weapon2);            // on page 2
    put_worn(st::slot_helmet, st::type_helmet, 13, st::sheet_shlem);  // brn 25, dfp 3, code 17
    // Placing a worn item by hand adds no bonuses. Without this call brn would start at 0 and not
    // 25, and taking the helmet off would have nothing to give back.
    bonus_apply(*rec(), st::type_helmet, st::sheet_shlem, 13);
  }
  int sound_plays(const char* name) const { return test::sound_plays(name); }
};

// A tap is a press and a release on the same spot, so the icon never lifts and no drop rule may
// touch the record.
TEST_F(ItemIcons, APressSelectsWithOneScrollSoundAndATapChangesNothing) {
  stock();
  open();
  const Held before = held_by(*rec());
  // Cleared after the screen is open, so only sounds made by the taps are counted.
  plat::sound_log_clear();
  tap(cell(1, 1));
  obj_inv* sword = icon_at(cell(1, 1));
  ASSERT_NE(sword, nullptr);
  EXPECT_EQ(sword->select, 1);
  EXPECT_EQ(sword->step, 0);
  EXPECT_EQ(sound_plays("snd_svitok"), 1);
  tap(cell(1, 1));
  EXPECT_EQ(sound_plays("snd_svitok"), 1) << "pressed again: already selected";
  tap(slot(st::slot_helmet));
  // The count is a running total: one for the sword, one for the helmet, none for the repeated
  // tap. Selecting one icon deselects the other.
  EXPECT_EQ(sound_plays("snd_svitok"), 2);
  EXPECT_EQ(sword->select, 0);
  EXPECT_EQ(icon_at(slot(st::slot_helmet))->select, 1);
  EXPECT_EQ(held_by(*rec()), before);
  EXPECT_EQ(screen()->drop, 0);
}

// An icon's box reaches 40 px from its centre and the threshold adds 5: a pointer 45 px away
// leaves it in place, and 46 px lifts it.
TEST_F(ItemIcons, ItLiftsOnlyOnceThePointerIsMoreThanFivePixelsOutOfItsBox) {
  stock();
  open();
  obj_inv* sword = icon_at(cell(1, 1));
  const double home_x = sword->x;
  h.press(cell(1, 1).x, cell(1, 1).y);
  h.step();
  // The step field runs 0 at rest, 1 pressed, 2 following the pointer.
  EXPECT_EQ(sword->step, 1);
  // The screen knows the kind of the held item from the press on, before the icon lifts; 0 means
  // that nothing is held.
  EXPECT_EQ(screen()->drop, st::type_weapon);
  EXPECT_EQ(sword->depth, -400000);
  h.hold(cell(1, 1).x + 40 + 5, cell(1, 1).y);  // 5 px beyond its box
  h.step();
  EXPECT_EQ(sword->step, 1);
  EXPECT_EQ(sword->x, home_x);
  h.hold(cell(1, 1).x + 40 + 6, cell(1, 1).y);
  h.step();
  EXPECT_EQ(sword->step, 2);
  // Once lifted, the icon's centre jumps to the pointer, the full 46 px and not just the part
  // beyond the threshold.
  EXPECT_EQ(sword->x, home_x + 46);
  // Let go outside the icon before the drag began? Here it follows, so the
  // release lands on it and it goes home.
  h.release(cell(1, 1).x + 46, cell(1, 1).y);
  h.step();
  EXPECT_EQ(sword->x, home_x);
  EXPECT_EQ(sword->step, 0);
  EXPECT_EQ(sword->depth, -300000);
}

// At 43 px the pointer is outside the 40 px box but short of the 45 px needed to lift, so the
// release neither counts for the icon nor finds it lifted.
TEST_F(ItemIcons, AReleaseBesideAnUnliftedIconLeavesItPressed) {
  stock();
  open();
  obj_inv* sword = icon_at(cell(1, 1));
  h.press(cell(1, 1).x, cell(1, 1).y);
  h.step();
  h.release(cell(1, 1).x + 43, cell(1, 1).y);  // outside its box, within the threshold
  h.step();
  EXPECT_EQ(sword->step, 1) << "the release was not over it";
  // Later it follows the pointer, and its rules run at the next release over it.
  h.press(slot(st::slot_weapon).x, slot(st::slot_weapon).y);
  // The weapon slot is empty, so this press selects no other icon. The sword, still at step 1,
  // finds the pointer far outside its box and lifts.
  h.step(2);
  EXPECT_EQ(sword->step, 2);
  h.release(slot(st::slot_weapon).x, slot(st::slot_weapon).y);
  h.step();
  EXPECT_EQ(rec()->invekip[st::slot_weapon], 14);
}

// One drag on a freshly stocked page 1, with the record and the icons it must leave behind.
struct DropCase {
  const char* what;
  Point from;
  Point to;
  std::function<void(st::obj_global_controll&)> expect;  // the record afterwards
  // A worn icon carries its slot number in i and 0 in j: "4@2,0" is the helmet (type 4) in slot 2,
  // and "2@1,1" the weapon (type 2) in the grid's first cell.
  std::vector<std::string> icons_after;                  // "type@i,j", sorted
};

// Each row is independent of the others. The drops 30 px off a slot's centre show that the icon
// need not be let go exactly in the middle.
TEST_F(ItemIcons, ReleaseRules) {
  const Point weapon_slot = inventory::slot_centres[st::slot_weapon];
  const Point helmet_slot = inventory::slot_centres[st::slot_helmet];
  const Point ring_slot = inventory::slot_centres[st::slot_ring];
  const Point c11 = cell_centre(1, 1, 1), c12 = cell_centre(1, 2, 1), c22 = cell_centre(2, 2, 1);
  // The second point lies on no cell, slot or bin, so a drop there must send the icon home.
  const Point bin{428, 662}, nowhere{420, 160};
  const DropCase cases[] = {
      {"grid weapon onto the empty weapon slot: worn",
       c11,
       {weapon_slot.x - 30, weapon_slot.y + 30},
       [](st::obj_global_controll& g) {
         EXPECT_EQ(g.invekip[1], 14);
         EXPECT_EQ(g.invetype[1], st::type_weapon);
         EXPECT_EQ(g.invespr[1], st::sheet_weapon);
         EXPECT_EQ(g.inv[1][1], -1);
         EXPECT_EQ(g.invtype[1][1], 0) << "a move leaves type 0";
         EXPECT_EQ(g.invspr[1][1], -1) << "the weapon's empty sheet";
         EXPECT_EQ(g.atk, 20);
         EXPECT_EQ(g.atp, 1);
         EXPECT_EQ(g.agp, -2);
         EXPECT_EQ(g.spec[1], 4);
       },
       {"2@1,0", "4@2,0", "8@1,2"}},
      {"worn helmet onto the grid: first empty cell of the whole grid",
       helmet_slot,
       c22,
       [](st::obj_global_controll& g) {
         // The search goes row by row: [1][1] holds the sword and [1][2] the ingredients, so
         // [1][3] is the first free cell.
         EXPECT_EQ(g.inv[1][3], 13) << "row 1 column 3, not the cell under the drop";
         EXPECT_EQ(g.invtype[1][3], st::type_helmet);
         EXPECT_EQ(g.invspr[1][3], st::sheet_shlem);
         EXPECT_EQ(g.invekip[2], -1);
         EXPECT_EQ(g.invetype[2], 0);
         EXPECT_EQ(g.invespr[2], 0) << "the helmet's empty sheet";
         EXPECT_EQ(g.brn, 0);
         EXPECT_EQ(g.dfp, 0);
         EXPECT_EQ(g.spec[2], 0);
       },
       {"2@1,1", "4@1,3", "8@1,2"}},
      {"worn helmet into the bin: gone, its bonuses with it",
       helmet_slot,
       bin,
       [](st::obj_global_controll& g) {
         EXPECT_EQ(g.invekip[2], -1);
         EXPECT_EQ(g.invespr[2], 0);
         EXPECT_EQ(g.brn, 0);
         EXPECT_EQ(g.spec[2], 0);
         EXPECT_EQ(g.inv[1][3], -1);
       },
       {"2@1,1", "8@1,2"}},
      {"grid weapon into the bin: a discard leaves type -1",
       c11,
       bin,
       [](st::obj_global_controll& g) {
         EXPECT_EQ(g.inv[1][1], -1);
         EXPECT_EQ(g.invtype[1][1], -1);
         EXPECT_EQ(g.invspr[1][1], -1);
         EXPECT_EQ(g.atk, 0);
       },
       {"4@2,0", "8@1,2"}},
      {"ingredient into the bin: the whole stack, its sheet left",
       c12,
       bin,
       [](st::obj_global_controll& g) {
         // All 6 go at once, and the count must end at 0 along with the item. Unlike a weapon's
         // cell, this one keeps its sheet number.
         EXPECT_EQ(g.inv[1][2], -1);
         EXPECT_EQ(g.invtype[1][2], -1);
         EXPECT_EQ(g.invcol[1][2], 0);
         EXPECT_EQ(g.invspr[1][2], st::sheet_craft);
       },
       {"2@1,1", "4@2,0"}},
      {"ingredient onto a slot: back home",
       c12,
       weapon_slot,
       [](st::obj_global_controll& g) { EXPECT_EQ(g.invcol[1][2], 6); },
       {"2@1,1", "4@2,0", "8@1,2"}},
      {"weapon onto another kind's slot: back home",
       c11,
       ring_slot,
       [](st::obj_global_controll& g) { EXPECT_EQ(g.invekip[6], -1); },
       {"2@1,1", "4@2,0", "8@1,2"}},
      {"weapon onto another grid cell: no move inside the grid",
       c11,
       c22,
       [](st::obj_global_controll& g) {
         EXPECT_EQ(g.inv[1][1], 14);
         EXPECT_EQ(g.inv[2][2], -1);
       },
       {"2@1,1", "4@2,0", "8@1,2"}},
      {"worn helmet within its own slot: back to its centre",
       helmet_slot,
       {helmet_slot.x + 30, helmet_slot.y - 30},
       [](st::obj_global_controll& g) {
         EXPECT_EQ(g.invekip[2], 13);
         EXPECT_EQ(g.brn, 25);
       },
       {"2@1,1", "4@2,0", "8@1,2"}},
      {"worn helmet onto nothing: back home",
       helmet_slot,
       nowhere,
       [](st::obj_global_controll& g) { EXPECT_EQ(g.brn, 25); },
       {"2@1,1", "4@2,0", "8@1,2"}},
  };
  for (const DropCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The fixture's own SetUp ran once before the loop. Resetting the runtime and running it again
    // keeps one case's icons and bonuses out of the next.
    plat::runtime_reset();
    SetUp();
    stock();
    open();
    drag(c.from, c.to);
    c.expect(*rec());
    std::vector<std::string> places;
    for (obj_inv* icon : icons()) {
      // The casts to int keep the strings short; a double would come out as "2.000000".
      places.push_back(std::to_string(int(icon->type)) + "@" + std::to_string(int(icon->i)) + "," +
                       std::to_string(int(icon->j)));
      EXPECT_EQ(icon->x, icon->xstart) << "every icon rests on its home";
      EXPECT_EQ(icon->step, 0);
    }
    // Drops create and destroy icons, so their order is no part of the rule; sorting both sides
    // alike leaves only the places to compare.
    std::sort(places.begin(), places.end());
    EXPECT_EQ(places, c.icons_after);
    EXPECT_EQ(screen()->drop, 0);
  }
}

TEST_F(ItemIcons, SwapPutsTheWornItemWhereTheDraggedOneLay) {
  stock();
  put_cell(1, 3, st::type_helmet, 9, st::sheet_shlem2);  // brn 30, atp 3, code 29
  open();
  // The swap destroys this icon, so its id is kept and looked up later; a pointer to it would
  // dangle.
  const plat::InstanceId worn_before = icon_at(slot(st::slot_helmet))->id;
  drag(cell(1, 3), {slot(st::slot_helmet).x + 35, slot(st::slot_helmet).y - 35});
  const st::obj_global_controll& g = *rec();
  EXPECT_EQ(g.invekip[2], 9);
  EXPECT_EQ(g.invespr[2], st::sheet_shlem2);
  EXPECT_EQ(g.inv[1][3], 13);
  EXPECT_EQ(g.invtype[1][3], st::type_helmet);
  EXPECT_EQ(g.invspr[1][3], st::sheet_shlem);
  EXPECT_EQ(g.invcol[1][3], 0);
  EXPECT_EQ(g.brn, 30) << "25 off, 30 on";
  EXPECT_EQ(g.dfp, 0);
  EXPECT_EQ(g.atp, 3);
  // A plain take-off leaves 0 in this field, so the old helmet's bonuses must come off before the
  // new one's go on, or 29 would be wiped.
  EXPECT_EQ(g.spec[2], 29) << "the incoming code stays";
  EXPECT_EQ(plat::instance_get(worn_before), nullptr);
  ASSERT_NE(icon_at(slot(st::slot_helmet)), nullptr);
  EXPECT_EQ(icon_at(slot(st::slot_helmet))->item_id(), 9);
  ASSERT_NE(icon_at(cell(1, 3)), nullptr);
  EXPECT_EQ(icon_at(cell(1, 3))->item_id(), 13);
  EXPECT_EQ(icon_at(cell(1, 3))->i, 1);
  EXPECT_EQ(icon_at(cell(1, 3))->j, 3);
  // The sword, the ingredients and the two helmets; the sword on page 2 has no icon here.
  EXPECT_EQ(icons().size(), 4u);
  // And back: every field as it was before the first swap.
  drag(cell(1, 3), slot(st::slot_helmet));
  EXPECT_EQ(rec()->brn, 25);
  EXPECT_EQ(rec()->atp, 0);
  EXPECT_EQ(rec()->dfp, 3);
  EXPECT_EQ(rec()->spec[2], 17);
}

TEST_F(ItemIcons, TakingOffToAnotherPageShowsNoNewIconAndAFullGridRefuses) {
  stock();
  // Fills the free cells of pages 1 and 2 with rings and leaves the stocked ones alone, so the
  // first empty cell is [5][1].
  for (int r = 1; r <= 4; ++r)
    for (int m = 1; m <= 3; ++m)
      if (rec()->inv[r][m] == -1) put_cell(r, m, st::type_ring, 0, st::sheet_ring);
  open();
  drag(slot(st::slot_helmet), cell(2, 2));
  EXPECT_EQ(rec()->inv[5][1], 13) << "row 5, on page 3";
  EXPECT_EQ(icons().size(), 6u) << "the page shows the same six cells";
  EXPECT_EQ(rec()->brn, 0);

  // The helmet was just taken off, so it is put on again with its bonuses. The record now differs
  // from the icons on show, which is why the screen is opened anew before the next drag.
  fill_grid();
  put_worn(st::slot_helmet, st::type_helmet, 13, st::sheet_shlem);
  bonus_apply(*rec(), st::type_helmet, st::sheet_shlem, 13);
  tap({356, 144});
  open();
  const Held before = held_by(*rec());
  // With no free cell the drop must be refused before any bonus is removed; otherwise brn would
  // fall from 25 to 0 with the helmet still worn.
  drag(slot(st::slot_helmet), cell(1, 2));
  EXPECT_EQ(held_by(*rec()), before) << "nothing changes, the attributes included";
  EXPECT_EQ(icon_at(slot(st::slot_helmet))->x, icon_at(slot(st::slot_helmet))->xstart);
}

TEST_F(ItemIcons, TheBinIsJudgedByThePointerTheSlotsByTheIconsCentre) {
  stock();
  open();
  // The icon's centre stops short of the bin; the pointer is in it when let go.
  drag(cell(1, 1), {384, 662}, {398, 662});
  EXPECT_EQ(rec()->inv[1][1], -1);
  EXPECT_EQ(rec()->invtype[1][1], -1);
}

// A weapon on the armour sheet (a damaged save) has no catalogue row but a
// picture: it shows and can be thrown away, so its cell is not lost.
TEST_F(ItemIcons, AnItemOnAnotherKindsSheetShowsAndGoesInTheBin) {
  put_cell(1, 1, st::type_weapon, 3, st::sheet_armor);
  open();
  ASSERT_NE(icon_at(cell(1, 1)), nullptr);
  EXPECT_EQ(icon_at(cell(1, 1))->spr, st::sheet_armor);
  drag(cell(1, 1), {398, 662});
  EXPECT_EQ(rec()->inv[1][1], -1);
  EXPECT_EQ(icon_at(cell(1, 1)), nullptr);
}

// Wears one piece of each kind and takes it off again, then compares the whole record, so a bonus
// added but not fully removed shows up in any attribute.
TEST_F(ItemIcons, EquipThenTakeOffRestoresTheHeroForEveryKind) {
  struct Piece {
    double type, sheet, id;
    int slot;
  };
  const Piece pieces[] = {
      {st::type_weapon, st::sheet_weapon_craft, 3, st::slot_weapon},
      {st::type_helmet, st::sheet_shlem2, 22, st::slot_helmet},
      {st::type_gloves, st::sheet_perchat, 16, st::slot_gloves},
      {st::type_amulet, st::sheet_ojerel2, 13, st::slot_amulet},
      {st::type_armor, st::sheet_armor2, 17, st::slot_armor},
      {st::type_ring, st::sheet_ring, 18, st::slot_ring},
      {st::type_weapon, st::sheet_weapon_craft, 2, st::slot_weapon},  // no row: neutral
  };
  for (const Piece& p : pieces) {
    SCOPED_TRACE(p.slot);
    plat::runtime_reset();
    SetUp();
    // Row 3 is used so that the take-off, which fills the first empty cell, puts the piece
    // somewhere other than where it came from.
    put_cell(3, 2, p.type, p.id, p.sheet);
    open();
    tap({322, 441});  // page 2
    const Held before = held_by(*rec());
    drag(cell(3, 2), slot(p.slot));
    ASSERT_EQ(rec()->invekip[p.slot], p.id);
    // Null for a piece without a catalogue row, such as the last one; it can still be worn and
    // taken off.
    const BonusRow* row = bonus_row(p.type, p.sheet, p.id);
    if (row) {
      EXPECT_NE(held_by(*rec()), before);
    }
    drag(slot(p.slot), cell(4, 1));
    // The item lies in the first empty cell now, row 1; all else as before.
    st::obj_global_controll& g = *rec();
    EXPECT_EQ(g.inv[1][1], p.id);
    // Moves the piece back by hand from [1][1] to [3][2], leaving the values of an untouched empty
    // cell behind. What remains to be compared is the attributes and the slot's own fields.
    g.inv[1][1] = -1, g.invtype[1][1] = 0, g.invspr[1][1] = -1;
    g.inv[3][2] = p.id, g.invtype[3][2] = p.type, g.invspr[3][2] = p.sheet;
    // Taking off leaves the kind's own empty sheet, 0 for a helmet, while a slot that was not used
    // yet holds -1.
    g.invespr[p.slot] = -1;
    EXPECT_EQ(held_by(g), before);
  }
}

}  // namespace
