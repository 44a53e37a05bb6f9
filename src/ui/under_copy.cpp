#include "ui/under_copy.hpp"

#include "platform/assets.hpp"

namespace ui {

void draw_under_copied(double x, double y, const std::string& text, int colour, double line) {
  plat::draw_set_colour(under_copy_colour);
  plat::draw_text_ext(x, y + under_copy_drop, text, line, -1);
  plat::draw_set_colour(colour);
  plat::draw_text_ext(x, y, text, line, -1);
}

void draw_description_plate(double x1, double y1, double x2, double y2) {
  plat::draw_set_colour(description_plate_colour);
  plat::draw_rectangle(x1, y1, x2, y2, false);
}

void draw_name_and_stats(double x, double name_y, double stats_y, const std::string& name,
                         const std::string& stats, double line) {
  plat::draw_set_font(plat::font_find("font1"));
  draw_under_copied(x, name_y, name, item_name_colour);
  plat::draw_set_font(plat::font_find("font2"));
  draw_under_copied(x, stats_y, stats, stat_text_colour, line);
}

}  // namespace ui
