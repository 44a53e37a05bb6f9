// Carving the maze: a perfect maze by randomised depth-first search.
#pragma once

namespace dungeon {

constexpr int bit_up = 0, bit_down = 1, bit_left = 2, bit_right = 3;

int getbit(int value, int bit);
int flipbit(int value, int bit);

// Carves a width x height maze into the global `maze`.
void maze_create(int width, int height);

}  // namespace dungeon
