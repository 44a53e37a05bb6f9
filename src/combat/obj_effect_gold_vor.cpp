/*
 * Moves the coin up 3 px a step, renewing its depth as y changes, and destroys it once its alpha
 * runs out.
 */
#include "combat/obj_effect_gold_vor.hpp"

#include "platform/assets.hpp"
#include "platform/runtime.hpp"

namespace combat {

void obj_effect_gold_vor::on_create() {
  sprite_index = plat::sprite_find("spr_effect_gold_vor");
  image_speed = 0;
  set_vspeed(-3);
  depth = -y - 6;
}

void obj_effect_gold_vor::on_step() {
  depth = -y - 6;
  image_alpha -= 0.02;
  if (image_alpha <= 1e-9) plat::instance_destroy(this);
}

}  // namespace combat
