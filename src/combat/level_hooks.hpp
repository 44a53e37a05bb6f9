// What the fight needs of the dungeon level it runs in. The level registers
// these when it starts; an unset one does nothing (and answers no).
#pragma once

#include <functional>

#include "combat/drop_table.hpp"
#include "platform/instance.hpp"

namespace combat {

struct LevelHooks {
  // The path grid: block the cells under an instance's box; free those
  // within `half` px of a point.
  std::function<void(plat::Instance&)> block_cell;
  std::function<void(double x, double y, double half)> free_cell;
  // The location map cell of an instance standing at (x, y).
  std::function<void(double x, double y, double code)> mark_map;
  // Walks the hero to the tile centre holding (x, y) without counting as a
  // tap walk.
  std::function<void(double x, double y)> walk_hero_to;
  // The hero walks a path started by a tap.
  std::function<bool()> hero_walking;
  // The level's count of enemies left.
  std::function<void(double delta)> enemies_left_add;
  // The HUD portrait's expression (2 hurt).
  std::function<void(double n)> portrait;
  // A loot pick-up at (x, y).
  std::function<void(Pickup, double x, double y)> drop;
  // The boss's death opens the exit hatch.
  std::function<void()> open_exit;
  // A wall or a feature stands at the point (a summon's tile must be free).
  std::function<bool(double x, double y)> tile_taken;
  // Kinds a knocked-back enemy lands against.
  plat::KindId wall_kind = plat::no_kind, feature_kind = plat::no_kind;
};

LevelHooks& level_hooks();

// Shorthands that skip an unset hook.
void block_cell(plat::Instance& inst);
void free_cell(double x, double y, double half);
void mark_map(double x, double y, double code);
bool hero_walking();

}  // namespace combat
