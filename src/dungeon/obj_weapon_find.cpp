/*
 * Rolls a weapon for the pick-up by passing state::type_weapon to roll_equipment.
 */
#include "dungeon/obj_weapon_find.hpp"

#include "dungeon/loot.hpp"
#include "state/code_tables.hpp"

namespace dungeon {

void obj_weapon_find::roll() { roll_equipment(*this, state::type_weapon); }

}  // namespace dungeon
