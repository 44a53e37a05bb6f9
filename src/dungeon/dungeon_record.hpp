// Rules of the dungeon that read the game-state record.
#pragma once

namespace dungeon {

// The record's `dungeongame`, which picks the tile art; -1 without a record.
int dungeon_art();
// The hero is of class `hero_class` and a spell slot holds skill `code`.
bool hero_has_skill(int hero_class, int code);

}  // namespace dungeon
