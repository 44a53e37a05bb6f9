#include "dungeon/obj_gui_prokachbutton.hpp"

#include "dungeon/hud_button.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"

namespace dungeon {

namespace {
constexpr double offset_x = 100, offset_y = 140;
constexpr int expression_steps = 60;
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

// The skill-tree screen comes with character progression; until then the
// release only lifts the button.
void obj_gui_prokachbutton::on_release() { pressed = 0; }

void obj_gui_prokachbutton::on_global_release() { pressed = 0; }

void obj_gui_prokachbutton::on_draw() {
  hud_button_draw(*this, pressed, offset_x, offset_y);
  state::obj_global_controll* g = state::record();
  if (!g) return;
  const char* portrait = nullptr;
  if (g->char_ == state::class_thief) portrait = "spr_portrets_vor";
  if (g->char_ == state::class_mage) portrait = "spr_portrets_mag";
  if (portrait) plat::draw_sprite(plat::sprite_find(portrait), n, x, y);
  if (g->point > 0) plat::draw_sprite(plat::sprite_find("spr_gui_levelup"), 0, x, y);
}

void obj_gui_prokachbutton::list_fields(std::vector<Field>& out) {
  out.push_back({"n", &n});
  out.push_back({"pressed", &pressed});
}

}  // namespace dungeon
