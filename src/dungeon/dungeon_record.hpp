// Rules of the dungeon that read the game-state record.
#pragma once

#include "state/record_queries.hpp"

namespace dungeon {

using state::hero_has_skill;

// The record's `dungeongame`, which picks the tile art; -1 without a record.
int dungeon_art();

}  // namespace dungeon
