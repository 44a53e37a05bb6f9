/*
 * Rolls a ring for the pick-up by passing state::type_ring to roll_equipment.
 */
#include "dungeon/obj_ring_find.hpp"

#include "dungeon/loot.hpp"
#include "state/code_tables.hpp"

namespace dungeon {

void obj_ring_find::roll() { roll_equipment(*this, state::type_ring); }

}  // namespace dungeon
