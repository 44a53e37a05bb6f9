/*
 * Rolls a helmet for the pick-up by passing state::type_helmet to roll_equipment.
 */
#include "dungeon/obj_shlem_find.hpp"

#include "dungeon/loot.hpp"
#include "state/code_tables.hpp"

namespace dungeon {

void obj_shlem_find::roll() { roll_equipment(*this, state::type_helmet); }

}  // namespace dungeon
