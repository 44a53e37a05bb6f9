/*
 * Rolls gloves for the pick-up by passing state::type_gloves to roll_equipment.
 */
#include "dungeon/obj_perchat_find.hpp"

#include "dungeon/loot.hpp"
#include "state/code_tables.hpp"

namespace dungeon {

void obj_perchat_find::roll() { roll_equipment(*this, state::type_gloves); }

}  // namespace dungeon
