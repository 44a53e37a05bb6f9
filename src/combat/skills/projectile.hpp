// What the flying skill objects share (dagger, fireball, frostbolt, light
// ray): they touch enemies and walls with their own small box, end at a
// wall, and end on leaving the play view unless a kind says otherwise.
#pragma once

#include "platform/instance.hpp"

namespace combat {

class obj_enemy;

// The bolts that draw a trail (fireball, frostbolt): the head flies over its
// own trail (the trail system stands at -10000) and behind the HUD; the
// trail takes bursts of particles a step, a hit three bursts, and the trail
// aims along the flight with a wiggle.
constexpr double head_depth = -10000.5;
constexpr int trail_burst = 5, hit_bursts = 3, hit_burst = 5;
constexpr double aim_wiggle = 30;

class projectile : public plat::Kind<projectile> {
 public:
  static constexpr const char* kind_name = "projectile";

  void on_collision(plat::Instance& other) override;
  void on_outside_view() override;

 protected:
  // Box, picture and the kinds it touches; it flies along its direction at
  // `speed` (negative: toward the target of a back direction).
  void projectile_setup(const char* sheet, int box_half, double speed);
  virtual void touch_enemy(obj_enemy& e) = 0;
};

}  // namespace combat
