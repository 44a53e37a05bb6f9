/*
 * Ends the game when its picture is pressed, after asking for the click sound.
 */
#include "flow/obj_exit_game.hpp"

#include "platform/assets.hpp"
#include "platform/runtime.hpp"
#include "ui/screen_kit.hpp"

namespace flow {

void obj_exit_game::on_create() {
  sprite_index = plat::sprite_find("spr_exit_game");
  image_speed = 0;
}

void obj_exit_game::on_press() {
  ui::click_sound();
  plat::game_end();
}

}  // namespace flow
