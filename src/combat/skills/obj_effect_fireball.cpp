/*
 * Flies a fire projectile from its launch to its one hit. Creation sets only the flight, because
 * the launcher writes the direction and the kind after the object exists; one step later the timer
 * aims the trail and rolls the damage. From then on each step adds to the trail, until a touch
 * deals the damage and ends the object.
 */
#include "combat/skills/obj_effect_fireball.hpp"

#include "combat/combat_rules.hpp"
#include "combat/fight_feedback.hpp"
#include "combat/obj_enemy.hpp"
#include "combat/skills/skill_rules.hpp"
#include "platform/particles.hpp"
#include "platform/reals.hpp"
#include "platform/runtime.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"

namespace combat {

using G = state::obj_global_controll;

namespace {
constexpr int burn_one_in = 9;
}  // namespace

void obj_effect_fireball::on_create() {
  projectile_setup("spr_effect_fireball", 10, -flight_speed);
  depth = head_depth;
  alarm[0] = 1;
}

// Both the timer and a hit call this; the `ready` test keeps the damage from being rolled twice.
void obj_effect_fireball::take_aim() {
  if (ready == 1) return;
  ready = 1;
  state::obj_global_controll* g = state::record();
  if (!g) return;
  // The preset is shared: the last fireball to start aims every trail.
  plat::part_type_direction(static_cast<int>(g->fireball), direction, direction, 0, aim_wiggle);
  level = cast_level(t == 1 ? state::skill_fiery_explosion : state::skill_fireball);
  uron = fireball_damage(g->in + g->inp, level, t == 1);
}

void obj_effect_fireball::on_timer(int n) {
  if (n == 0) take_aim();
}

void obj_effect_fireball::on_step() {
  if (ready != 1) return;
  burst(&G::fireballmain, &G::fireball, x, y, trail_burst);
}

void obj_effect_fireball::touch_enemy(obj_enemy& e) {
  // A hit before its first step has run still has a level and a damage.
  take_aim();
  for (int i = 0; i < hit_bursts; ++i)
    burst(&G::fireballudarmain, &G::fireballudar, e.x, e.y, hit_burst);
  // Resistance is a percentage: 40 damage against a resistance of 25 loses 10 and deals 30.
  double u = uron;
  u -= plat::R(u * e.re / 100);
  e.hp -= u;
  damage_text(e, u);
  if (e.hp > 0 && one_in(burn_one_in)) e.give_status(status_burning);
  cast_hand_off(true);
  plat::instance_destroy(this);
}

void obj_effect_fireball::list_fields(std::vector<Field>& out) {
  out.insert(out.end(), {{"t", &t}, {"level", &level}, {"uron", &uron}, {"ready", &ready}});
}

}  // namespace combat
