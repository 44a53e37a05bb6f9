// The hero's path search and the hero halt.
#pragma once

namespace dungeon {

constexpr double walk_speed = 5;  // px per step

// Walks the hero on a shortest four-way path to the walk target; true when
// a path was found (the caller then counts as having started a walk).
bool compute();
// Sends the hero to the centre of the tile he stands on.
void hero_halt();

}  // namespace dungeon
