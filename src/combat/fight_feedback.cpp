/*
 * Turns fight events into particles and rising texts; scatter works through burst, so without a
 * record neither shows anything.
 */
#include "combat/fight_feedback.hpp"

#include "platform/particles.hpp"
#include "platform/random.hpp"
#include "ui/screen_kit.hpp"

namespace combat {

void burst(PresetField system, PresetField type, double x, double y, int n) {
  if (state::obj_global_controll* g = state::record())
    plat::part_particles_create(static_cast<int>(g->*system), x, y, static_cast<int>(g->*type), n);
}

void scatter(PresetField system, PresetField type, double x, double y, int n, double reach) {
  // The two offsets are drawn separately, so the points fill a square, 48 px wide at the default
  // reach.
  for (int i = 0; i < n; ++i)
    burst(system, type, x + plat::random_range_unscripted(-reach, reach),
          y + plat::random_range_unscripted(-reach, reach), 1);
}

void damage_text(const plat::Instance& over, double n, int fill, bool critical) {
  // The # breaks the line: a critical 12 shows -12 with KRIT below.
  ui::text_up(over, "-" + ui::number_text(n) + (critical ? "#KRIT" : ""), ui::text_white, fill);
}

void notice_text(const plat::Instance& over, const std::string& text) {
  ui::text_up(over, text, ui::text_maroon, ui::text_white);
}

}  // namespace combat
