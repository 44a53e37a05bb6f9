// Small helpers for the progression tests: a record with a class's
// defaults and lookups of nodes on its tree.
#pragma once

#include "platform/runtime.hpp"
#include "progression/skill_tree.hpp"
#include "state/class_defaults.hpp"
#include "state/obj_global_controll.hpp"

namespace progression_test {

// A fresh record given the defaults of `hero_class` (1..4), or only the
// class for any other value.
inline state::obj_global_controll& hero(int hero_class) {
  if (state::obj_global_controll* old = state::record()) plat::instance_destroy(old);
  state::obj_global_controll& g = *state::create_record();
  state::apply_class_defaults(g, hero_class);
  g.char_ = hero_class;
  return g;
}

inline progression::Node node_of_type(const state::obj_global_controll& g, int type) {
  for (int r = 1; r <= progression::tree_rows; ++r)
    for (int c = 1; c <= progression::tree_cols; ++c)
      if (g.protype[r][c] == type) return {r, c};
  return {};
}

// Turns node [r, c] into a stat node of `type` adding `amount`.
inline void make_stat(state::obj_global_controll& g, int r, int c, int type, int amount) {
  g.protype[r][c] = type;
  g.pro[r][c] = amount;
}

}  // namespace progression_test
