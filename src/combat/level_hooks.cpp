/*
 * Keeps one shared set of hooks in a function-local static, built on first use. The shorthands
 * test a hook before calling it, because calling an empty std::function throws.
 */
#include "combat/level_hooks.hpp"

namespace combat {

LevelHooks& level_hooks() {
  static LevelHooks hooks;
  return hooks;
}

void block_cell(plat::Instance& inst) {
  if (level_hooks().block_cell) level_hooks().block_cell(inst);
}

void free_cell(double x, double y, double half) {
  if (level_hooks().free_cell) level_hooks().free_cell(x, y, half);
}

void mark_map(double x, double y, double code) {
  if (level_hooks().mark_map) level_hooks().mark_map(x, y, code);
}

bool hero_walking() { return level_hooks().hero_walking && level_hooks().hero_walking(); }

}  // namespace combat
