/*
 * Opens a modal at creation and closes it in on_destroy, so the pair holds however the window is
 * removed. Position is derived from the view and `sdvig` on each step and again just before
 * drawing, which keeps the window fixed on screen while the view moves.
 */
#include "dungeon/obj_gui_locationmap.hpp"

#include "dungeon/dungeon_globals.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/runtime.hpp"
#include "ui/modal.hpp"
#include "ui/obj_message.hpp"
#include "ui/screen_kit.hpp"

namespace dungeon {

namespace {
constexpr double slide_step = 24;
constexpr double window_y = 100;
constexpr double icon_x = 4, icon_y = 50, icon_size = 20;
// Close button from the window's corner.
constexpr ui::Area close_area{415, 0, 465, 60};
constexpr int window_w = 480, window_h = 560;
constexpr double window_depth = -350001;
}  // namespace

void obj_gui_locationmap::on_create() {
  sprite_index = plat::sprite_find("spr_gui_locationmap");
  ui::modal_open(*this, ui::dimmer_depth_window);
  sdvig = 480;
  set_box(0, 0, window_w, window_h);
  depth = window_depth;
  place();
}

void obj_gui_locationmap::place() {
  x = plat::view(0).x + 1 - sdvig;
  y = plat::view(0).y + window_y;
}

void obj_gui_locationmap::on_step() {
  // 480 / 24 gives exactly 20 steps. A step that did not divide 480 would carry `sdvig` below 0
  // and leave the window resting too far right.
  if (sdvig > 0) sdvig -= slide_step;
  place();
}

void obj_gui_locationmap::on_press() {
  // A box over the map has the presses; the map's dimmer stays under it.
  if (ui::message_box_exists() || !ui::pressed_in(*this, close_area)) return;
  ui::click_sound();
  plat::instance_destroy(this);
}

void obj_gui_locationmap::on_draw() {
  place();
  plat::draw_sprite(sprite_index, 0, x, y);
  const int icons = plat::sprite_find("spr_gui_locationmap_icon");
  // Columns start at 1 and rows at 2, so the first icon drawn, (1, 2), lands at x + 24, y + 90.
  for (int i = 1; i <= tiles; ++i)
    for (int j = 2; j <= dmap_size; ++j)
      plat::draw_sprite(icons, dmap_get(i, j), x + icon_x + icon_size * i,
                        y + icon_y + icon_size * j);
}

void obj_gui_locationmap::on_destroy() { ui::modal_close(*this); }

void obj_gui_locationmap::list_fields(std::vector<Field>& out) { out.push_back({"sdvig", &sdvig}); }

}  // namespace dungeon
