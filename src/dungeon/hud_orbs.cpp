/*
 * Shows health and mana by covering the empty top of each orb, so a lower value draws a taller
 * cover. The panel is placed before its corner is read, the heights are stored in the record, and
 * the numbers are drawn last so that they lie over the covers.
 */
#include "dungeon/hud_orbs.hpp"

#include <algorithm>
#include <string>

#include "dungeon/obj_GUI.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/runtime.hpp"
#include "ui/screen_kit.hpp"
#include "ui/text_style.hpp"

namespace dungeon {

namespace {
// From the bottom panel's corner.
constexpr double hp_cover_x = 10, mana_cover_x = 392, cover_y = 146, cover_w = 78;
constexpr double hp_text_x = 51, mana_text_x = 434, text_y = 170, shadow = 2;
constexpr int hp_shadow = plat::make_colour(42, 10, 6);
constexpr int mana_shadow = plat::make_colour(11, 14, 36);
constexpr int value_colour = plat::make_colour(224, 196, 170);

void draw_value(double x, double y, double value, int shadow_colour) {
  const std::string s = ui::whole_number_text(value);
  plat::draw_text_colour(x + shadow, y + shadow, s, shadow_colour, 1);
  plat::draw_text_colour(x, y, s, value_colour, 1);
}
}  // namespace

// With 30 of 120 the cover is 76 - 19 = 57 px high. Mana of -10 out of 100 would give 83.6 and is
// clamped to 76, while a value above the maximum gives 0.
double orb_cover(double value, double maximum) {
  // Written as a negation so that a NaN maximum also ends here, as a full cover, and the division
  // below never sees a 0.
  if (!(maximum > 0)) return orb_height;
  return std::clamp(orb_height - orb_height * value / maximum, 0.0, orb_height);
}

void draw_orbs(state::obj_global_controll& g) {
  obj_GUI* panel = plat::instance_first<obj_GUI>();
  if (!panel) return;
  panel->place();
  const double px = panel->x, py = panel->y;
  g.uron = orb_cover(g.hp, g.maxhp);
  g.rashod = orb_cover(g.mana, g.maxmana);
  const int cover = plat::sprite_find("spr_gui_manahp");
  plat::draw_sprite_part(cover, 0, 0, 0, cover_w, g.uron, px + hp_cover_x, py + cover_y);
  plat::draw_sprite_part(cover, 0, 0, 0, cover_w, g.rashod, px + mana_cover_x, py + cover_y);
  ui::TextStyle style("font1", plat::HAlign::center, plat::VAlign::middle);
  // A blow past death leaves health below 0; the orb shows 0. Mana may stay
  // below 0 after a cast and shows as it stands.
  draw_value(px + hp_text_x, py + text_y, std::max(g.hp, 0.0), hp_shadow);
  draw_value(px + mana_text_x, py + text_y, g.mana, mana_shadow);
}

}  // namespace dungeon
