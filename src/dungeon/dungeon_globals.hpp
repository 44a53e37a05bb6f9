// The dungeon's shared globals: the maze cells, the path grid, the hero's
// path and the location map, plus the tile geometry every dungeon kind uses.
#pragma once

#include "combat/hero_fight.hpp"
#include "platform/grid_path.hpp"
#include "platform/instance.hpp"
#include "platform/path.hpp"
#include "state/sizes.hpp"

namespace dungeon {

using state::tile;
constexpr int maze_w = 10, maze_h = 10;
constexpr int tiles = 2 * maze_w + 1;  // 21 x 21 tiles
constexpr int dmap_size = 22;          // dmap [1..22, 1..22]
// The dungeon room: wide and tall enough that the east and south border
// flags of the autotiling mark exactly column 20 and row 20.
constexpr int room_w = 1764;
constexpr int room_h = 2100;
constexpr double reveal_radius = 252;

// Maze cells' open-side bits, 0-based; entry 100 is cleared and unused.
extern int maze[maze_w * maze_h + 1];
extern plat::Grid grid;
extern plat::Path put;

// Tile (c, r): the top 84 px of the room hold no tile.
constexpr double tile_left(int c) { return tile * c; }
constexpr double tile_top(int r) { return tile + tile * r; }
constexpr double tile_cx(int c) { return tile * c + 42; }
constexpr double tile_cy(int r) { return 126 + tile * r; }

// Location map [column, row], 1-based; writes and reads off the map are
// ignored (reads give 0).
void dmap_clear();
double dmap_get(int i, int j);
void dmap_set(int i, int j, double code);
// Index of an instance standing on a tile centre, and of a floor tile
// standing on its tile's top-left corner.
int dmap_index_centre(double v);
int dmap_index_corner(double v);
void dmap_mark_centre(double x, double y, double code);
void dmap_mark_corner(double x, double y, double code);

// The single instances other objects address by name; ids, not pointers,
// so a stale one simply finds nothing.
using combat::hero_id;
extern plat::InstanceId ctrl_id;

// Gap between the instance's box and the hero's is within three tiles.
bool near_hero(const plat::Instance& inst);

// Lists `maze`, `dmap` and the blocked cells of `grid` in the state dump.
void dungeon_dump_register();

// Frees the path-grid cells within `half` px of a point.
void grid_free_around(double x, double y, double half);

}  // namespace dungeon
