/*
 * Builds the pressed look from two passes of the same text and composes an item's texts from two
 * such calls. The draw state is put back after each call by the TextStyle inside it.
 */
#include "ui/under_copy.hpp"

#include "ui/text_style.hpp"

namespace ui {

void draw_under_copied(const char* font, double x, double y, const std::string& text, int colour,
                       double line) {
  TextStyle style(font, plat::HAlign::center);
  style.colour(under_copy_colour);
  plat::draw_text_ext(x, y + under_copy_drop, text, line, -1);
  style.colour(colour);
  plat::draw_text_ext(x, y, text, line, -1);
}

void draw_description_plate(double x1, double y1, double x2, double y2) {
  plat::draw_rectangle_colour(x1, y1, x2, y2, description_plate_colour, false);
}

void draw_name_and_stats(double x, double name_y, double stats_y, const std::string& name,
                         const std::string& stats, double line) {
  // The name is passed no line distance, so `line` spaces the stat text alone.
  draw_under_copied("font1", x, name_y, name, item_name_colour);
  draw_under_copied("font2", x, stats_y, stats, stat_text_colour, line);
}

}  // namespace ui
