/*
 * Searches the path grid from the hero to the first walk target and starts him along the result; a
 * halt is the same walk with the target moved to his own position.
 */
#include "dungeon/compute.hpp"

#include "dungeon/dungeon_globals.hpp"
#include "dungeon/obj_cell.hpp"
#include "dungeon/player.hpp"
#include "platform/runtime.hpp"

namespace dungeon {

bool compute() {
  player* hero = plat::find<player>(hero_id);
  obj_cell* target = plat::instance_first<obj_cell>();
  if (!hero || !target) return false;
  plat::Path found;
  if (!grid.find_path(found, hero->x, hero->y, target->x, target->y)) return false;
  // Copied only after success, so a failed search leaves the previous path as it was.
  put = found;
  hero->path_start(put, walk_speed, plat::PathEnd::stop);
  return true;
}

void hero_halt() {
  player* hero = plat::find<player>(hero_id);
  if (!hero) return;
  cell_replace(hero->x, hero->y);
  compute();
}

}  // namespace dungeon
