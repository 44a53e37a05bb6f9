// The merchants' own codes and the rules a shop visit is priced by: the
// merchant kinds, the ware type codes and their sheets, and the one price
// of a visit with its two discounts.
#pragma once

#include "state/obj_global_controll.hpp"

namespace merchants {

// Merchant kind, also the frame of the merchant's picture.
constexpr int kind_potion_seller = 0, kind_equipment_seller = 1, kind_card_player = 2,
              kind_weaponsmith = 3, kind_alchemist = 4;
constexpr int kind_count = 5;
// Kinds 2..4 come at most once a level.
constexpr bool special_kind(int kind) { return kind >= kind_card_player; }

// Location map code a merchant of each kind writes on its tile.
int map_code_of(int kind);

// Ware type code: the item type code minus 1; -1 once sold.
constexpr int ware_sold = -1, ware_potion = 0, ware_gloves = 6;
constexpr int ware_slots = 3;

// The item sheet code (state::sheet_*) a ware of this type is sold on: the
// potion sheet or an equipment kind's first-tier sheet; state::sheet_none
// for a sold ware or anything else.
int ware_sheet(double ware_type);
// The item type code of a ware type, state::type_empty for none.
int ware_item_type(double ware_type);

// Prices: a visit with an unsold potion, one with an unsold piece of
// equipment (which wins when both are on offer).
struct Price {
  double base, cheaper_goods, fraud;
};
constexpr Price potion_price{5, 3, 2};
constexpr Price equipment_price{20, 15, 10};

// The one price of every ware of a visit, 0 when all are sold. The
// discount order: for i = 1..6, worn cheaper goods in equipment slot i,
// then (the thief only) Fraud in spell slot i; the first found decides and
// the two never add up.
double visit_price(const double (&types)[ware_slots + 1], const state::obj_global_controll& g);

}  // namespace merchants
