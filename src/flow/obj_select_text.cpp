/*
 * Fades a caption in over about ten steps while an obj_close_selectcircle exists, and destroys it
 * on the first step that finds none.
 */
#include "flow/obj_select_text.hpp"

#include <algorithm>

#include "flow/obj_close_selectcircle.hpp"
#include "platform/assets.hpp"
#include "platform/runtime.hpp"

namespace flow {

void obj_select_text::on_create() {
  sprite_index = plat::sprite_find("spr_select_text");
  image_speed = 0;
  image_alpha = 0;
}

void obj_select_text::on_step() {
  if (!plat::instance_exists<obj_close_selectcircle>()) {
    plat::instance_destroy(this);
    return;
  }
  image_alpha = std::min(1.0, image_alpha + 0.1);
}

}  // namespace flow
