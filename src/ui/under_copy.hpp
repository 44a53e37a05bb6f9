// The look of item names and stat texts on scrolls and panels: every line
// is drawn twice, first as a light copy 2 px lower, then in its own colour
// over it, so it reads as pressed into the parchment.
#pragma once

#include <string>

#include "platform/draw.hpp"

namespace ui {

constexpr int under_copy_colour = plat::make_colour(230, 223, 181);
constexpr double under_copy_drop = 2;
constexpr int item_name_colour = plat::make_colour(186, 30, 14);
constexpr int stat_text_colour = plat::make_colour(44, 35, 27);

// Draws `text` at (x, y) in the current font and alignment over its
// under-copy; '#' breaks lines `line` px apart (-1: the font's own).
// Leaves the drawing colour at `colour`.
void draw_under_copied(double x, double y, const std::string& text, int colour, double line = -1);

}  // namespace ui
