#include "combat/shadow_strike.hpp"

#include <algorithm>
#include <cmath>

#include "combat/arena.hpp"
#include "platform/particles.hpp"
#include "platform/random.hpp"
#include "platform/reals.hpp"
#include "platform/runtime.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"
#include "ui/obj_black.hpp"
#include "ui/obj_text_up.hpp"
#include "ui/screen_kit.hpp"

namespace combat {
namespace {

constexpr double strike_rise = 0.05;    // per step, darkening and brightening
constexpr int strike_black_steps = 20;  // timer 1: full black, then brightening
constexpr int strike_slash_steps = 15;  // timer 2: slashes stop
constexpr int slash_burst = 10;
constexpr double slash_dx = 30, slash_dy = -20;
// Level 5 is the last that keeps a divisor; saved levels are not trusted.
constexpr double max_divisor_level = 5;
constexpr double max_spread = 1e15;
// The hand-off: the enemy returns home, then strikes.
constexpr int handoff_turn_steps = 30, handoff_home_steps = 10;

// The strike's end: every enemy in play is hurt, and a fight goes on with
// the enemy's turn.
void strike_hit(const ui::obj_black& veil) {
  each_enemy([&](Foe e) {
    *e.hp -= veil.uron;
    ui::text_up(*e.inst, "-" + ui::number_text(veil.uron), ui::text_white, ui::text_maroon);
  });
  if (!arena().fought_enemy) return;
  Foe foe = arena().fought_enemy();
  if (!foe || !(*foe.hp > 0)) return;
  if (arena().hero_yields_turn) arena().hero_yields_turn();
  foe.inst->alarm[0] = handoff_turn_steps;
  foe.inst->alarm[1] = handoff_home_steps;
}

}  // namespace

void strike_create(ui::obj_black& veil) {
  state::obj_global_controll* g = state::record();
  if (!g) return;
  for (int n = 1; n <= state::spell_slots; ++n)
    if (g->spell[n] == state::skill_shadow_blow) {
      veil.level = g->spelllevel[n];
      break;
    }
  double a = (g->ag + g->agp) * 10 / (6 - std::min(veil.level, max_divisor_level));
  // Bounded so that a saved agility of any size still makes a whole roll.
  double spread = std::min(std::fabs(a * 10 / 100), max_spread);
  veil.uron = plat::R(
      a + static_cast<double>(plat::irandom_range(static_cast<long long>(std::ceil(-spread)),
                                                  static_cast<long long>(std::floor(spread)))));
}

void strike_step(ui::obj_black& veil) {
  if (veil.spell == 1) {
    if (plat::real_lt(veil.image_alpha, 1)) {
      veil.image_alpha = std::min(1.0, veil.image_alpha + strike_rise);
    } else {
      veil.alarm[1] = strike_black_steps;
      veil.alarm[2] = strike_slash_steps;
      veil.spell = 3;
    }
  }
  if (veil.spell == 3 && plat::real_ge(veil.image_alpha, 1)) {
    if (state::obj_global_controll* g = state::record())
      each_enemy([&](Foe e) {
        plat::part_particles_create(static_cast<int>(g->smash1main), e.inst->x + slash_dx,
                                    e.inst->y + slash_dy, static_cast<int>(g->smash1), slash_burst);
      });
  }
  if (veil.spell == 2) {
    if (plat::real_gt(veil.image_alpha, 0)) {
      veil.image_alpha = std::max(0.0, veil.image_alpha - strike_rise);
    } else {
      strike_hit(veil);
      plat::instance_destroy(&veil);
    }
  }
}

void strike_timer(ui::obj_black& veil, int n) {
  if (n == 2 && veil.spell == 3) veil.spell = 4;
  if (n == 1 && (veil.spell == 3 || veil.spell == 4)) veil.spell = 2;
}

}  // namespace combat
