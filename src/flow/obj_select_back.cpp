/*
 * Shows the still selection backdrop at depth 1000, behind lower depths.
 */
#include "flow/obj_select_back.hpp"

#include "platform/assets.hpp"

namespace flow {

void obj_select_back::on_create() {
  sprite_index = plat::sprite_find("bg_select");
  image_speed = 0;
  depth = 1000;
}

}  // namespace flow
