// The sizes of the record's arrays and of the level's tile, named once.
// Arrays count from 1 (index 0 unused) except the recipes, which count from 0.
#pragma once

#include <cmath>

namespace state {

// The level's tiles: 84 px squares counted from the room's corner.
constexpr int tile = 84;
// The top-left corner, and the centre, of the tile that holds v on either axis.
inline double tile_corner(double v) { return tile * std::floor(v / tile); }
inline double tile_centre(double v) { return tile_corner(v) + tile / 2; }

constexpr int inv_rows = 10, inv_cols = 3;    // the bag's grid [1..10][1..3]
constexpr int quick_slots = 3;                // invset [1..3]
constexpr int spell_slots = 6;                // spell [1..6]
constexpr int tree_rows = 30, tree_cols = 4;  // the skill tree pro [1..30][1..4]
constexpr int recipe_count = 4;               // craft1 [0..3]
constexpr int challenge_count = 15;           // chall [1..15]

}  // namespace state
