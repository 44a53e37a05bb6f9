/*
 * Plays its animation once at half speed, drawn slightly in front of its row, then removes itself.
 */
#include "combat/obj_enemy_create.hpp"

#include "platform/assets.hpp"
#include "platform/runtime.hpp"

namespace combat {

void obj_enemy_create::on_create() {
  sprite_index = plat::sprite_find("spr_enemy_create");
  image_speed = 0.5;
  depth = -y - 10;
}

void obj_enemy_create::on_animation_end() { plat::instance_destroy(this); }

}  // namespace combat
