/*
 * Pins the bottom panel to the view and draws the experience bar and the counters from the state
 * record. Creation also makes the panel's buttons, and place is repeated in both step and draw so
 * that the panel follows the view.
 */
#include "dungeon/obj_GUI.hpp"

#include <algorithm>
#include <string>

#include "dungeon/hud_button.hpp"
#include "dungeon/obj_gui_invbutton.hpp"
#include "dungeon/obj_gui_map.hpp"
#include "dungeon/obj_gui_prokachbutton.hpp"
#include "dungeon/spell_button.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/fonts.hpp"
#include "platform/runtime.hpp"
#include "state/obj_global_controll.hpp"
#include "ui/screen_kit.hpp"
#include "ui/text_style.hpp"

namespace dungeon {

namespace {
constexpr double exp_x = 180, exp_y = 244, exp_w = 290, exp_h = 10;
constexpr double gold_x = 62, keys_x = 118, level_x = 156, counters_y = 238;
// The coin and the key drawn on the panel, left to right, and the gap a
// counter keeps from them and from the level: the widest count fits
// between them.
constexpr double coin_right = 47, key_left = 90, key_right = 109, counter_gap = 2;
constexpr int gold_colour = plat::make_colour(206, 170, 6);
constexpr int level_colour = plat::make_colour(224, 196, 170);

}  // namespace

double exp_bar_width(double ex, double exup) {
  // Written as a negated test so that NaN gives 0 as well as zero and negative values, and the
  // division never sees them. With ex 50 and exup 200 the bar is 290 * 50 / 200 = 72.5 px wide.
  if (!(exup > 0)) return 0;
  return std::clamp(exp_w * ex / exup, 0.0, exp_w);
}

void obj_GUI::on_create() {
  sprite_index = plat::sprite_find("spr_gui");
  set_box(0, gui_picture_top, plat::view_width, gui_height);
  depth = hud_panel_depth;
  // Must come before the buttons, which are created at the panel's x and y.
  place();
  plat::instance_create<obj_gui_invbutton>(x, y);
  plat::instance_create<obj_gui_prokachbutton>(x, y);
  plat::instance_create<obj_gui_map>(x, y);
  make_spell_buttons(*this);
}

void obj_GUI::place() {
  x = plat::view(0).x;
  y = plat::view(0).y + gui_offset_y;
}

void obj_GUI::on_step() { place(); }

void obj_GUI::on_draw() {
  // The view may have moved since the step; placing again keeps the panel from trailing behind it.
  place();
  plat::draw_sprite(sprite_index, 0, x, y);
  state::obj_global_controll* g = state::record();
  // With no state record the bare panel is still drawn, without bar or counters.
  if (!g) return;
  plat::draw_sprite_part(plat::sprite_find("spr_exp"), 0, 0, 0, exp_bar_width(g->ex, g->exup),
                         exp_h, x + exp_x, y + exp_y);
  ui::TextStyle style("font2", plat::HAlign::center, plat::VAlign::middle);
  style.colour(gold_colour).alpha(1);
  const std::string level = "Lvl " + ui::whole_number_text(g->level);
  // The level text is centred on level_x, so its left edge moves with its width and limits the
  // room for the keys. At 40 px wide it starts at 136, which leaves the key count 111 to 134. It
  // is measured after the style has set the font.
  const double level_left = level_x - plat::string_width(level) / 2;
  ui::draw_text_within(x + gold_x, y + counters_y, ui::whole_number_text(g->gold),
                       x + coin_right + counter_gap, x + key_left - counter_gap);
  ui::draw_text_within(x + keys_x, y + counters_y, ui::whole_number_text(g->key),
                       x + key_right + counter_gap, x + level_left - counter_gap);
  plat::draw_text_colour(x + level_x, y + counters_y, level, level_colour, 1);
}

}  // namespace dungeon
