#include "dungeon/obj_gui_locationmap.hpp"

#include "dungeon/dungeon_globals.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/runtime.hpp"
#include "platform/sound.hpp"
#include "ui/modal.hpp"

namespace dungeon {

namespace {
constexpr double slide_step = 24;
constexpr double window_y = 100;
constexpr double icon_x = 4, icon_y = 50, icon_size = 20;
// Close button from the window's corner, both bounds excluded.
constexpr double close_x1 = 415, close_y1 = 0, close_x2 = 465, close_y2 = 60;
constexpr int window_w = 480, window_h = 560;
constexpr double window_depth = -350001;
}  // namespace

void obj_gui_locationmap::on_create() {
  sprite_index = plat::sprite_find("spr_gui_locationmap");
  ui::modal_open(ui::dimmer_depth_window);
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
  if (sdvig > 0) sdvig -= slide_step;
  place();
}

void obj_gui_locationmap::on_press() {
  const double px = plat::mouse_x() - x, py = plat::mouse_y() - y;
  if (!(px > close_x1 && px < close_x2 && py > close_y1 && py < close_y2)) return;
  plat::sound_play(plat::sound_find("snd_click"));
  ui::dimmers_destroy();
  plat::instance_destroy(this);
}

void obj_gui_locationmap::on_draw() {
  place();
  plat::draw_sprite(sprite_index, 0, x, y);
  const int icons = plat::sprite_find("spr_gui_locationmap_icon");
  for (int i = 1; i <= tiles; ++i)
    for (int j = 2; j <= dmap_size; ++j)
      plat::draw_sprite(icons, dmap_get(i, j), x + icon_x + icon_size * i,
                        y + icon_y + icon_size * j);
}

void obj_gui_locationmap::on_destroy() { ui::modal_release(); }

void obj_gui_locationmap::list_fields(std::vector<Field>& out) { out.push_back({"sdvig", &sdvig}); }

}  // namespace dungeon
