/*
 * Starts the button below its place and steers it back every step, so the position given at
 * creation is where it comes to rest.
 */
#include "flow/obj_button_back.hpp"

#include "platform/assets.hpp"
#include "platform/runtime.hpp"
#include "ui/screen_kit.hpp"

namespace flow {

void obj_button_back::on_create() {
  sprite_index = plat::sprite_find("spr_button_back");
  image_speed = 0;
  y = ystart + drop;
}

void obj_button_back::on_step() { move_towards_point(xstart, ystart, speed_max); }

void obj_button_back::on_press() {
  ui::click_sound();
  plat::room_goto_previous();
}

}  // namespace flow
