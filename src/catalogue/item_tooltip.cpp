#include "catalogue/item_tooltip.hpp"

#include <cmath>
#include <string>

#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/fonts.hpp"
#include "state/code_tables.hpp"

namespace catalogue {

// Until the catalogue's texts are in, the tooltip is the scroll alone.
void draw_item_icon(const IconLook& icon, const ScreenLook& screen) {
  if (screen.open && icon.x == icon.home_x && icon.y == icon.home_y)
    plat::draw_sprite(plat::sprite_find("spr_zagluchka"), 1, icon.x - 40, icon.y - 40);
  int sprite = -1, frame = -1;
  if (state::item_picture(icon.sheet, icon.id, sprite, frame))
    plat::draw_sprite_ext(sprite, frame, icon.x, icon.y, 1, 1, 0, plat::c_white, icon.alpha);
  if (icon.item_type == state::type_ingredient) {
    const double n = std::isfinite(icon.count) && std::abs(icon.count) < 1e9 ? icon.count : 0;
    plat::draw_set_alpha(1);
    plat::draw_set_font(plat::font_find("font1"));
    plat::draw_set_halign(plat::HAlign::center);
    plat::draw_set_colour(plat::c_white);
    plat::draw_text(icon.x + 25, icon.y + 15, std::to_string(std::llround(n)));
    plat::draw_set_halign(plat::HAlign::left);
  }
  if (icon.select == 1 && screen.open && screen.drop > 0)
    plat::draw_sprite(plat::sprite_find("spr_gui_scroll"), icon.scr >= 1 ? 1 : 0, screen.x + 192,
                      icon.y - 100);
}

}  // namespace catalogue
