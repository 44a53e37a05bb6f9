/*
 * Reads the six stat groups from the record on every call and keeps nothing between calls, so the
 * column follows the record at once and nothing is drawn while there is none.
 */
#include "ui/hero_stats.hpp"

#include <string>

#include "platform/draw.hpp"
#include "state/record_queries.hpp"
#include "ui/screen_kit.hpp"
#include "ui/text_style.hpp"

namespace ui {

namespace {
// The order must match state::stat_groups, as one index k picks the label, the group and the
// height.
constexpr const char* labels[] = {"ST:", "DR:", "EN:", "IN:", "AG:", "RS:"};
constexpr int stat_down = plat::make_colour(243, 37, 37);
constexpr int stat_up = plat::make_colour(102, 212, 83);
}  // namespace

void draw_hero_stats(double x, double y, const std::array<double, 6>& line_y) {
  const state::obj_global_controll* g = state::record();
  if (!g) return;
  TextStyle style("font1", plat::HAlign::center);
  for (int k = 0; k < 6; ++k) {
    const state::StatGroup& s = state::stat_groups[k];
    const double bonus = g->*s.bonus, buff = g->*s.buff;
    // A loss outranks a gain: bonus 3 with buff -1 draws red. The buff affects the colour but is
    // not added to the number.
    int colour = plat::c_white;
    if (bonus < 0 || buff < 0)
      colour = stat_down;
    else if (bonus > 0 || buff > 0)
      colour = stat_up;
    plat::draw_text_colour(x, y + line_y[k], labels[k] + whole_number_text(g->*s.base + bonus),
                           colour, 1);
  }
}

}  // namespace ui
