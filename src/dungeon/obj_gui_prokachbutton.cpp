#include "dungeon/obj_gui_prokachbutton.hpp"

#include "dungeon/compute.hpp"
#include "dungeon/hud_button.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/runtime.hpp"
#include "progression/obj_gui_prokach.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"

namespace dungeon {

namespace {
constexpr double offset_x = 100, offset_y = 140;
constexpr double portrait_dx = 16, portrait_dy = 16, marker_dx = 18, marker_dy = 18;
constexpr int expression_steps = 60;

// Idle and pressed frames: the thief's and the mage's own; every other
// class shows the mage's idle frame throughout.
double button_frame(bool pressed) {
  const state::obj_global_controll* g = state::record();
  const double cls = g ? g->char_ : 0;
  if (cls == state::class_thief) return pressed ? 3 : 2;
  if (cls == state::class_mage) return pressed ? 1 : 0;
  return 0;
}
}  // namespace

void obj_gui_prokachbutton::on_create() {
  hud_button_create(*this, "spr_gui_prokachbutton", offset_x, offset_y);
}

void obj_gui_prokachbutton::on_step() {
  hud_follow_panel(*this, offset_x, offset_y);
  // A new expression meanwhile does not lengthen the one showing.
  if (n > 0 && alarm[0] < 0) alarm[0] = expression_steps;
}

void obj_gui_prokachbutton::on_timer(int t) {
  if (t == 0) n = 0;
}

void obj_gui_prokachbutton::on_press() {
  if (hud_button_click()) pressed = 1;
}

// A release opens the screen also after a press that began elsewhere; the
// hero then stops at the centre of his tile.
void obj_gui_prokachbutton::on_release() {
  if (hud_release_ready()) {
    plat::instance_create<progression::obj_gui_prokach>(x, y);
    hero_halt();
  }
  pressed = 0;
}

void obj_gui_prokachbutton::on_global_release() { pressed = 0; }

void obj_gui_prokachbutton::on_draw() {
  image_index = button_frame(pressed != 0);
  hud_button_draw(*this, image_index, offset_x, offset_y);
  state::obj_global_controll* g = state::record();
  if (!g) return;
  const char* portrait = nullptr;
  if (g->char_ == state::class_thief) portrait = "spr_portrets_vor";
  if (g->char_ == state::class_mage) portrait = "spr_portrets_mag";
  if (portrait) plat::draw_sprite(plat::sprite_find(portrait), n, x + portrait_dx, y + portrait_dy);
  if (g->point > 0)
    plat::draw_sprite(plat::sprite_find("spr_gui_levelup"), 0, x + marker_dx, y + marker_dy);
}

void obj_gui_prokachbutton::list_fields(std::vector<Field>& out) {
  out.push_back({"n", &n});
  out.push_back({"pressed", &pressed});
}

void portrait_show(double n) {
  if (auto* button = plat::instance_first<obj_gui_prokachbutton>()) button->n = n;
}

}  // namespace dungeon
