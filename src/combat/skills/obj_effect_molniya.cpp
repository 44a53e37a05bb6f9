/*
 * Drives a lightning bolt that hunts one enemy, found again by id whenever it is needed. It waits
 * a step for its direction, then timer 1 swings it aside and back around `dir0` until the target
 * is near. Each step fades the particles and homes in at close range; the end step records the
 * path and tests for the hit. Damage is rolled at creation, and only the bolt's own target can
 * take it.
 */
#include "combat/skills/obj_effect_molniya.hpp"

#include <algorithm>
#include <cmath>

#include "combat/fight_feedback.hpp"
#include "combat/hero_fight.hpp"
#include "combat/obj_enemy.hpp"
#include "combat/skills/skill_rules.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/particles.hpp"
#include "platform/random.hpp"
#include "platform/runtime.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"
#include "ui/burst_keeper.hpp"
#include "ui/particle_presets.hpp"

namespace combat {

namespace {
// Taken from `f` each step, so a bolt starting at 1 is fully faded after 44 steps.
constexpr double fade = 0.023;
constexpr double orientation_wiggle = 10;
constexpr int trail_burst = 5;
// Stands for the distance to a missing target: no near test passes, so the zigzag simply goes on.
constexpr double far = 1e18;
constexpr size_t path_points = 8;
constexpr double segment_length = 32;  // of its picture, laid from point to point

obj_enemy* target_of(const obj_effect_molniya& b) { return plat::find_by_field<obj_enemy>(b.enm); }
}  // namespace

void obj_effect_molniya::on_create() {
  sheet_ = plat::sprite_find("spr_effect_molniya");
  speed = 0;
  set_box(-1, -1, 1, 1);
  depth = -y - 1;
  ui::scr_effect_molniya(*this);
  alarm[0] = 1;
  level = cast_level(state::skill_lightning);
  if (state::obj_global_controll* g = state::record())
    uron = lightning_damage(g->in + g->inp, level);
}

// Creation comes first because particle_life works on the bolt's own `molniya` handle. The
// direction must be in place before timer 0 copies it into `dir0`.
obj_effect_molniya* obj_effect_molniya::send(double x, double y, const plat::Instance& target,
                                             double life) {
  auto* bolt = plat::instance_create<obj_effect_molniya>(x, y);
  bolt->particle_life(life);
  bolt->direction = back_direction(x, y, target.x, target.y);
  bolt->enm = static_cast<double>(target.id);
  return bolt;
}

// Equal bounds give every particle the same life. The clamp keeps very short distances, such as a
// life of 0.5, at one whole step.
void obj_effect_molniya::particle_life(double steps) {
  const int n = static_cast<int>(std::clamp(steps, 1.0, 1000.0));
  plat::part_type_life(static_cast<int>(molniya), n, n);
}

// `direction` points backwards because the speed is negative, so half a turn gives the true
// heading: 270 becomes 90.
void obj_effect_molniya::aim_particles() {
  const double a = normal_degrees(direction + 180);
  plat::part_type_direction(static_cast<int>(molniya), a, a, 0, 0);
  plat::part_type_orientation(static_cast<int>(molniya), a, a, 0, orientation_wiggle, false);
}

double obj_effect_molniya::gap() const {
  const obj_enemy* t = target_of(*this);
  return t ? plat::box_gap(bbox(), t->bbox()) : far;
}

void obj_effect_molniya::home_in() {
  const obj_enemy* t = target_of(*this);
  if (!t) return;
  direction = back_direction(x, y, t->x, t->y);
  speed = -flight_speed;
  aim_particles();
}

// Timer 0 starts the flight; timer 1 then re-arms itself, alternating 1 or 2 steps aside with 2
// steps along `dir0`. Once the target is within 10 px it returns without re-arming, which ends the
// zigzag and leaves the steering to home_in.
void obj_effect_molniya::on_timer(int n) {
  if (n == 0) {
    dir0 = direction;
    aim_particles();
    speed = -flight_speed;
    alarm[1] = 1;
    return;
  }
  if (n != 1 || gap() <= near_gap) return;
  if (faza == 1) {
    const double side = plat::irandom_range_unscripted(0, 1) == 0 ? -1 : 1;
    // Turns start from `dir0`, not from the current direction, so they do not add up. A base of
    // 350 turned by 40 gives 30.
    direction = normal_degrees(dir0 + side * plat::random_range_unscripted(30, 90));
    faza = 0;
    alarm[1] = static_cast<int>(plat::irandom_range_unscripted(1, 2));
  } else {
    direction = dir0;
    faza = 1;
    alarm[1] = 2;
  }
  aim_particles();
}

void obj_effect_molniya::on_step() {
  depth = -y - 1;
  if (f > 0) f = std::max(0.0, f - fade);
  plat::part_type_alpha3(static_cast<int>(molniya), f, f, f);
  if (speed != 0)
    plat::part_particles_create(static_cast<int>(molniyamain), x, y, static_cast<int>(molniya),
                                trail_burst);
  if (gap() < near_gap) {
    home_in();
    const state::obj_global_controll* g = state::record();
    // The paladin's bolts all come down together.
    if (g && g->char_ == state::class_paladin)
      plat::with_each<obj_effect_molniya>([](obj_effect_molniya& b) { b.home_in(); });
  }
}

// The bolt's position, not its box, must lie inside the target's box. The roll is dealt in full,
// without the resistance a fireball allows for.
void obj_effect_molniya::on_end_step() {
  if (speed != 0) {
    path_.push_back({x, y});
    if (path_.size() > path_points) path_.pop_front();
  }
  obj_enemy* t = target_of(*this);
  if (!t || !t->bbox().contains(x, y)) return;
  speed = 0;
  t->hp -= uron;
  t->flash = 1;
  damage_text(*t, uron);
  cast_hand_off(true);
  plat::instance_destroy(this);
}

void obj_effect_molniya::on_draw() {
  if (path_.size() < 2 || f <= 0) return;
  plat::draw_set_blend(plat::Blend::additive);
  for (size_t i = 1; i < path_.size(); ++i) {
    const Point a = path_[i - 1], b = path_[i];
    const double len = plat::point_distance(a.x, a.y, b.x, b.y);
    // Older stretches fade first.
    const double age = static_cast<double>(i) / static_cast<double>(path_.size());
    // The picture is stretched to the distance covered: a 15 px step scales it to about 0.47. With
    // eight points the oldest stretch has 1/8 of the fade value and the newest 7/8.
    plat::draw_sprite_ext(sheet_, 0, a.x, a.y, len / segment_length, 1,
                          plat::point_direction(a.x, a.y, b.x, b.y), plat::c_white, f * age);
  }
  plat::draw_set_blend(plat::Blend::normal);
}

void obj_effect_molniya::on_outside_view() { plat::instance_destroy(this); }

// A bolt that ends in play passes its particles to the keeper, while the end of the room releases
// them directly.
void obj_effect_molniya::on_destroy() { ui::keep_until_died(molniyamain, molniya, x, y); }

void obj_effect_molniya::on_room_end() { ui::preset_release(molniyamain, molniya); }

void obj_effect_molniya::list_fields(std::vector<Field>& out) {
  out.insert(out.end(), {{"enm", &enm},
                         {"f", &f},
                         {"faza", &faza},
                         {"dir0", &dir0},
                         {"level", &level},
                         {"uron", &uron},
                         {"molniyamain", &molniyamain},
                         {"molniya", &molniya}});
}

}  // namespace combat
