#include "dungeon/obj_zeliy_find.hpp"

#include "platform/random.hpp"
#include "state/code_tables.hpp"

namespace dungeon {

void obj_zeliy_find::roll() {
  type = state::type_potion;
  // One time in three any of the ten; otherwise only health and mana.
  double id = plat::irandom_range(0, 2) == 1 ? static_cast<double>(plat::irandom_range(0, 9))
                                             : plat::choose<double>({0, 1, 6, 7, 8, 9});
  show_item(state::sheet_zeliy, id);
}

}  // namespace dungeon
