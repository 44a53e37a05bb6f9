#include "dungeon/obj_gui_invbutton.hpp"

#include "dungeon/hud_button.hpp"

namespace dungeon {

namespace {
constexpr double offset_x = 194, offset_y = 140;
}  // namespace

void obj_gui_invbutton::on_create() {
  hud_button_create(*this, "spr_gui_invbutton", offset_x, offset_y);
}

void obj_gui_invbutton::on_step() { hud_follow_panel(*this, offset_x, offset_y); }

void obj_gui_invbutton::on_press() {
  if (hud_button_click()) image_index = 1;
}

// The inventory screen comes with the inventory; until then the release
// only lifts the button.
void obj_gui_invbutton::on_release() { image_index = 0; }

void obj_gui_invbutton::on_global_release() { image_index = 0; }

void obj_gui_invbutton::on_draw() { hud_button_draw(*this, image_index, offset_x, offset_y); }

}  // namespace dungeon
