/*
 * Starts the shared path grid afresh and empties put, so walls must come later.
 */
#include "dungeon/scr_init_path.hpp"

#include "dungeon/dungeon_globals.hpp"

namespace dungeon {

void scr_init_path() {
  grid = plat::Grid(0, 0, tiles, tiles, tile, tile);
  put.clear();
}

}  // namespace dungeon
