/*
 * Starts the explosion's sheet, with a depth 8 below -y, and destroys the instance when the sheet
 * ends.
 */
#include "combat/obj_effect_exp.hpp"

#include "platform/assets.hpp"
#include "platform/runtime.hpp"

namespace combat {

void obj_effect_exp::on_create() {
  sprite_index = plat::sprite_find("spr_effect_exp");
  image_speed = 1;
  depth = -y - 8;
}

void obj_effect_exp::on_animation_end() { plat::instance_destroy(this); }

}  // namespace combat
