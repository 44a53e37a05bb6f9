/*
 * Flies a piercing ray: a strike neither ends it nor hands over the turn, so it can go on to
 * further enemies.
 */
#include "combat/skills/obj_effect_luch.hpp"

#include "combat/fight_feedback.hpp"
#include "combat/obj_enemy.hpp"
#include "combat/skills/skill_rules.hpp"
#include "platform/runtime.hpp"
#include "state/obj_global_controll.hpp"

namespace combat {

void obj_effect_luch::on_create() { projectile_setup("spr_effect_luch", 12, flight_speed); }

void obj_effect_luch::on_step() {
  depth = -y - 1;
  image_angle = direction;
  const plat::Box b = bbox();
  // True only once the whole box has left the room.
  if (b.right <= 0 || b.bottom <= 0 || b.left >= plat::room_width() || b.top >= plat::room_height())
    plat::instance_destroy(this);
}

void obj_effect_luch::touch_enemy(obj_enemy& e) {
  // Contact can last several steps; the insert succeeds only on the first.
  if (!struck_.insert(e.id).second) return;
  state::obj_global_controll* g = state::record();
  if (!g) return;
  const double u = g->df + g->dfp;
  e.hp -= u;
  damage_text(e, u);
}

}  // namespace combat
