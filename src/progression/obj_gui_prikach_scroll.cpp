/*
 * Moves the page knob along the skill-tree screen's track while it is held, and turns the screen
 * to the page under it. A press sets a flag, the step follows the mouse, and x1 holds the spot
 * that place() copies to x.
 */
#include "progression/obj_gui_prikach_scroll.hpp"

#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/runtime.hpp"
#include "progression/obj_gui_prokach.hpp"
#include "ui/obj_message.hpp"

namespace progression {

namespace {
constexpr double track_dy = 536;  // below the panel's corner
constexpr int knob_half = 17;
}  // namespace

void obj_gui_prikach_scroll::on_create() {
  sprite_index = plat::sprite_find("spr_gui_prikach_scroll");
  depth = knob_depth;
  set_box(-knob_half, -knob_half, knob_half, knob_half);
  x1 = x;
  place();
}

void obj_gui_prikach_scroll::place() {
  x = x1;
  // The height comes from the screen, so the knob follows it; without a screen y stays as it was.
  if (obj_gui_prokach* screen = plat::instance_first<obj_gui_prokach>()) y = screen->y + track_dy;
}

void obj_gui_prikach_scroll::on_press() { press = 1; }
void obj_gui_prikach_scroll::on_release() { press = 0; }
void obj_gui_prikach_scroll::on_global_release() { press = 0; }

void obj_gui_prikach_scroll::on_step() {
  obj_gui_prokach* screen = plat::instance_first<obj_gui_prokach>();
  if (screen && press == 1 && !ui::message_box_exists()) {
    // Off the track the knob waits at its last place.
    const double mx = plat::mouse_x(), left = screen->track_left();
    if (mx >= left && mx <= left + track_length) {
      x1 = mx;
      // x1 is in the room while the page marks count from the track's left end.
      screen->show_page(page_at_knob(x1 - left));
    }
  }
  place();
}

void obj_gui_prikach_scroll::on_draw() {
  place();
  plat::draw_sprite(sprite_index, 0, x, y);
}

void obj_gui_prikach_scroll::list_fields(std::vector<Field>& out) {
  out.insert(out.end(), {{"press", &press}, {"x1", &x1}});
}

}  // namespace progression
