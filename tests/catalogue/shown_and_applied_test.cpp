// A tooltip shows the catalogue's text; wearing the item applies the bonus
// table's row. The two agree but for fifteen items, whose rows apply what
// is listed here.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "catalogue/item_catalogue.hpp"
#include "inventory/equipment_bonus.hpp"
#include "stat_text.hpp"
#include "state/code_tables.hpp"

using namespace catalogue;
using namespace state;

namespace {

// Deltas in the bonus table's field order, then the property code.
struct Effect {
  // The braces zero the array, so a field that nobody sets compares as no bonus.
  std::array<int, inventory::bonus_field_count> delta{};
  int code = 0;
  // Compares every delta and the code, so one wrong field is enough to make two effects differ.
  bool operator==(const Effect&) const = default;
};

std::string describe(const Effect& e) {
  // Indexed by the field number, so the names must stay in BonusField order and there must be one
  // for each field. Zero deltas are left out: 20 attack with 1 agp reads "atk 20, agp 1, code 0".
  static const char* names[] = {"atk", "brn", "atp", "dfp", "enp", "inp", "agp", "rep"};
  std::string s;
  for (int f = 0; f < inventory::bonus_field_count; ++f)
    if (e.delta[f]) s += std::string(names[f]) + " " + std::to_string(e.delta[f]) + ", ";
  return s + "code " + std::to_string(e.code);
}

// Turns the field name kept in a Label into an index for Effect::delta. An unknown name makes at()
// throw, so a mistyped table entry fails the test instead of landing in a wrong field.
inventory::BonusField field_of(const std::string& name) {
  static const std::map<std::string, inventory::BonusField> fields = {
      {"atk", inventory::f_atk}, {"brn", inventory::f_brn}, {"atp", inventory::f_atp},
      {"dfp", inventory::f_dfp}, {"enp", inventory::f_enp}, {"inp", inventory::f_inp},
      {"agp", inventory::f_agp}, {"rep", inventory::f_rep}};
  return fields.at(name);
}

// What the English stat text says wearing the item does.
Effect shown(const CatalogueRow& row) {
  Effect e;
  auto parsed = catalogue_test::parse_stats(row.stats_en);
  // EXPECT with an early return, because gtest's ASSERT macros work only in functions that return
  // void. The caller then compares a blank effect.
  EXPECT_TRUE(parsed) << row.stats_en;
  if (!parsed) return e;
  for (const auto& item : parsed->items) {
    const auto* label = catalogue_test::find_label(catalogue_test::equipment_labels(), item.label);
    EXPECT_TRUE(label) << item.label;
    // Amounts are added, so two labels that lead to the same field would sum up.
    if (label) e.delta[field_of(label->field)] += item.amount;
  }
  // Only the wording decides the code. The level suffix is parsed off and takes no part in the
  // comparison.
  if (!parsed->wording.empty()) {
    const auto* w =
        catalogue_test::find_wording(catalogue_test::equipment_wordings(), parsed->wording);
    EXPECT_TRUE(w) << parsed->wording;
    if (w) e.code = w->code;
  }
  return e;
}

// Reads the bonus table by type, sheet and id and copies the row into the form that shown()
// returns, so the two sides can be compared directly.
Effect applied(int item_type, const CatalogueRow& row) {
  Effect e;
  const inventory::BonusRow* b = inventory::bonus_row(item_type, row.sheet, row.id);
  EXPECT_TRUE(b) << "every catalogue item has a bonus row";
  if (!b) return e;
  for (int f = 0; f < inventory::bonus_field_count; ++f) e.delta[f] = b->delta[f];
  e.code = b->code;
  return e;
}

// Fields that are not listed stay 0. A field listed twice keeps its last value, unlike in shown(),
// where amounts add up.
Effect make(std::initializer_list<std::pair<inventory::BonusField, int>> deltas, int code = 0) {
  Effect e;
  for (auto [f, n] : deltas) e.delta[f] = n;
  e.code = code;
  return e;
}

}  // namespace

// A listed item has to apply exactly its entry and also differ from its text, so an entry fails
// once text and table agree. All other rows must match their text in full.
TEST(ShownAndApplied, FifteenItemsApplyOtherStatsThanTheyShowAllOthersApplyWhatTheyShow) {
  using namespace inventory;
  // The key is sheet and id without the item type, which works as long as no two kinds share a
  // sheet.
  const std::map<std::pair<int, int>, Effect> differ = {
      // Weapons: another weapon attack.
      {{sheet_weapon, 14}, make({{f_atk, 20}, {f_atp, 1}, {f_agp, -2}}, 4)},
      {{sheet_weapon, 19}, make({{f_atk, 10}, {f_agp, 1}})},
      {{sheet_weapon, 20}, make({{f_atk, 10}, {f_atp, 1}, {f_agp, 1}})},
      {{sheet_weapon2, 2}, make({{f_atk, 20}, {f_agp, 5}})},
      // Armor.
      {{sheet_armor2, 5}, make({{f_brn, 20}, {f_enp, 4}})},
      {{sheet_armor2, 10}, make({{f_brn, 35}, {f_dfp, 3}, {f_rep, 3}})},
      {{sheet_armor2, 15}, make({{f_brn, 25}, {f_inp, 2}, {f_agp, 5}})},
      {{sheet_armor2, 21}, make({{f_brn, 35}, {f_dfp, 3}, {f_enp, 3}})},
      // Amulets.
      {{sheet_ojerel, 4}, make({{f_inp, 1}})},
      {{sheet_ojerel, 6}, make({{f_inp, 2}, {f_rep, 1}})},
      {{sheet_ojerel, 17}, make({{f_inp, 4}})},
      {{sheet_ojerel2, 2}, make({{f_atp, 4}})},
      {{sheet_ojerel2, 8}, make({{f_dfp, 4}}, 12)},
      {{sheet_ojerel2, 9}, make({{f_inp, 5}}, 15)},
      // Rings.
      {{sheet_ring2, 6}, make({{f_dfp, 3}, {f_inp, 3}})},
  };
  // A map silently drops a repeated key, so this catches an item entered twice.
  EXPECT_EQ(differ.size(), 15u);
  const std::pair<int, std::span<const CatalogueRow> (*)()> kinds[] = {{type_weapon, weapon_rows},
                                                                       {type_armor, armor_rows},
                                                                       {type_helmet, helmet_rows},
                                                                       {type_amulet, amulet_rows},
                                                                       {type_ring, ring_rows}};
  size_t seen = 0, agree = 0;
  for (auto [type, rows] : kinds)
    for (const CatalogueRow& row : rows()) {
      SCOPED_TRACE(std::string(sheet_name(row.sheet)) + " " + std::to_string(row.id) + " " +
                   row.name_en);
      const Effect says = shown(row), does = applied(type, row);
      auto it = differ.find({row.sheet, row.id});
      if (it == differ.end()) {
        EXPECT_EQ(says, does) << "shows " << describe(says) << "; applies " << describe(does);
        agree += says == does;
        continue;
      }
      ++seen;
      EXPECT_EQ(does, it->second) << "applies " << describe(does);
      EXPECT_NE(says, does) << "shows " << describe(says);
    }
  // Falls short when a listed key matches no catalogue row, which the loop alone would not notice.
  EXPECT_EQ(seen, differ.size());
  // The row counts add up to 241, less the fifteen exceptions 226. A catalogue that loses or gains
  // rows fails here even if every remaining row agrees.
  EXPECT_EQ(agree, 59u + 55 + 55 + 36 + 36 - 15);
}
