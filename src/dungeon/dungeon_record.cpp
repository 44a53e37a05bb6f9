#include "dungeon/dungeon_record.hpp"

#include "state/obj_global_controll.hpp"
#include "state/sizes.hpp"

namespace dungeon {

int dungeon_art() {
  state::obj_global_controll* g = state::record();
  return g ? static_cast<int>(g->dungeongame) : -1;
}

}  // namespace dungeon
