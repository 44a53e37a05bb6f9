#include "dungeon/obj_gui_map.hpp"

#include "dungeon/compute.hpp"
#include "dungeon/hud_button.hpp"
#include "dungeon/obj_gui_locationmap.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/runtime.hpp"
#include "platform/sound.hpp"

namespace dungeon {

namespace {
constexpr double offset_x = 288, offset_y = 140;
constexpr double button_depth = -300002;
}  // namespace

void obj_gui_map::on_create() {
  sprite_index = plat::sprite_find("spr_gui_map");
  image_speed = 0;
  image_index = 0;
  depth = button_depth;
  set_box(0, 0, hud_button_size, hud_button_size);
  hud_follow_panel(*this, offset_x, offset_y);
}

void obj_gui_map::on_step() { hud_follow_panel(*this, offset_x, offset_y); }

void obj_gui_map::on_press() {
  if (!hud_buttons_ready()) return;
  plat::sound_play(plat::sound_find("snd_click"));
  image_index = 1;
}

void obj_gui_map::on_release() {
  // Only a press that began on the button opens the map.
  if (hud_buttons_ready() && image_index == 1) {
    plat::instance_create<obj_gui_locationmap>(x, y);
    hero_halt();
  }
  image_index = 0;
}

void obj_gui_map::on_global_release() { image_index = 0; }

void obj_gui_map::on_draw() {
  hud_follow_panel(*this, offset_x, offset_y);
  plat::draw_sprite(sprite_index, image_index, x, y);
}

}  // namespace dungeon
