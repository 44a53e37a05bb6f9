// Building a skill tree: the random seeding when a record is created and
// the class set-up (level caps, start-node level) when a new hero starts.
#pragma once

#include "progression/skill_tree.hpp"

namespace progression {

// Fills pro, protype, proopen, prolevel, prolevelmax with a fresh random
// tree: 110 stat nodes, one node of each skill type 8..16 and the opened
// start node at [2,2] with its four neighbours available.
void tree_seed(state::obj_global_controll& g);

// Level caps and start-node level of hero class 1..4 on the current tree;
// any other class changes nothing. Running it twice equals running it once.
void tree_class_setup(state::obj_global_controll& g, int hero_class);

}  // namespace progression
