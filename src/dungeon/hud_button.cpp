/*
 * Gives the bottom panel's buttons their shared placing, press and release tests, and drawing. A
 * button takes its place from the panel at creation and again at each draw, so it moves with the
 * panel. Press and release both pass through hud_buttons_ready(), then each adds its own test for
 * windows.
 */
#include "dungeon/hud_button.hpp"

#include "dungeon/dungeon_globals.hpp"
#include "dungeon/maze_ctrl.hpp"
#include "dungeon/obj_GUI.hpp"
#include "dungeon/player.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/runtime.hpp"
#include "ui/modal.hpp"
#include "ui/screen_kit.hpp"

namespace dungeon {

// A missing hero or controller counts as not ready, so the buttons are dead outside a running
// level.
bool hud_buttons_ready() {
  player* hero = plat::find<player>(hero_id);
  maze_ctrl* ctrl = plat::find<maze_ctrl>(ctrl_id);
  return hero && ctrl && hero->boy == 0 && ctrl->pth == 0 && !ui::dimmer_exists();
}

bool gesture_on_window() {
  const maze_ctrl* ctrl = plat::find<maze_ctrl>(ctrl_id);
  return ctrl && ctrl->window_press;
}

bool hud_release_ready() { return hud_buttons_ready() && !gesture_on_window(); }

void hud_follow_panel(plat::Instance& button, double dx, double dy) {
  if (obj_GUI* panel = plat::instance_first<obj_GUI>()) {
    // The panel is placed first because its own position may lag the view; without a panel the
    // button stays where it is.
    panel->place();
    button.x = panel->x + dx;
    button.y = panel->y + dy;
  }
}

void hud_button_create(plat::Instance& button, const char* sheet, double dx, double dy) {
  button.sprite_index = plat::sprite_find(sheet);
  button.image_speed = 0;
  button.image_index = 0;
  button.depth = hud_button_depth;
  button.set_box(0, 0, hud_button_size, hud_button_size);
  hud_follow_panel(button, dx, dy);
}

bool hud_button_click() {
  if (!hud_buttons_ready() || ui::window_takes_press()) return false;
  ui::click_sound();
  return true;
}

void hud_button_draw(plat::Instance& button, double frame, double dx, double dy) {
  hud_follow_panel(button, dx, dy);
  plat::draw_sprite(button.sprite_index, frame, button.x, button.y);
}

}  // namespace dungeon
