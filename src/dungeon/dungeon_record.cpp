#include "dungeon/dungeon_record.hpp"

#include "state/obj_global_controll.hpp"

namespace dungeon {

int dungeon_art() {
  state::obj_global_controll* g = state::record();
  return g ? static_cast<int>(g->dungeongame) : -1;
}

bool hero_has_skill(int hero_class, int code) {
  state::obj_global_controll* g = state::record();
  return g && state::hero_has_skill(*g, hero_class, code);
}

}  // namespace dungeon
