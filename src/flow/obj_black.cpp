/*
 * Covers the view in black for three uses, told apart by start and spell. With start 1 it is a
 * dimmer that fades out; with both 0 it darkens to "Game Over" and restarts the game; otherwise it
 * plays a skill strike. The strike takes spell through 1, 3, 4 and 2, moved on by strike_step and
 * on_timer, and strike_hit lands the damage rolled at creation.
 */
#include "flow/obj_black.hpp"

#include <algorithm>
#include <cmath>

#include "combat/obj_enemy.hpp"
#include "dungeon/obj_text_up.hpp"
#include "dungeon/player.hpp"
#include "flow/flow_util.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/particles.hpp"
#include "platform/random.hpp"
#include "platform/reals.hpp"
#include "platform/runtime.hpp"
#include "state/obj_global_controll.hpp"

namespace flow {
namespace {

constexpr double strike_rise = 0.05;     // per step, darkening and brightening
constexpr double game_over_rise = 0.01;  // per step up to the dimmer's opacity
constexpr double fade_fall = 0.01;       // fading dimmer, per step
constexpr int strike_black_steps = 20;   // timer 1: full black, then brightening
constexpr int strike_slash_steps = 15;   // timer 2: slashes stop
constexpr int slash_burst = 10;
constexpr double slash_dx = 30, slash_dy = -20;
// Level 5 is the last that keeps a divisor; saved levels are not trusted.
constexpr double max_divisor_level = 5;
// Keeps the roll's bounds well inside the range of long long, so the casts below stay defined.
constexpr double max_spread = 1e15;

constexpr int game_over_red = plat::make_colour(255, 0, 0);
// The hand-off: the enemy returns home, then strikes.
constexpr int handoff_turn_steps = 30, handoff_home_steps = 10;

}  // namespace

void obj_black::on_create() {
  sprite_index = plat::sprite_find("spr_black");
  image_speed = 0;
  image_alpha = dimmer_alpha;
  depth = default_depth;
  if (state::obj_global_controll* g = state::record()) {
    for (int n = 1; n <= 6; ++n)
      if (g->spell[n] == shadow_blow_skill) {
        level = g->spelllevel[n];
        break;
      }
    // The divisor shrinks from 6 at level 0 to 1 at level 5. With ag + agp = 30 and level 3 this
    // gives 300 / 3 = 100, and the spread of a tenth makes uron 90 to 110.
    double a = (g->ag + g->agp) * 10 / (6 - std::min(level, max_divisor_level));
    // Bounded so that a saved agility of any size still makes a whole roll.
    double spread = std::min(std::fabs(a * 10 / 100), max_spread);
    uron = plat::R(
        a + static_cast<double>(plat::irandom_range(static_cast<long long>(std::ceil(-spread)),
                                                    static_cast<long long>(std::floor(spread)))));
  }
}

void obj_black::on_step() {
  x = plat::view(0).x;
  y = plat::view(0).y;
  if (start == 1) {
    // The fall needs an opacity already below dimmer_alpha; at exactly that value the dimmer
    // stands still until something lowers it.
    if (image_alpha > 0 && image_alpha < dimmer_alpha) image_alpha -= fade_fall;
    if (plat::real_le(image_alpha, 0)) plat::instance_destroy(this);
    return;
  }
  if (spell == 0) {
    if (plat::real_lt(image_alpha, dimmer_alpha)) {
      image_alpha += game_over_rise;
      // Started only when idle; setting it on every rising step would keep pushing the restart
      // away.
      if (alarm[0] < 0) alarm[0] = game_over_steps;
    } else {
      image_alpha = dimmer_alpha;
    }
    return;
  }
  strike_step();
}

void obj_black::strike_step() {
  if (spell == 1) {
    if (plat::real_lt(image_alpha, 1)) {
      image_alpha = std::min(1.0, image_alpha + strike_rise);
    } else {
      // Both timers start at full black. The slashes end after 15 steps, the black after 20, which
      // leaves a short pause before brightening.
      alarm[1] = strike_black_steps;
      alarm[2] = strike_slash_steps;
      spell = 3;
    }
  }
  // Tested after the block above, so the first slashes come in the same step that reaches full
  // black.
  if (spell == 3 && plat::real_ge(image_alpha, 1)) {
    state::obj_global_controll* g = state::record();
    if (g)
      plat::with_each<combat::obj_enemy>([&](combat::obj_enemy& e) {
        plat::part_particles_create(static_cast<int>(g->smash1main), e.x + slash_dx, e.y + slash_dy,
                                    static_cast<int>(g->smash1), slash_burst);
      });
  }
  if (spell == 2) {
    if (plat::real_gt(image_alpha, 0)) {
      image_alpha = std::max(0.0, image_alpha - strike_rise);
    } else {
      // The damage waits until the screen is clear again, so that the numbers over the enemies can
      // be seen.
      strike_hit();
      plat::instance_destroy(this);
    }
  }
}

void obj_black::strike_hit() {
  plat::with_each<combat::obj_enemy>([&](combat::obj_enemy& e) {
    // One roll serves all: every enemy loses the same uron.
    e.hp -= uron;
    dungeon::text_up(e, "-" + number_text(uron), dungeon::text_white, dungeon::text_maroon);
  });
  dungeon::player* hero = plat::instance_first<dungeon::player>();
  // obj is a double, so its range is checked before the cast to an id; a NaN fails the test as
  // well.
  if (!hero || hero->boy != 1 || !(hero->obj > 0 && hero->obj < 1e15)) return;
  auto* foe = plat::find<combat::obj_enemy>(static_cast<plat::InstanceId>(hero->obj));
  // A foe killed by this strike gets no turn.
  if (!foe || !(foe->hp > 0)) return;
  hero->hod = 2;
  foe->alarm[0] = handoff_turn_steps;
  foe->alarm[1] = handoff_home_steps;
}

void obj_black::on_timer(int n) {
  if (n == 0 && start == 0 && spell == 0) plat::game_restart();
  if (n == 2 && spell == 3) spell = 4;
  // State 3 is accepted beside 4, so brightening starts even if timer 2 has not moved spell on.
  if (n == 1 && (spell == 3 || spell == 4)) spell = 2;
}

void obj_black::on_draw() {
  const plat::View& v = plat::view(0);
  plat::draw_sprite_stretched_ext(sprite_index, 0, v.x, v.y, v.w, v.h, plat::c_white,
                                  std::clamp(image_alpha, 0.0, 1.0));
  bool game_over = start == 0 && spell == 0 && alarm[0] > 0;
  if (!game_over) return;
  plat::draw_set_font(plat::font_find("font3"));
  plat::draw_set_halign(plat::HAlign::center);
  plat::draw_set_valign(plat::VAlign::middle);
  double cx = v.x + v.w / 2.0, cy = v.y + v.h / 2.0;
  constexpr double shifts[4][2] = {{-2, 0}, {2, 0}, {0, -2}, {0, 2}};
  // Four red copies shifted by 2 pixels form an outline under the white text.
  for (const auto& s : shifts)
    plat::draw_text_colour(cx + s[0], cy + s[1], "Game Over", game_over_red, 1);
  plat::draw_text_colour(cx, cy, "Game Over", plat::c_white, 1);
  // Alignment is shared drawing state; left centred, it would shift text drawn later.
  plat::draw_set_halign(plat::HAlign::left);
  plat::draw_set_valign(plat::VAlign::top);
}

void obj_black::list_fields(std::vector<Field>& out) {
  out.push_back({"spell", &spell});
  out.push_back({"start", &start});
  out.push_back({"level", &level});
  out.push_back({"uron", &uron});
}

}  // namespace flow
