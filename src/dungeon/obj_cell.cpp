/*
 * Replaces the walk goal, old one destroyed first; snapping to the tile centre gives every tap
 * within a tile the same goal.
 */
#include "dungeon/obj_cell.hpp"

#include <cmath>

#include "dungeon/dungeon_globals.hpp"
#include "platform/runtime.hpp"

namespace dungeon {

void obj_cell::on_create() {
  x = state::tile_centre(x);
  y = state::tile_centre(y);
}

obj_cell* cell_replace(double px, double py) {
  plat::instance_destroy_all<obj_cell>();
  return plat::instance_create<obj_cell>(px, py);
}

}  // namespace dungeon
