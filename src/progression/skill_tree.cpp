/*
 * Reads the skill tree from the record's arrays and decides whether a node can be bought, without
 * changing the record. The readers of type, state and level turn unusable stored values into
 * neutral ones. more_levels and openable build on them, so a node without a valid type is never
 * openable.
 */
#include "progression/skill_tree.hpp"

#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"

namespace progression {

namespace {
// Shifting to zero-based, adding n and shifting back keeps the remainder non-negative: with n =
// 30, 0 gives 30 and 31 gives 1.
constexpr int wrap(int v, int n) { return (v - 1 + n) % n + 1; }

// A level or cap from the record: a whole number within its range (which
// holds -1, so whole_in's -1 would not tell).
bool level_ok(double v) { return state::is_whole_in(v, level_lowest, level_highest); }
}  // namespace

std::array<Node, 4> neighbours(int row, int col) {
  return {Node{wrap(row - 1, tree_rows), col}, Node{wrap(row + 1, tree_rows), col},
          Node{row, wrap(col - 1, tree_cols)}, Node{row, wrap(col + 1, tree_cols)}};
}

int node_type(const state::obj_global_controll& g, int row, int col) {
  if (!on_tree(row, col)) return 0;
  const int t = state::whole_in(g.protype[row][col], node_stat_first, node_skill_last);
  if (t < 0) return 0;
  // A stat node is only as good as the amount it adds.
  if (t <= node_stat_last && state::whole_in(g.pro[row][col], 1, 3) < 0) return 0;
  return t;
}

int node_state(const state::obj_global_controll& g, int row, int col) {
  if (!on_tree(row, col)) return node_closed;
  const int s = state::whole_in(g.proopen[row][col], node_closed, node_opened);
  return s < 0 ? node_closed : s;
}

bool is_skill_node(int type) { return type >= node_start && type <= node_skill_last; }

int node_level(const state::obj_global_controll& g, int row, int col) {
  if (!on_tree(row, col) || !level_ok(g.prolevel[row][col])) return 0;
  return static_cast<int>(g.prolevel[row][col]);
}

bool more_levels(const state::obj_global_controll& g, int row, int col) {
  if (node_type(g, row, col) == 0 || node_state(g, row, col) != node_opened) return false;
  // An untouched cap is -1, so a node at level 0 or above has nothing more to buy; level 2 under
  // cap 5 does.
  const double level = g.prolevel[row][col], cap = g.prolevelmax[row][col];
  return level_ok(level) && level_ok(cap) && cap > level;
}

bool openable(const state::obj_global_controll& g, int row, int col) {
  if (node_type(g, row, col) == 0) return false;
  const int s = node_state(g, row, col);
  return s == node_available || more_levels(g, row, col);
}

}  // namespace progression
