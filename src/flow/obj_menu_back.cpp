/*
 * Shows the still title picture at depth 1000, behind lower depths.
 */
#include "flow/obj_menu_back.hpp"

#include "platform/assets.hpp"

namespace flow {

void obj_menu_back::on_create() {
  sprite_index = plat::sprite_find("bg_menu");
  image_speed = 0;
  depth = 1000;
}

}  // namespace flow
