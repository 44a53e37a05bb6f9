// The hero's stat column, as the inventory and the skill tree show it: one
// "ST:12" line a stat (base + equipment bonus), red while a worn item or a
// battle buff lowers the stat, green while one raises it, white otherwise.
#pragma once

#include <array>

namespace ui {

// The six lines, centred on x, at heights y + line_y (ST, DR, EN, IN, AG, RS).
void draw_hero_stats(double x, double y, const std::array<double, 6>& line_y);

}  // namespace ui
