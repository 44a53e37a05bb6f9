/*
 * Draws a text twice, the coloured pass last so that it covers the lowered light copy.
 */
#include "ui/under_copy.hpp"

namespace ui {

void draw_under_copied(double x, double y, const std::string& text, int colour, double line) {
  plat::draw_set_colour(under_copy_colour);
  plat::draw_text_ext(x, y + under_copy_drop, text, line, -1);
  plat::draw_set_colour(colour);
  plat::draw_text_ext(x, y, text, line, -1);
}

}  // namespace ui
