// What the fight needs of the level it is fought on: the path grid, the
// location map, the hero's walk, the count of enemies left, the HUD
// portrait and what the HUD hides, the exit hatch, walls and features, and
// the loot pick-ups. The dungeon sets these entries at start-up; an entry
// left empty does nothing (and answers no).
#pragma once

#include "combat/drop_table.hpp"
#include "platform/instance.hpp"
#include "state/sizes.hpp"

namespace combat {

// The fight counts in the level's tiles.
using state::tile;
using state::tile_centre;
using state::tile_corner;

struct Arena {
  // The path grid: block the cells under an instance's box; free those
  // within `half` px of a point.
  void (*block_cell)(plat::Instance&) = nullptr;
  void (*free_cell)(double x, double y, double half) = nullptr;
  // The location map cell of an instance standing at (x, y).
  void (*mark_map)(double x, double y, double code) = nullptr;
  // Walks the hero to the tile centre holding (x, y) without counting as a
  // tap walk.
  void (*walk_hero_to)(double x, double y) = nullptr;
  // The hero walks a path started by a tap.
  bool (*hero_walking)() = nullptr;
  // The level's count of enemies left.
  void (*enemies_left_add)(double delta) = nullptr;
  // The HUD portrait shows the hero hurt.
  void (*portrait_hurt)() = nullptr;
  // A loot pick-up from a source at (x, y); it appears 10 px above.
  void (*drop)(Loot, double x, double y) = nullptr;
  // The boss's death opens the exit hatch.
  void (*open_exit)() = nullptr;
  // The thief's Theft: one roll down the chest drop table, its pick-up from
  // a source at (x, y).
  void (*steal)(double x, double y) = nullptr;
  // A wall or a feature stands at the point (a summon's tile must be free).
  bool (*tile_taken)(double x, double y) = nullptr;
  // The HUD panels hide the whole of this box (room px) where it is seen.
  bool (*hud_hides)(const plat::Box&) = nullptr;
  // Kinds a knocked-back enemy lands against.
  plat::KindId wall_kind = plat::no_kind, feature_kind = plat::no_kind;
};
Arena& arena();

// Shorthands that skip an empty entry.
void block_cell(plat::Instance& inst);
void free_cell(double x, double y, double half);
void mark_map(double x, double y, double code);
bool hero_walking();
bool hud_hides(const plat::Box& picture);

}  // namespace combat
