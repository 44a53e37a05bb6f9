// Placing one object of the level population on a random free floor tile.
#pragma once

#include "platform/runtime.hpp"

namespace dungeon {

// A tile centre that holds a floor, no feature and not the hero, and, once
// both exist, lies more than 100 px from the hero and from the exit hatch.
bool place_allowed(double cx, double cy);

// Creates one T at such a tile's centre, trying random tiles until one fits.
template <class T>
T* place_object(int maze_width, int maze_height);

// The tile centre found for the next placement.
void place_pick(int maze_width, int maze_height, double& cx, double& cy);

template <class T>
T* place_object(int maze_width, int maze_height) {
  double cx, cy;
  place_pick(maze_width, maze_height, cx, cy);
  return plat::instance_create<T>(cx, cy);
}

}  // namespace dungeon
