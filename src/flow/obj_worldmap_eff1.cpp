/*
 * Sets up a map sprite that animates by 0.3 frames a step.
 */
#include "flow/obj_worldmap_eff1.hpp"

#include "platform/assets.hpp"

namespace flow {

void obj_worldmap_eff1::on_create() {
  sprite_index = plat::sprite_find("spr_worldmap_eff1");
  image_speed = frames_per_step;
  depth = 30;
}

}  // namespace flow
