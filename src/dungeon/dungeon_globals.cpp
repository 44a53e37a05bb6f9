/*
 * Turns room positions into location-map indices and answers whether an instance is close to the
 * hero. Single map reads and writes pass one bounds check, so callers may mark a position without
 * testing it first. The dump callbacks read the globals when they are called, so a dump shows the
 * level as it is then.
 */
#include "dungeon/dungeon_globals.hpp"

#include <cmath>

#include "dungeon/player.hpp"
#include "platform/dump.hpp"
#include "platform/runtime.hpp"

namespace dungeon {

int maze[maze_w * maze_h + 1] = {};
plat::Grid grid;
plat::Path put;
plat::InstanceId ctrl_id = plat::noone;

namespace {
// Row and column 0 are spare, so the 1-based indices serve unshifted.
double dmap_cells[dmap_size + 1][dmap_size + 1] = {};
bool on_map(int i, int j) { return i >= 1 && j >= 1 && i <= dmap_size && j <= dmap_size; }
}  // namespace

void dmap_clear() {
  for (auto& col : dmap_cells)
    for (double& v : col) v = 0;
}

double dmap_get(int i, int j) { return on_map(i, j) ? dmap_cells[i][j] : 0; }

void dmap_set(int i, int j, double code) {
  if (on_map(i, j)) dmap_cells[i][j] = code;
}

// Column 0's centre 42 gives 84 / 84 = 1, while row 0's centre 126 gives 168 / 84 = 2, because
// tiles start 84 px down; row 20 therefore reaches 22.
int dmap_index_centre(double v) { return static_cast<int>(std::floor((v + 42) / tile)); }
int dmap_index_corner(double v) { return static_cast<int>(std::floor((v + 84) / tile)); }

void dmap_mark_centre(double x, double y, double code) {
  dmap_set(dmap_index_centre(x), dmap_index_centre(y), code);
}

void dmap_mark_corner(double x, double y, double code) {
  dmap_set(dmap_index_corner(x), dmap_index_corner(y), code);
}

bool near_hero(const plat::Instance& inst) {
  player* hero = plat::find<player>(hero_id);
  return hero && hero->active && plat::box_gap_within(inst.bbox(), hero->bbox(), reveal_radius);
}

void dungeon_dump_register() {
  plat::dump_register("maze", [](std::vector<plat::DumpLine>& out) {
    double cells[maze_w * maze_h + 1];
    for (int i = 0; i <= maze_w * maze_h; ++i) cells[i] = maze[i];
    plat::dump_grid(out, "maze", cells, maze_w * maze_h + 1, 1);
  });
  plat::dump_register("dmap", [](std::vector<plat::DumpLine>& out) {
    // Stored column first, so each run of 23 values is one map column, unlike the row-by-row grid
    // dump below.
    plat::dump_grid(out, "dmap", &dmap_cells[0][0], dmap_size + 1, dmap_size + 1);
  });
  plat::dump_register("grid", [](std::vector<plat::DumpLine>& out) {
    double blocked[tiles * tiles];
    for (int r = 0; r < tiles; ++r)
      for (int c = 0; c < tiles; ++c) blocked[r * tiles + c] = grid.blocked(c, r) ? 1 : 0;
    plat::dump_grid(out, "grid", blocked, tiles, tiles);
  });
}

void grid_free_around(double x, double y, double half) {
  grid.clear_rectangle(x - half, y - half, x + half, y + half);
}

}  // namespace dungeon
