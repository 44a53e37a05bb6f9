#include "combat/drop_table.hpp"

#include "combat/combat_rules.hpp"

namespace combat {

Pickup roll_enemy_drop() {
  for (const DropRow& row : enemy_drop_table)
    if (one_in(row.one_in)) return row.pickup;
  return Pickup::none;
}

Pickup enemy_loot(double key, double item) {
  if (key != 0) return Pickup::key;
  if (item == 1) return roll_enemy_drop();
  return Pickup::none;
}

const char* pickup_kind_name(Pickup p) {
  // In the order of the Pickup values.
  static constexpr const char* names[] = {
      "",
      "obj_craft_find",
      "obj_zeliy_find",
      "obj_ring_find",
      "obj_weapon_find",
      "obj_perchat_find",
      "obj_ojerel_find",
      "obj_shlem_find",
      "obj_armor_find",
      "obj_coin_find",
      "obj_key_find",
  };
  return names[static_cast<int>(p)];
}

}  // namespace combat
