// The equipment bonus table and its operations: the rows as the design
// counts and describes them, and wearing and taking off any row leaving the
// record exactly as it was.
#include "inventory/equipment_bonus.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "platform/runtime.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"
#include "support/equipment_sheets.hpp"
#include "support/harness.hpp"

namespace {

using inventory::bonus_apply;
using inventory::bonus_remove;
using inventory::bonus_row;
using inventory::bonus_rows;
using inventory::BonusRow;
using state::obj_global_controll;
using namespace state;

int type_of_sheet(int sheet) { return sheet_item_type(sheet); }

int deltas_in(const BonusRow& r) {
  int n = 0;
  for (int d : r.delta) n += d != 0;
  return n;
}

TEST(BonusTable, HoldsTheRowsOfEverySheetInIdOrder) {
  // Ids are gathered in table order, so comparing the lists checks their order as well as their
  // presence.
  std::map<int, std::vector<int>> found;
  for (const BonusRow& r : bonus_rows()) found[r.sheet].push_back(r.id);
  for (const test::EquipmentSheet& s : test::equipment_sheets()) {
    SCOPED_TRACE(sheet_name(s.sheet));
    // Indexing makes an empty list for a sheet that has no rows, which then fails against the ids
    // expected. Erasing each sheet once compared leaves only unexpected ones for the check after
    // the loop.
    EXPECT_EQ(found[s.sheet], s.ids);
    found.erase(s.sheet);
  }
  EXPECT_TRUE(found.empty()) << "a row on a sheet of no equipment kind";
  EXPECT_EQ(bonus_rows().size(), 277u);

  std::map<int, size_t> per_kind;
  for (const BonusRow& r : bonus_rows()) ++per_kind[type_of_sheet(r.sheet)];
  EXPECT_EQ(per_kind, test::equipment_per_kind());
}

// One pass checks each row's limits and collects the exceptions; these are compared with fixed
// lists after the loop, which must change along with the table.
TEST(BonusTable, RowsHoldWhatTheDesignSaysOfThem) {
  std::map<int, int> coded;  // rows with a code, by kind
  std::map<int, std::set<int>> codes;
  std::vector<std::pair<int, int>> penalties, code_only;
  int stun_weapons = 0;
  for (const BonusRow& r : bonus_rows()) {
    SCOPED_TRACE(std::string(sheet_name(r.sheet)) + " " + std::to_string(r.id));
    const int type = type_of_sheet(r.sheet);
    const int atk = r.delta[inventory::f_atk], brn = r.delta[inventory::f_brn];
    EXPECT_LE(deltas_in(r), 3);
    EXPECT_FALSE(r.delta[inventory::f_enp] != 0 && r.delta[inventory::f_inp] != 0);
    switch (type) {
      case type_weapon:
        EXPECT_TRUE(atk >= 10 && atk <= 50);
        EXPECT_EQ(brn, 0);
        break;
      case type_helmet:
        EXPECT_TRUE(brn >= 10 && brn <= 40);
        break;
      case type_armor:
        EXPECT_TRUE(brn >= 10 && brn <= 45);
        break;
      case type_gloves:
        // Row 16 of sheet_perchat is the one row of gloves outside the 5 to 30 range, and its brn
        // must be exactly 0.
        EXPECT_TRUE(r.sheet == sheet_perchat && r.id == 16 ? brn == 0 : brn >= 5 && brn <= 30);
        break;
      default:  // rings and amulets
        EXPECT_EQ(atk, 0);
        EXPECT_EQ(brn, 0);
    }
    if (type != type_weapon) {
      EXPECT_EQ(atk, 0);
    }
    // Only agp may be lowered, and by 3 at most. With no other negative field allowed, a valid row
    // enters the penalties once at most.
    for (int f = 0; f < inventory::bonus_field_count; ++f)
      if (r.delta[f] < 0) {
        EXPECT_EQ(f, inventory::f_agp);
        EXPECT_TRUE(r.delta[f] >= -3);
        penalties.push_back({r.sheet, r.id});
      }
    // Code 0 means the row has none. Such a row must move at least one field, or wearing it would
    // do nothing.
    if (r.code != 0) {
      EXPECT_TRUE(r.code >= 1 && r.code <= 30);
      ++coded[type];
      codes[type].insert(r.code);
      if (deltas_in(r) == 0) code_only.push_back({r.sheet, r.id});
      if (type == type_weapon && r.code == 4) ++stun_weapons;
    } else {
      EXPECT_GT(deltas_in(r), 0) << "a row with neither delta nor code";
    }
  }
  // Vectors compare element by element, so these pairs must stand in table order.
  const std::vector<std::pair<int, int>> expected_penalties = {
      {sheet_weapon, 14},  {sheet_weapon, 15},  {sheet_weapon, 25},
      {sheet_weapon, 26},  {sheet_weapon, 28},  {sheet_weapon2, 6},
      {sheet_weapon2, 20}, {sheet_weapon2, 21}, {sheet_armor2, 17}};
  EXPECT_EQ(penalties, expected_penalties);
  const std::vector<std::pair<int, int>> expected_code_only = {
      {sheet_ojerel, 12}, {sheet_ojerel, 13}, {sheet_ring, 9}, {sheet_ring, 11}, {sheet_ring, 18}};
  EXPECT_EQ(code_only, expected_code_only);

  const std::map<int, int> expected_coded = {{type_weapon, 29}, {type_helmet, 12},
                                             {type_gloves, 13}, {type_amulet, 15},
                                             {type_armor, 9},   {type_ring, 12}};
  EXPECT_EQ(coded, expected_coded);
  EXPECT_EQ(stun_weapons, 13);
  const std::map<int, std::set<int>> expected_codes = {
      {type_weapon, {1, 3, 4, 6, 7, 8, 12, 25, 30}},
      {type_helmet, {13, 14, 17, 26, 29}},
      {type_gloves, {6, 7, 8, 13, 14, 15, 17, 24, 29}},
      {type_amulet, {1, 8, 12, 13, 14, 15, 16, 17, 23, 25}},
      {type_armor, {6, 10, 13, 14, 24, 26}},
      {type_ring, {1, 7, 13, 15, 17, 26, 27}}};
  EXPECT_EQ(codes, expected_codes);
}

// A record with a hero of his own: base stats, other contributions to atk
// and brn, something worn in every slot already, health and mana below
// their maxima.
class Bonus : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::room_add({"r", plat::view_width, plat::view_height, {}});
    plat::runtime_start();
    g = state::create_record();
    reset_hero();
  }
  // The maxima agree with the stats: maxhp is (en 9 + enp 3) * 10 = 120 and maxmana is (in 11 +
  // inp 1) * 10 = 120. Taking a row off works the maximum out afresh, so a start that disagreed
  // would not come back to its snapshot.
  void reset_hero() {
    g->at = 7, g->df = 6, g->en = 9, g->in = 11, g->ag = 5, g->re = 4;
    g->atp = 2, g->dfp = 1, g->enp = 3, g->inp = 1, g->agp = -1, g->rep = 2;
    g->atk = 30, g->brn = 20;
    g->maxhp = 120, g->maxmana = 120;
    g->hp = 55, g->mana = 44;
    for (int k = 1; k <= 6; ++k) g->spec[k] = 0;
  }

  struct Snapshot {
    std::vector<double> v;
    bool operator==(const Snapshot&) const = default;
  };
  // Tests index v by BonusField, so the bonus fields must come first and in that enum's order.
  // spec[6] must stay last, because the test of a code-only row sets the final value back.
  Snapshot snap() const {
    Snapshot s;
    for (double d : {g->atk, g->brn, g->atp, g->dfp, g->enp, g->inp, g->agp, g->rep, g->maxhp,
                     g->maxmana, g->hp, g->mana, g->at, g->df, g->en, g->in, g->ag, g->re})
      s.v.push_back(d);
    for (int k = 1; k <= 6; ++k) s.v.push_back(g->spec[k]);
    return s;
  }

  test::Harness h{3};
  obj_global_controll* g = nullptr;
};

TEST_F(Bonus, WearingAndTakingOffEveryRowRestoresTheRecord) {
  for (const BonusRow& r : bonus_rows()) {
    SCOPED_TRACE(std::string(sheet_name(r.sheet)) + " " + std::to_string(r.id));
    const int type = type_of_sheet(r.sheet);
    const int slot = equipment_slot_of(type);
    const Snapshot before = snap();
    bonus_apply(*g, type, r.sheet, r.id);
    for (int f = 0; f < inventory::bonus_field_count; ++f)
      EXPECT_EQ(g->*inventory::bonus_field(static_cast<inventory::BonusField>(f)),
                before.v[f] + r.delta[f]);
    if (r.code != 0) {
      EXPECT_EQ(g->spec[slot], r.code);
    }
    EXPECT_EQ(g->hp, 55) << "wearing refills nothing";
    EXPECT_EQ(g->mana, 44);
    bonus_remove(*g, type, r.sheet, r.id);
    // The snapshot also covers the maxima, the base stats and the six spec codes, so a code left
    // behind in the slot fails here.
    EXPECT_EQ(snap(), before);
  }
}

TEST_F(Bonus, MaximaFollowOnlyTheStatTheRowMoves) {
  // An intellect amulet: inp and maxmana together; maxhp left as it stood.
  g->maxhp = 77;
  // maxhp was set to 77, while en and enp would give 120, so a needless recalculation would show.
  // inp goes from 1 to 5 and maxmana from 120 to 160.
  bonus_apply(*g, type_amulet, sheet_ojerel2, 3);
  EXPECT_EQ(g->inp, 5);
  EXPECT_EQ(g->maxmana, (11 + 5) * 10);
  EXPECT_EQ(g->maxhp, 77);
  EXPECT_EQ(g->spec[slot_amulet], 8);
  bonus_remove(*g, type_amulet, sheet_ojerel2, 3);
  EXPECT_EQ(g->maxmana, 120);

  // Taking off a wand worn from the start lowers intellect and mana's cap.
  g->inp = 1 + 3;
  g->maxmana = (11 + 4) * 10;
  // No bonus_apply came first: removal subtracts the row from whatever the record holds, here inp
  // 4 - 3 = 1, and maxmana falls from 150 to 120.
  bonus_remove(*g, type_weapon, sheet_weapon, 8);
  EXPECT_EQ(g->inp, 1);
  EXPECT_EQ(g->maxmana, 120);

  // An energy ring taken off at full health: the cap falls, health waits
  // for the dungeon's clamp; worn again, the cap rises and health stays.
  g->enp = 3 + 5;
  g->maxhp = (9 + 8) * 10;
  g->hp = g->maxhp;
  bonus_remove(*g, type_ring, sheet_ring, 12);
  EXPECT_EQ(g->maxhp, 120);
  EXPECT_EQ(g->hp, 170);
  // Removal has left hp at 170 over a cap of 120. The clamp brings it down to 120, and wearing the
  // ring again must leave it there although the cap returns to 170.
  state::clamp_health(*g);
  bonus_apply(*g, type_ring, sheet_ring, 12);
  EXPECT_EQ(g->maxhp, 170);
  EXPECT_EQ(g->hp, 120);
}

TEST_F(Bonus, SwapChangesEachFieldByTheDifferenceOfTheRows) {
  // spec_before is put into the slot by hand, and spec_after is expected once A is off and B is
  // on. In "code for none" 7 becomes 0, as taking off a coded row clears the slot and B writes
  // nothing; with no code on either side the 5 stays.
  struct SwapCase {
    const char* what;
    int type, a_sheet, a_id, b_sheet, b_id;
    double spec_before, spec_after;
  };
  const SwapCase cases[] = {
      {"code for code", type_weapon, sheet_weapon, 2, sheet_weapon2, 4, 7, 3},
      {"code for none", type_weapon, sheet_weapon, 2, sheet_weapon, 1, 7, 0},
      {"none for code", type_helmet, sheet_shlem, 0, sheet_shlem, 12, 0, 29},
      {"neither: spec untouched", type_ring, sheet_ring, 0, sheet_ring, 1, 5, 5},
      {"tier 2 out, tier 1 in", type_armor, sheet_armor2, 3, sheet_armor, 3, 0, 0},
  };
  for (const SwapCase& c : cases) {
    SCOPED_TRACE(c.what);
    reset_hero();
    const int slot = equipment_slot_of(c.type);
    bonus_apply(*g, c.type, c.a_sheet, c.a_id);
    g->spec[slot] = c.spec_before;  // as loaded, whatever A wrote
    const Snapshot worn_a = snap();
    // The displaced removal runs first, then the incoming item's apply.
    bonus_remove(*g, c.type, c.a_sheet, c.a_id);
    // The other way round, removing a coded item could wipe the code that the new one had just
    // written.
    bonus_apply(*g, c.type, c.b_sheet, c.b_id);
    const BonusRow* a = bonus_row(c.type, c.a_sheet, c.a_id);
    const BonusRow* b = bonus_row(c.type, c.b_sheet, c.b_id);
    // bonus_row gives null for a key without a row, so this must stand before the deltas are read.
    ASSERT_TRUE(a && b);
    for (int f = 0; f < inventory::bonus_field_count; ++f)
      EXPECT_EQ(worn_a.v[f] - a->delta[f] + b->delta[f],
                g->*inventory::bonus_field(static_cast<inventory::BonusField>(f)));
    EXPECT_EQ(g->spec[slot], c.spec_after);
    // And back again.
    bonus_remove(*g, c.type, c.b_sheet, c.b_id);
    bonus_apply(*g, c.type, c.a_sheet, c.a_id);
    // spec is left out of this comparison: its value under A was set by hand, while bonus_apply
    // writes the row's own code.
    for (int f = 0; f < inventory::bonus_field_count; ++f) EXPECT_EQ(snap().v[f], worn_a.v[f]);
  }
  // Displacing the tier-2 armor takes back its own row only.
  reset_hero();
  bonus_apply(*g, type_armor, sheet_armor2, 3);
  bonus_remove(*g, type_armor, sheet_armor2, 3);
  // These are reset_hero's values, so nothing of the tier-1 armor with the same id 3 has been
  // taken off as well.
  EXPECT_EQ(g->brn, 20);
  EXPECT_EQ(g->dfp, 1);
  EXPECT_EQ(g->agp, -1);
}

TEST_F(Bonus, AnAgilityPenaltyIsGivenBackOnRemoval) {
  // The row's deltas are agp -2, atp 8 and atk 40: agp goes from -1 to -3, atp from 2 to 10 and
  // atk from 30 to 70.
  bonus_apply(*g, type_weapon, sheet_weapon2, 20);
  EXPECT_EQ(g->agp, -3);
  EXPECT_EQ(g->atp, 10);
  EXPECT_EQ(g->atk, 70);
  bonus_remove(*g, type_weapon, sheet_weapon2, 20);
  EXPECT_EQ(g->agp, -1);
}

TEST_F(Bonus, ACodeOnlyRowChangesItsSlotsSpecAlone) {
  const Snapshot before = snap();
  bonus_apply(*g, type_ring, sheet_ring, 18);
  Snapshot after = snap();
  EXPECT_EQ(g->spec[slot_ring], 1);
  // Setting the one changed value back to the 0 it had lets a single comparison prove that nothing
  // else moved.
  after.v[after.v.size() - 1] = 0;  // spec[6] is the last value
  EXPECT_EQ(after, before);
}

TEST_F(Bonus, AKeyWithoutARowChangesNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct NoRow {
    const char* what;
    // The key parts are doubles, so a fraction or a NaN can reach the lookup. Converting a NaN to
    // int is undefined in C++, so it has to be ruled out before any such conversion.
    double type, sheet, id;
  };
  const NoRow cases[] = {
      {"even crafted weapon", type_weapon, sheet_weapon_craft, 2},
      {"id past the sheet", type_weapon, sheet_weapon, 30},
      {"tier-2 id past its rows", type_ring, sheet_ring2, 16},
      {"another kind's sheet", type_weapon, sheet_armor, 3},
      {"a potion sheet", type_weapon, sheet_zeliy, 0},
      {"fractional id", type_helmet, sheet_shlem, 2.5},
      {"negative id", type_helmet, sheet_shlem, -1},
      {"unknown sheet code", type_armor, 99, 1},
      {"no sheet", type_armor, sheet_none, 1},
      {"potion type", type_potion, sheet_weapon, 1},
      {"ingredient type", type_ingredient, sheet_craft, 1},
      {"type from a damaged file", 2.5, sheet_weapon, 1},
      {"not a number", type_weapon, sheet_weapon, nan},
  };
  // A code already in the weapon slot lets the snapshots show a removal that clears spec without
  // having found a row.
  g->spec[slot_weapon] = 4;
  for (const NoRow& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(bonus_row(c.type, c.sheet, c.id), nullptr);
    const Snapshot before = snap();
    bonus_apply(*g, c.type, c.sheet, c.id);
    EXPECT_EQ(snap(), before);
    bonus_remove(*g, c.type, c.sheet, c.id);
    EXPECT_EQ(snap(), before);
  }
}

}  // namespace
