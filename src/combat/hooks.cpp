/*
 * Fills the veil's three strike slots with the fight's functions, so the ui code calls combat
 * through pointers.
 */
#include "combat/hooks.hpp"

#include "combat/hero_fight.hpp"
#include "combat/shadow_strike.hpp"
#include "combat/skills/skill_table.hpp"
#include "ui/obj_black.hpp"

namespace combat {

void install_hooks() {
  ui::veil_hooks().strike_create = strike_create;
  ui::veil_hooks().strike_step = strike_step;
  ui::veil_hooks().strike_timer = strike_timer;
}

}  // namespace combat
