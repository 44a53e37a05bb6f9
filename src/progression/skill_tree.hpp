// The skill tree's shape and the rules every reader of it shares: node
// types and states, the wrap-around neighbours and the openable test. The
// tree itself lives in the record's pro... arrays [row 1..30][column 1..4].
#pragma once

#include <array>

#include "state/sizes.hpp"

namespace state {
class obj_global_controll;
}

namespace progression {

using state::tree_cols;
using state::tree_rows;
constexpr int start_row = 2, start_col = 2;
constexpr int node_stat_first = 1, node_stat_last = 6;
constexpr int node_start = 7;  // start node type
constexpr int node_skill_first = 8, node_skill_last = 16;
constexpr int node_closed = 0, node_available = 1, node_opened = 2;
// No cap or level read from anywhere lies outside these; the tree's highest cap is 5.
constexpr int level_lowest = -1, level_highest = 5;

struct Node {
  int row = 0, col = 0;
  bool operator==(const Node&) const = default;
};

// Node number (row - 1) x 4 + column, 1..120.
constexpr int node_number(int row, int col) { return (row - 1) * tree_cols + col; }
constexpr bool on_tree(int row, int col) {
  return row >= 1 && row <= tree_rows && col >= 1 && col <= tree_cols;
}

// Previous row, next row, previous column, next column; rows and columns
// wrap, so every node has four.
std::array<Node, 4> neighbours(int row, int col);

// The node's values as the rules read them. A value from a damaged save
// that is no whole number in its range reads as nothing: type 0 (also for
// a stat node whose amount is not 1..3), state closed, no level.
int node_type(const state::obj_global_controll& g, int row, int col);   // 1..16, else 0
int node_state(const state::obj_global_controll& g, int row, int col);  // 0..2, else closed
bool is_skill_node(int type);                                           // 7..16
// Node level -1..5; 0 for anything else.
int node_level(const state::obj_global_controll& g, int row, int col);

// Available, or opened with its level below its cap.
bool openable(const state::obj_global_controll& g, int row, int col);
// Opened with levels still to buy (the more-levels marker).
bool more_levels(const state::obj_global_controll& g, int row, int col);

}  // namespace progression
