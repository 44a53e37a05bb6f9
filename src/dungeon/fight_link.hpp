// Gives the fight what it needs of the level: the path grid, the location
// map, the hero's walk, the enemy count, the HUD portrait, the exit hatch,
// the walls and features, and the loot pick-ups.
#pragma once

namespace dungeon {

void link_fight_to_level();

}  // namespace dungeon
