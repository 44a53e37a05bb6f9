// The sizes of the record's arrays, named once. Arrays count from 1 (index 0
// unused) except the recipes, which count from 0.
#pragma once

namespace state {

constexpr int inv_rows = 10, inv_cols = 3;    // the bag's grid [1..10][1..3]
constexpr int quick_slots = 3;                // invset [1..3]
constexpr int spell_slots = 6;                // spell [1..6]
constexpr int tree_rows = 30, tree_cols = 4;  // the skill tree pro [1..30][1..4]
constexpr int recipe_count = 4;               // craft1 [0..3]
constexpr int challenge_count = 15;           // chall [1..15]

}  // namespace state
