/*
 * Rolls an armor pick-up through the shared equipment roll, passing the armor type.
 */
#include "dungeon/obj_armor_find.hpp"

#include "dungeon/loot.hpp"
#include "state/code_tables.hpp"

namespace dungeon {

void obj_armor_find::roll() { roll_equipment(*this, state::type_armor); }

}  // namespace dungeon
