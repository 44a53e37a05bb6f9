// Rules of the dungeon that read the game-state record.
#pragma once

#include "state/record_queries.hpp"

namespace dungeon {

using state::hero_has_skill;

// The record's `dungeongame`, which picks the tile art; -1 without a record.
int dungeon_art();

constexpr int class_thief = 1, class_paladin = 4;
constexpr int skill_seeing_eye = 9;   // thief
constexpr int skill_detect_evil = 6;  // paladin

}  // namespace dungeon
