/*
 * Makes the pick-up an ingredient and draws its sheet frame evenly from 0 to 11.
 */
#include "dungeon/obj_craft_find.hpp"

#include "platform/random.hpp"
#include "state/code_tables.hpp"

namespace dungeon {

void obj_craft_find::roll() {
  type = state::type_ingredient;
  show_item(state::sheet_craft, static_cast<double>(plat::irandom_range(0, 11)));
}

}  // namespace dungeon
