#include "dungeon/obj_slot.hpp"

#include "dungeon/hud_button.hpp"
#include "inventory/obj_zeliy_inv.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/runtime.hpp"
#include "ui/modal.hpp"
#include "ui/obj_message.hpp"
#include "ui/screen_kit.hpp"

namespace dungeon {

namespace {
// The menu button, from the panel's corner.
constexpr ui::Area menu_area{384, 18, 468, 102};
}  // namespace

void obj_slot::on_create() {
  sprite_index = plat::sprite_find("spr_slot");
  set_box(0, 0, plat::view_width, slot_height);
  depth = hud_panel_depth;
  place();
}

// The potions of the quick slots stand on the panel from the level's start.
void obj_slot::on_room_start() { inventory::quick_slot_icons_create(); }

void obj_slot::place() {
  x = plat::view(0).x;
  y = plat::view(0).y;
}

void obj_slot::on_step() { place(); }

void obj_slot::on_press() {
  // A press on a window over the panel is the window's.
  if (!ui::pressed_in(*this, menu_area) || ui::window_takes_press()) return;
  ui::click_sound();
  press = 1;
}

void obj_slot::on_release() {
  if (!ui::pressed_in(*this, menu_area) || ui::dimmer_exists() || gesture_on_window()) return;
  press = 0;
  ui::obj_message* box = plat::instance_create<ui::obj_message>(x, y);
  box->text = "You really want#to quit?";
  box->type = ui::message_quit;
}

void obj_slot::on_global_release() { press = 0; }

void obj_slot::on_draw() {
  // Placed again here so that the panel is drawn at the view's current corner even if the view has
  // moved since the step.
  place();
  plat::draw_sprite(sprite_index, 0, x, y);
  int menu = plat::sprite_find("spr_gui_menu");
  // Frame 1 shows under a dimmer, frame 0 while held; otherwise nothing is drawn and the panel's
  // own picture shows.
  if (ui::dimmer_exists())
    plat::draw_sprite(menu, 1, x + menu_area.left, y + menu_area.top);
  else if (press == 1)
    plat::draw_sprite(menu, 0, x + menu_area.left, y + menu_area.top);
}

void obj_slot::list_fields(std::vector<Field>& out) { out.push_back({"press", &press}); }

}  // namespace dungeon
