/*
 * Takes level damage off the record's health without clamping; without a record nothing happens.
 */
#include "dungeon/hero_hurt.hpp"

#include "state/obj_global_controll.hpp"

namespace dungeon {

void hero_hurt(double damage) {
  state::obj_global_controll* g = state::record();
  if (!g) return;
  g->hp -= damage;
}

}  // namespace dungeon
