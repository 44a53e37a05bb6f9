#include "progression/skill_tree_seed.hpp"

#include "platform/random.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"

namespace progression {
namespace {

// Level cap per node type and class, -1 untouched; the start node also gets
// level 1 wherever it gets a cap.
// clang-format off
constexpr int class_caps[][5] = {
    // type  thief mage warrior paladin
    {7,      -1,   4,   3,      3},
    {8,       5,  -1,  -1,     -1},
    {9,       5,  -1,  -1,     -1},
    {10,     -1,  -1,   5,     -1},
    {11,     -1,   5,  -1,      3},
    {12,     -1,  -1,  -1,     -1},
    {13,     -1,   4,  -1,      4},
    {14,     -1,   4,  -1,      3},
    {15,     -1,  -1,  -1,      3},
    {16,      4,   4,   4,     -1},
};
// clang-format on

}  // namespace

void tree_seed(state::obj_global_controll& g) {
  for (int r = 1; r <= tree_rows; ++r)
    for (int c = 1; c <= tree_cols; ++c) {
      g.pro[r][c] = static_cast<double>(plat::irandom_range(1, 3));
      g.protype[r][c] = static_cast<double>(plat::irandom_range(1, 6));
      g.proopen[r][c] = node_closed;
      g.prolevel[r][c] = 0;
      g.prolevelmax[r][c] = -1;
    }

  // [2,2] is kept out of the draw: the start node goes there, and a skill
  // type placed on it would be lost from the tree.
  for (int type = node_skill_last; type >= node_skill_first; --type) {
    for (;;) {
      int r = static_cast<int>(plat::irandom_range(1, tree_rows));
      int c = static_cast<int>(plat::irandom_range(1, tree_cols));
      if (g.protype[r][c] < node_start && !(r == start_row && c == start_col)) {
        g.protype[r][c] = type;
        break;
      }
    }
  }

  g.protype[start_row][start_col] = node_start;
  g.proopen[start_row][start_col] = node_opened;
  g.proopen[start_row - 1][start_col] = node_available;
  g.proopen[start_row + 1][start_col] = node_available;
  g.proopen[start_row][start_col - 1] = node_available;
  g.proopen[start_row][start_col + 1] = node_available;
}

void tree_class_setup(state::obj_global_controll& g, int hero_class) {
  if (hero_class < state::class_thief || hero_class > state::class_paladin) return;
  for (const auto& row : class_caps) {
    int cap = row[hero_class];
    if (cap < 0) continue;
    for (int r = 1; r <= tree_rows; ++r)
      for (int c = 1; c <= tree_cols; ++c) {
        if (g.protype[r][c] != row[0]) continue;
        g.prolevelmax[r][c] = cap;
        if (row[0] == node_start) g.prolevel[r][c] = 1;
      }
  }
}

}  // namespace progression
