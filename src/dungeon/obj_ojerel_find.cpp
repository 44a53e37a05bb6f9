/*
 * Rolls an amulet for the pick-up by passing state::type_amulet to roll_equipment.
 */
#include "dungeon/obj_ojerel_find.hpp"

#include "dungeon/loot.hpp"
#include "state/code_tables.hpp"

namespace dungeon {

void obj_ojerel_find::roll() { roll_equipment(*this, state::type_amulet); }

}  // namespace dungeon
