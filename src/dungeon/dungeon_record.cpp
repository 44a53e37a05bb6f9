/*
 * Reads the tile art number afresh from the game-state record on every call.
 */
#include "dungeon/dungeon_record.hpp"

#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"

namespace dungeon {

int dungeon_art() {
  state::obj_global_controll* g = state::record();
  return g ? state::record_int(g->dungeongame) : -1;
}

}  // namespace dungeon
