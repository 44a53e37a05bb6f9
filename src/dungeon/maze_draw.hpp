// Laying the maze out as tiles: every cell, passage and corner post is one
// 84-px tile; interior posts may be opened (braiding); walls get frames.
#pragma once

#include <array>

#include "dungeon/dungeon_globals.hpp"

namespace dungeon {

// true = wall, indexed [r * tiles + c].
using TileMap = std::array<bool, tiles * tiles>;

inline bool& tile_at(TileMap& m, int c, int r) { return m[r * tiles + c]; }
inline bool tile_at(const TileMap& m, int c, int r) { return m[r * tiles + c]; }

// Walls and floors from the global `maze` (10 x 10 only).
TileMap maze_layout();
// 40 tries at interior corner posts; a post opens only when it touches a
// floor already, so no sealed pocket of floor appears. Returns how many opened.
int maze_braid(TileMap& m, int tries = 40);

// Creates the wall and floor instances, braids, and autotiles the walls.
void maze_draw(int width, int height);

}  // namespace dungeon
