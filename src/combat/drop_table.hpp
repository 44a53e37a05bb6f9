// What a dying enemy leaves: its key, or one roll down the enemy drop table
// (first hit wins), or nothing.
#pragma once

namespace combat {

// The loot pick-ups a fight can leave.
enum class Pickup {
  none,
  craft,    // obj_craft_find
  zeliy,    // obj_zeliy_find
  ring,     // obj_ring_find
  weapon,   // obj_weapon_find
  perchat,  // obj_perchat_find
  ojerel,   // obj_ojerel_find
  shlem,    // obj_shlem_find
  armor,    // obj_armor_find
  coin,     // obj_coin_find
  key,      // obj_key_find
};

struct DropRow {
  int one_in;  // chance 1 in this
  Pickup pickup;
};

// clang-format off
inline constexpr DropRow enemy_drop_table[] = {
    {16, Pickup::craft},
    {16, Pickup::zeliy},
    {51, Pickup::ring},
    {51, Pickup::weapon},
    {51, Pickup::perchat},
    {51, Pickup::ojerel},
    {51, Pickup::shlem},
    {51, Pickup::armor},
    {11, Pickup::coin},
};
// clang-format on

// One fresh roll a row, in order; the first that hits is the drop.
Pickup roll_enemy_drop();

// A key carrier drops its key and nothing else; one robbed of its loot
// drops nothing; any other enemy rolls the table.
Pickup enemy_loot(double key, double item);

const char* pickup_kind_name(Pickup p);

}  // namespace combat
