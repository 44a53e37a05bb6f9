/*
 * Turns merchant kinds and ware types into map, sheet and item codes through small tables, and
 * works out the single price of a visit from the unsold wares and the hero's discounts.
 */
#include "merchants/shop_rules.hpp"

#include "state/code_tables.hpp"

namespace merchants {

namespace {

// clang-format off
constexpr int map_codes[kind_count] = {
    state::map_seller,       // potion seller
    state::map_seller,       // equipment seller
    state::map_card_player,  // card player
    state::map_weaponsmith,  // weaponsmith
    state::map_alchemist,    // alchemist
};
// By ware type code 0..6.
constexpr int ware_sheets[ware_gloves + 1] = {
    state::sheet_zeliy,    // potion
    state::sheet_weapon,   // weapon
    state::sheet_armor,    // armor
    state::sheet_shlem,    // helmet
    state::sheet_ojerel,   // amulet
    state::sheet_ring,     // ring
    state::sheet_perchat,  // gloves
};
// clang-format on

double discounted(const Price& p, const state::obj_global_controll& g) {
  // The lowest slot decides, not the better discount: a thief with Fraud in slot 1 and cheaper
  // goods in slot 2 pays 10 for equipment, but with both in slot 1 he pays 15.
  for (int i = 1; i <= state::equipment_slot_count; ++i) {
    if (g.spec[i] == state::special_cheaper_goods) return p.cheaper_goods;
    if (state::record_int(g.char_) == state::class_thief && g.spell[i] == state::skill_fraud)
      return p.fraud;
  }
  return p.base;
}

}  // namespace

int map_code_of(int kind) { return kind >= 0 && kind < kind_count ? map_codes[kind] : 0; }

int ware_sheet(double ware_type) {
  const int t = state::whole_in(ware_type, ware_potion, ware_gloves);
  return t < 0 ? state::sheet_none : ware_sheets[t];
}

int ware_item_type(double ware_type) {
  const int t = state::whole_in(ware_type, ware_potion, ware_gloves);
  return t < 0 ? state::type_empty : t + 1;
}

double visit_price(const double (&types)[ware_slots + 1], const state::obj_global_controll& g) {
  bool potion = false, equipment = false;
  for (int k = 1; k <= ware_slots; ++k) {
    potion = potion || types[k] == ware_potion;
    equipment = equipment || types[k] > ware_potion;
  }
  // Equipment is priced second and so overrides a potion's price. A sold ware, at -1, sets neither
  // flag: types -1, 0 and 0 give the potion price.
  double price = 0;
  if (potion) price = discounted(potion_price, g);
  if (equipment) price = discounted(equipment_price, g);
  return price;
}

}  // namespace merchants
