/*
 * Moves the record one level down, then chooses the way out. The raised number is tested, so from
 * level 5 the hero reaches the map with level 5 kept.
 */
#include "flow/descent.hpp"

#include "flow/obj_perehod_controll.hpp"
#include "platform/runtime.hpp"
#include "state/obj_global_controll.hpp"

namespace flow {

bool is_milestone(double level) {
  for (int m : milestone_levels)
    if (level == m) return true;
  return false;
}

void descend(double x, double y) {
  state::obj_global_controll* g = state::record();
  if (!g) return;
  g->dunge += 1;
  if (!is_milestone(g->dunge)) {
    departure_create(x, y);
    return;
  }
  g->dunge -= 1;
  plat::room_goto("map");
}

}  // namespace flow
