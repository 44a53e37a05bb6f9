#include "dungeon/dungeon_record.hpp"

#include "state/obj_global_controll.hpp"
#include "state/sizes.hpp"

namespace dungeon {

int dungeon_art() {
  state::obj_global_controll* g = state::record();
  return g ? static_cast<int>(g->dungeongame) : -1;
}

bool hero_has_skill(int hero_class, int code) {
  state::obj_global_controll* g = state::record();
  if (!g || static_cast<int>(g->char_) != hero_class) return false;
  for (int i = 1; i <= state::spell_slots; ++i)
    if (static_cast<int>(g->spell[i]) == code) return true;
  return false;
}

}  // namespace dungeon
