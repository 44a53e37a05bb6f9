/*
 * Grows a window from nothing to full size, then creates the hero art and draws class text, six
 * stats and a level over it. The text and figures are read from the state record on each draw, not
 * kept here. Presses are tested against fixed areas and lead to the previous room, to the next
 * room, or to a new game for the class copied at creation.
 */
#include "flow/obj_select_windows.hpp"

#include <algorithm>

#include "flow/obj_icon.hpp"
#include "flow/obj_select_hero_art.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/reals.hpp"
#include "platform/runtime.hpp"
#include "state/class_defaults.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"
#include "ui/text_style.hpp"

namespace flow {
namespace {

constexpr double grow = 0.05;
constexpr const char* mage_text =
    "Weak in melee.#Has damaging spells.#Defining parameter -#intellect.";
constexpr double class_text_x = 36, class_text_y = 100;
constexpr double level_x = 70, level_y = 36;
constexpr double stats_x = 164, stats_y0 = 216, stats_gap = 30, shadow = 2;
constexpr int dark_text = plat::make_colour(26, 24, 24);
constexpr int level_colour = plat::make_colour(246, 204, 181);
constexpr int stat_colour = plat::make_colour(222, 222, 222);
constexpr int stat_shadow = plat::make_colour(24, 20, 18);

}  // namespace

void obj_select_windows::on_create() {
  sprite_index = plat::sprite_find("spr_select_windows");
  image_speed = 0;
  image_xscale = image_yscale = 0;
  depth = -30;
  // Copied once; without a record select_char keeps its initial 0.
  if (state::obj_global_controll* g = state::record()) select_char = g->char_;
}

void obj_select_windows::on_step() {
  if (image_xscale < 1) {
    // About twenty steps of 0.05, with min ending at exactly 1. The return holds the hero art back
    // until the step after the window is full size.
    image_xscale = image_yscale = std::min(1.0, image_xscale + grow);
    return;
  }
  if (!plat::instance_exists<obj_select_hero_art>())
    plat::instance_create<obj_select_hero_art>(art_x, art_y);
}

void obj_select_windows::on_global_press() {
  const double cx = x + corner_dx, cy = y + corner_dy;
  if (ui::pressed_in(cx, cy, close_area)) {
    ui::click_sound();
    plat::room_goto_previous();
  }
  if (ui::pressed_in(cx, cy, play_area)) {
    ui::click_sound();
    plat::room_goto_next();
  }
  if (ui::pressed_in(cx, cy, new_game_area)) new_game();
}

void obj_select_windows::new_game() {
  ui::click_sound();
  plat::with_each<obj_icon>([](obj_icon& i) {
    // The icon holds a level of its own, so the selected one is set back here as well.
    if (i.select == 1) i.lvl = 1;
  });
  state::new_game(select_char);
}

void obj_select_windows::on_draw() {
  plat::draw_sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale, 0, plat::c_white, 1);
  state::obj_global_controll* g = state::record();
  // The text offsets fit the full-size window only, so nothing is written while it grows.
  if (!g || plat::real_lt(image_xscale, 1)) return;
  const double left = x + corner_dx, top = y + corner_dy;
  {
    ui::TextStyle style("font2");
    if (g->char_ == state::class_mage)
      plat::draw_text_colour(left + class_text_x, top + class_text_y, mage_text, dark_text, 1);
    // Base plus bonus: at 5 with atp 2 shows as 7.
    const double shown[6] = {g->at + g->atp, g->df + g->dfp, g->en + g->enp,
                             g->in + g->inp, g->ag + g->agp, g->re + g->rep};
    for (int i = 0; i < 6; ++i) {
      // Rows stand 30 apart, from 216 for the first down to 366 for the sixth.
      const double sy = top + stats_y0 + stats_gap * i;
      plat::draw_text_colour(left + stats_x + shadow, sy + shadow, ui::number_text(shown[i]),
                             stat_shadow, 1);
      plat::draw_text_colour(left + stats_x, sy, ui::number_text(shown[i]), stat_colour, 1);
    }
  }
  ui::TextStyle style("font4", plat::HAlign::center);
  plat::draw_text_colour(left + level_x, top + level_y, "Lv " + ui::number_text(g->level),
                         level_colour, 1);
}

void obj_select_windows::list_fields(std::vector<Field>& out) {
  out.push_back({"select_char", &select_char});
}

}  // namespace flow
