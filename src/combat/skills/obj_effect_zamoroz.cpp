/*
 * Flies a frost projectile that hits once and freezes. Level and damage are rolled at creation,
 * since they do not depend on anything the launcher sets later. The trail waits for the timer,
 * which aims it by the direction set meanwhile.
 */
#include "combat/skills/obj_effect_zamoroz.hpp"

#include "combat/fight_feedback.hpp"
#include "combat/obj_enemy.hpp"
#include "combat/skills/skill_rules.hpp"
#include "platform/particles.hpp"
#include "platform/runtime.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"

namespace combat {

using G = state::obj_global_controll;

void obj_effect_zamoroz::on_create() {
  projectile_setup("spr_effect_zamoroz", 10, -flight_speed);
  level = cast_level(state::skill_frostbolt);
  if (state::obj_global_controll* g = state::record())
    uron = fireball_damage(g->in + g->inp, level, false);
  // Must follow projectile_setup, which writes a depth of its own.
  depth = head_depth;
  alarm[0] = trail_delay;
}

void obj_effect_zamoroz::on_timer(int n) {
  if (n != 0) return;
  trail = 1;
  if (state::obj_global_controll* g = state::record())
    plat::part_type_direction(static_cast<int>(g->zamoroz), direction, direction, 0, aim_wiggle);
}

void obj_effect_zamoroz::on_step() {
  // The shard points where it flies.
  image_angle = direction + 180;
  if (trail != 1) return;
  burst(&G::zamorozmain, &G::zamoroz, x, y, trail_burst);
}

void obj_effect_zamoroz::touch_enemy(obj_enemy& e) {
  e.hp -= uron;
  for (int i = 0; i < hit_bursts; ++i) burst(&G::coldudarmain, &G::coldudar, e.x, e.y, hit_burst);
  damage_text(e, uron);
  // Frozen, the enemy leaves the turn to the hero: no hand-off.
  e.eff = control_frozen;
  plat::instance_destroy(this);
}

void obj_effect_zamoroz::list_fields(std::vector<Field>& out) {
  out.insert(out.end(), {{"level", &level}, {"uron", &uron}, {"trail", &trail}});
}

}  // namespace combat
