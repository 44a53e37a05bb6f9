// The path grid and the hero path of a level.
#pragma once

namespace dungeon {

// 21 x 21 cells of 84 px from the room's (0, 0): tile (c, r) is cell (c, r + 1).
void scr_init_path();

}  // namespace dungeon
