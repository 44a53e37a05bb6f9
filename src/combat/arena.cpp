/*
 * Holds the one table of level hooks and the guarded calls through it. Hooks without a shorthand
 * here, such as `drop` or `walk_hero_to`, must be tested for null by whoever calls them.
 */
#include "combat/arena.hpp"

namespace combat {

// The table is built on the first call, so it can be filled at start-up whatever the order of
// static initialisation. It is returned by reference, so entries set through it are seen by every
// later caller.
Arena& arena() {
  static Arena hooks;
  return hooks;
}

void block_cell(plat::Instance& inst) {
  if (arena().block_cell) arena().block_cell(inst);
}

void free_cell(double x, double y, double half) {
  if (arena().free_cell) arena().free_cell(x, y, half);
}

void mark_map(double x, double y, double code) {
  if (arena().mark_map) arena().mark_map(x, y, code);
}

// The null test comes first and short-circuits, so an empty entry answers false without being
// called.
bool hero_walking() { return arena().hero_walking && arena().hero_walking(); }

bool hud_hides(const plat::Box& picture) { return arena().hud_hides && arena().hud_hides(picture); }

}  // namespace combat
