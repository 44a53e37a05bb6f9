/*
 * Turns the carved passage bits into a map of wall and floor tiles, opens some corner posts to
 * make loops, and creates an instance for each tile. All changes are made on the map before any
 * instance exists, and the walls get their frames last, when all of them stand.
 */
#include "dungeon/maze_draw.hpp"

#include "dungeon/maze_create.hpp"
#include "dungeon/path.hpp"
#include "dungeon/wall.hpp"
#include "dungeon/wall_autotile.hpp"
#include "platform/random.hpp"
#include "platform/runtime.hpp"

namespace dungeon {

TileMap maze_layout() {
  TileMap m{};
  for (int my = 0; my < maze_h; ++my) {
    for (int mx = 0; mx < maze_w; ++mx) {
      // Each cell fills 2 x 2 tiles: corner post, passage up, passage left and its own floor. Cell
      // (3, 2) with only the up bit has walls at (6, 4) and (6, 5) and floor at (7, 4) and (7, 5).
      // Right and down bits aren't read, because the neighbour holds the same passage as left or
      // up.
      int v = maze[my * maze_w + mx];
      // With all four bits set, up and left are open anyway, so this case changes only the corner
      // post.
      bool all_open = v == 15;
      bool up = getbit(v, bit_up) != 0;
      tile_at(m, 2 * mx, 2 * my) = !all_open;
      tile_at(m, 2 * mx + 1, 2 * my) = !(all_open || up);
      bool left = getbit(v, bit_left) != 0;
      tile_at(m, 2 * mx, 2 * my + 1) = !(all_open || left);
      tile_at(m, 2 * mx + 1, 2 * my + 1) = false;
    }
    tile_at(m, tiles - 1, 2 * my) = true;
    tile_at(m, tiles - 1, 2 * my + 1) = true;
  }
  for (int c = 0; c < tiles; ++c) tile_at(m, c, tiles - 1) = true;
  return m;
}

int maze_braid(TileMap& m, int tries) {
  int opened = 0;
  for (int t = 0; t < tries; ++t) {
    // Doubling 1..9 gives the even positions 2..18, so the border is never opened and the
    // neighbour lookups stay inside the map.
    int c = 2 * static_cast<int>(plat::irandom_range(1, 9));
    int r = 2 * static_cast<int>(plat::irandom_range(1, 9));
    if (!tile_at(m, c, r)) continue;
    bool touches_floor = !tile_at(m, c - 1, r) || !tile_at(m, c + 1, r) || !tile_at(m, c, r - 1) ||
                         !tile_at(m, c, r + 1);
    if (!touches_floor) continue;
    tile_at(m, c, r) = false;
    ++opened;
  }
  return opened;
}

void maze_draw(int /*width*/, int /*height*/) {
  TileMap m = maze_layout();
  maze_braid(m);
  for (int r = 0; r < tiles; ++r)
    for (int c = 0; c < tiles; ++c) {
      // Walls are placed by their centre, floors by their top left corner.
      if (tile_at(m, c, r))
        plat::instance_create<wall>(tile_cx(c), tile_cy(r));
      else
        plat::instance_create<path>(tile_left(c), tile_top(r));
    }
  walls_autotile();
}

}  // namespace dungeon
