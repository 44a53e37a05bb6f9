/*
 * Fills the record's hook table with the skill tree's seeding and class setup functions.
 */
#include "progression/hooks.hpp"

#include "progression/skill_tree_seed.hpp"
#include "state/record_hooks.hpp"

namespace progression {

void install_hooks() {
  state::record_hooks().seed_tree = tree_seed;
  state::record_hooks().tree_class_setup = tree_class_setup;
}

}  // namespace progression
