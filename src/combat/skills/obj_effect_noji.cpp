/*
 * Throws a spinning dagger that strikes once and then lingers briefly in a shower of sparks. Its
 * state runs from 0, not yet spinning, through 1, spinning, to 2, spent; one alarm serves both the
 * start of the spin and the removal after a hit.
 */
#include "combat/skills/obj_effect_noji.hpp"

#include "combat/fight_feedback.hpp"
#include "combat/obj_enemy.hpp"
#include "combat/skills/skill_rules.hpp"
#include "platform/draw.hpp"
#include "platform/random.hpp"
#include "platform/reals.hpp"
#include "platform/runtime.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"

namespace combat {

using G = state::obj_global_controll;

namespace {
constexpr double spin = 15;
constexpr double dagger_alpha = 0.8;
constexpr int spark_burst = 10;

// The fainter copies of a dagger flying straight along an axis: the way
// toward them, by its back direction.
struct Trail {
  double back, dx, dy;
};
// With direction 90 the copies lie at y - 24 and y - 48, with alphas 0.6 and 0.4.
constexpr Trail trails[] = {{0, -1, 0}, {90, 0, -1}, {180, 1, 0}, {270, 0, 1}};
constexpr double copy_gap[] = {24, 48};
constexpr double copy_alpha[] = {0.6, 0.4};
}  // namespace

void obj_effect_noji::on_create() {
  projectile_setup("spr_effect_noji", 10, -flight_speed);
  level = cast_level(state::skill_throw_dagger);
  if (state::obj_global_controll* g = state::record()) uron = dagger_damage(g->ag + g->agp, level);
  const double scale = plat::random_range_unscripted(0.5, 0.6);
  image_xscale = image_yscale = scale;
  image_angle = static_cast<double>(plat::irandom_range_unscripted(0, 360));
  image_alpha = dagger_alpha;
  alarm[0] = spin_delay;
}

void obj_effect_noji::on_timer(int n) {
  if (n != 0) return;
  // The spent state is tested first, because falling through would set it back to 1 and let the
  // dagger strike again.
  if (state == 2) {
    plat::instance_destroy(this);
    return;
  }
  state = 1;
}

void obj_effect_noji::on_step() {
  depth = -y - 1;
  if (state > 0) image_angle += spin;
  if (state == 2) burst(&G::smash1main, &G::smash1, x, y, spark_burst);
}

void obj_effect_noji::touch_enemy(obj_enemy& e) {
  // The dagger stays in play after its hit, so without this test a lasting touch would hurt and
  // hand over the turn repeatedly.
  if (state == 2) return;
  e.hp -= uron;
  damage_text(e, uron);
  state = 2;
  // Overwrites a spin start that is still pending, so a hit before the first spin also gets its
  // full after_hit_steps.
  alarm[0] = after_hit_steps;
  cast_hand_off(true);
}

void obj_effect_noji::on_draw() {
  auto draw = [&](double dx, double dy, double alpha) {
    plat::draw_sprite_ext(sprite_index, 0, x + dx, y + dy, image_xscale, image_yscale, image_angle,
                          plat::c_white, alpha);
  };
  draw(0, 0, image_alpha);
  for (const Trail& t : trails) {
    // A slanting flight matches no row and draws the dagger alone.
    if (!plat::real_eq(direction, t.back)) continue;
    for (int i = 0; i < 2; ++i) draw(t.dx * copy_gap[i], t.dy * copy_gap[i], copy_alpha[i]);
  }
}

void obj_effect_noji::list_fields(std::vector<Field>& out) {
  out.insert(out.end(), {{"state", &state}, {"level", &level}, {"uron", &uron}});
}

}  // namespace combat
