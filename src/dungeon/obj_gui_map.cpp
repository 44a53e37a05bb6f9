/*
 * Uses `image_index` both as the frame drawn and as the memory that a press began here. An
 * accepted press sets it to 1, and a release opens the map only while it is still 1.
 */
#include "dungeon/obj_gui_map.hpp"

#include "dungeon/compute.hpp"
#include "dungeon/hud_button.hpp"
#include "dungeon/obj_gui_locationmap.hpp"
#include "platform/runtime.hpp"

namespace dungeon {

namespace {
constexpr double offset_x = 288, offset_y = 140;
}  // namespace

void obj_gui_map::on_create() { hud_button_create(*this, "spr_gui_map", offset_x, offset_y); }

void obj_gui_map::on_step() { hud_follow_panel(*this, offset_x, offset_y); }

void obj_gui_map::on_press() {
  if (hud_button_click()) image_index = 1;
}

void obj_gui_map::on_release() {
  // Only a press that began on the button opens the map.
  if (hud_release_ready() && image_index == 1) {
    plat::instance_create<obj_gui_locationmap>(x, y);
    hero_halt();
  }
  // Cleared after the test above, which needs the 1; on_global_release clears it too, so it must
  // not run before this handler.
  image_index = 0;
}

void obj_gui_map::on_global_release() { image_index = 0; }

void obj_gui_map::on_draw() { hud_button_draw(*this, image_index, offset_x, offset_y); }

}  // namespace dungeon
