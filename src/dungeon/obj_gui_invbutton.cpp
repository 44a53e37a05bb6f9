/*
 * Hands one panel offset to the shared HUD helpers for creation, stepping and drawing. Frame 1 is
 * the held look: an accepted press sets it, and both release handlers return it to 0, whether or
 * not the inventory was opened.
 */
#include "dungeon/obj_gui_invbutton.hpp"

#include "dungeon/compute.hpp"
#include "dungeon/hud_button.hpp"
#include "inventory/obj_gui_inv.hpp"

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

// Wherever the press began, a release over the button opens the screen.
void obj_gui_invbutton::on_release() {
  if (hud_release_ready()) {
    inventory::inventory_open();
    hero_halt();
  }
  image_index = 0;
}

void obj_gui_invbutton::on_global_release() { image_index = 0; }

void obj_gui_invbutton::on_draw() { hud_button_draw(*this, image_index, offset_x, offset_y); }

}  // namespace dungeon
