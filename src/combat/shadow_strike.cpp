#include "combat/shadow_strike.hpp"

#include <algorithm>
#include <cmath>

#include "combat/combat_rules.hpp"
#include "combat/fight_feedback.hpp"
#include "combat/hero_fight.hpp"
#include "combat/obj_enemy.hpp"
#include "combat/skills/skill_rules.hpp"
#include "platform/particles.hpp"
#include "platform/random.hpp"
#include "platform/reals.hpp"
#include "platform/runtime.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"
#include "state/record_queries.hpp"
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

// The strike's end: every enemy in play is hurt, and a fight goes on with
// the enemy's turn.
void strike_hit(const ui::obj_black& veil) {
  plat::with_each<obj_enemy>([&](obj_enemy& e) {
    e.hp -= veil.uron;
    damage_text(e, veil.uron);
  });
  cast_hand_off(true);
}

}  // namespace

void strike_create(ui::obj_black& veil) {
  state::obj_global_controll* g = state::record();
  if (!g) return;
  veil.level = state::skill_level(state::skill_shadow_blow);
  veil.uron = dagger_damage(g->ag + g->agp, std::min(veil.level, max_divisor_level));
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
    plat::with_each<obj_enemy>([&](obj_enemy& e) {
      burst(&state::obj_global_controll::smash1main, &state::obj_global_controll::smash1,
            e.x + slash_dx, e.y + slash_dy, slash_burst);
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
