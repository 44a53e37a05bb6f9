// What a dying enemy leaves: its key, or one roll down the enemy drop table
// (first hit wins), or nothing.
#pragma once

namespace combat {

// The loot pick-ups: the ten kinds every source drops, and none.
enum class Loot {
  coin,        // obj_coin_find
  key,         // obj_key_find
  potion,      // obj_zeliy_find
  weapon,      // obj_weapon_find
  armor,       // obj_armor_find
  helmet,      // obj_shlem_find
  amulet,      // obj_ojerel_find
  ring,        // obj_ring_find
  gloves,      // obj_perchat_find
  ingredient,  // obj_craft_find
  none,
};

struct DropRow {
  int one_in;  // chance 1 in this
  Loot loot;
};

// clang-format off
inline constexpr DropRow enemy_drop_table[] = {
    {16, Loot::ingredient},
    {16, Loot::potion},
    {51, Loot::ring},
    {51, Loot::weapon},
    {51, Loot::gloves},
    {51, Loot::amulet},
    {51, Loot::helmet},
    {51, Loot::armor},
    {11, Loot::coin},
};
// clang-format on

// One fresh roll a row, in order; the first that hits is the drop.
Loot roll_enemy_drop();

// A key carrier drops its key and nothing else; one robbed of its loot
// drops nothing; any other enemy rolls the table.
Loot enemy_loot(double key, double item);

}  // namespace combat
