#include "catalogue/item_tooltip.hpp"

#include <string>

#include "catalogue/item_catalogue.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"
#include "ui/screen_kit.hpp"
#include "ui/text_style.hpp"
#include "ui/under_copy.hpp"

namespace catalogue {
namespace {

// The plate's top-left corner from the icon's centre.
constexpr double plate_dx = -40, plate_dy = -40;
constexpr int plate_frame = 1;
// The scroll's centre, from the screen's left edge and the icon's y.
constexpr double scroll_dx = 192, scroll_dy = -100;
// An ingredient stack's count, from the icon's centre.
constexpr double count_dx = 25, count_dy = 15;

// Text places, from the screen's left edge and the icon's y.
struct Places {
  double x, name_y, stats_y;
  // Only the two-line places give a spacing. With the icon at y 300 the stat text starts at 300 -
  // 108 = 192 and its property line follows at 208.
  double line;  // between stat lines; -1 the font's own
};
constexpr Places one_line_places{192, -130, -105, -1};
constexpr Places two_line_places{194, -132, -108, 16};

void draw_tooltip(const IconLook& icon, const ScreenLook& screen) {
  plat::draw_sprite_ext(plat::sprite_find("spr_gui_scroll"), icon.scr >= 1 ? 1 : 0,
                        screen.x + scroll_dx, icon.y + scroll_dy, 1, 1, 0, plat::c_white, 1);
  const state::obj_global_controll* g = state::record();
  const auto text = item_text(icon.item_type, icon.sheet, icon.id, g ? g->lang : 0);
  if (!text) return;
  const Places& at = text->layout == Layout::two_line ? two_line_places : one_line_places;
  const double x = screen.x + at.x;
  ui::draw_name_and_stats(x, icon.y + at.name_y, icon.y + at.stats_y, std::string(text->name),
                          std::string(text->stats), at.line);
}

}  // namespace

void draw_item_icon(const IconLook& icon, const ScreenLook& screen) {
  if (screen.open && icon.x == icon.home_x && icon.y == icon.home_y)
    plat::draw_sprite_ext(plat::sprite_find("spr_zagluchka"), plate_frame, icon.x + plate_dx,
                          icon.y + plate_dy, 1, 1, 0, plat::c_white, 1);
  int sprite = -1, frame = -1;
  if (state::item_picture(icon.sheet, icon.id, sprite, frame))
    plat::draw_sprite_ext(sprite, frame, icon.x, icon.y, 1, 1, 0, plat::c_white,
                          ui::opacity(icon.alpha));
  if (icon.item_type == state::type_ingredient) {
    ui::TextStyle style("font1", plat::HAlign::center);
    plat::draw_text(icon.x + count_dx, icon.y + count_dy, ui::number_text(icon.count));
  }
  if (icon.select == 1 && screen.open && screen.drop > 0) draw_tooltip(icon, screen);
}

}  // namespace catalogue
