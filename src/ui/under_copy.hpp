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

// Draws `text` in `font`, centred on x from y down, over its under-copy;
// '#' breaks lines `line` px apart (-1: the font's own).
void draw_under_copied(const char* font, double x, double y, const std::string& text, int colour,
                       double line = -1);

// The flat parchment plate a screen lays under a description, over
// [x1, x2) x [y1, y2).
constexpr int description_plate_colour = plat::make_colour(193, 179, 115);
void draw_description_plate(double x1, double y1, double x2, double y2);

// An item's name in font1 and its stat text in font2 under it, each centred
// over its under-copy; '#' breaks the stat text `line` px apart (-1: the
// font's own).
void draw_name_and_stats(double x, double name_y, double stats_y, const std::string& name,
                         const std::string& stats, double line = -1);

}  // namespace ui
