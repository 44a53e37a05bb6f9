// The thrown dagger: flies at 8 px a step, spins from its fifth step,
// strikes the first enemy it touches by the thief's agility, then flies on
// 10 steps with sparks and ends.
#pragma once

#include "combat/skills/projectile.hpp"

namespace combat {

class obj_effect_noji : public plat::Kind<obj_effect_noji, projectile> {
 public:
  static constexpr const char* kind_name = "obj_effect_noji";
  double state = 0;  // 0 flying, 1 spinning, 2 struck
  double level = 0, uron = 0;

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_draw() override;
  void list_fields(std::vector<Field>& out) override;

  static constexpr double flight_speed = 8;
  static constexpr int spin_delay = 5, after_hit_steps = 10;

 private:
  void touch_enemy(obj_enemy& e) override;
};

}  // namespace combat
