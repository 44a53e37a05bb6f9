// Building a skill tree: the random seeding when a record is created and
// the class set-up (level caps, start-node level) when a new hero starts.
#pragma once

#include "state/sizes.hpp"

namespace state {
class obj_global_controll;
}

namespace progression {

using state::tree_cols;
using state::tree_rows;
constexpr int start_row = 2, start_col = 2;
constexpr int node_start = 7;  // start node type
constexpr int node_skill_first = 8, node_skill_last = 16;
constexpr int node_closed = 0, node_available = 1, node_opened = 2;

// Node number (row - 1) x 4 + column, 1..120.
constexpr int node_number(int row, int col) { return (row - 1) * tree_cols + col; }

// Fills pro, protype, proopen, prolevel, prolevelmax with a fresh random
// tree: 110 stat nodes, one node of each skill type 8..16 and the opened
// start node at [2,2] with its four neighbours available.
void tree_seed(state::obj_global_controll& g);

// Level caps and start-node level of hero class 1..4 on the current tree;
// any other class changes nothing. Running it twice equals running it once.
void tree_class_setup(state::obj_global_controll& g, int hero_class);

}  // namespace progression
