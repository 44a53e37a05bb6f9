/*
 * Sets up an animated torch, depth-sorted by its y and started on a random frame.
 */
#include "dungeon/obj_torch_light.hpp"

#include "dungeon/path.hpp"
#include "platform/assets.hpp"

namespace dungeon {

void obj_torch_light::on_create() {
  sprite_index = plat::sprite_find("spr_torch_light");
  depth = -y;
  image_speed = 0.2;
  image_index = roll_frame(frame_count());
}

}  // namespace dungeon
