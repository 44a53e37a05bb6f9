/*
 * Carves a maze into the global `maze` as passage bits, one int per cell. The walk moves from a
 * random cell to random uncarved neighbours and backs up along a stack at dead ends. A value of 0
 * marks a cell as unvisited, and each passage sets a bit in both cells it joins.
 */
#include "dungeon/maze_create.hpp"

#include <vector>

#include "dungeon/dungeon_globals.hpp"
#include "platform/random.hpp"

namespace dungeon {

int getbit(int value, int bit) { return (value >> bit) % 2; }
int flipbit(int value, int bit) { return value ^ (1 << bit); }

void maze_create(int width, int height) {
  const int cells = width * height;
  for (int i = 0; i <= cells && i <= maze_w * maze_h; ++i) maze[i] = 0;
  int current = static_cast<int>(plat::irandom_range(0, cells - 1));
  int visited = 1;
  std::vector<int> stack;
  struct Side {
    int bit, opposite;
  };
  constexpr Side sides[4] = {
      {bit_up, bit_down}, {bit_down, bit_up}, {bit_left, bit_right}, {bit_right, bit_left}};
  while (visited < cells) {
    const int neighbour[4] = {current - width, current + width, current - 1, current + 1};
    // The % tests stop a row wrapping: at width 10, cell 20 has no left neighbour, since 19 ends
    // the row above.
    const bool exists[4] = {current - width >= 0, current + width < cells, current % width != 0,
                            current % width != width - 1};
    int open[4], n = 0;
    for (int s = 0; s < 4; ++s)
      if (exists[s] && maze[neighbour[s]] == 0) open[n++] = s;
    if (n > 0) {
      int s = open[plat::irandom_range(0, n - 1)];
      maze[current] |= 1 << sides[s].bit;
      maze[neighbour[s]] |= 1 << sides[s].opposite;
      stack.push_back(current);
      current = neighbour[s];
      ++visited;
    } else {
      // The stack still holds a cell here, because the walk can only run out of cells once all are
      // visited.
      current = stack.back();
      stack.pop_back();
    }
  }
}

}  // namespace dungeon
