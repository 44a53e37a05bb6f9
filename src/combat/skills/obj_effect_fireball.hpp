// The fireball: flies at 8 px a step toward its target and strikes the
// first enemy it touches with fire, which its resistance lessens; 1 in 9
// leaves a survivor burning. Kind 1 is one of the fiery explosion's four.
#pragma once

#include "combat/skills/projectile.hpp"

namespace combat {

class obj_effect_fireball : public plat::Kind<obj_effect_fireball, projectile> {
 public:
  static constexpr const char* kind_name = "obj_effect_fireball";
  double t = 0;      // 0 from Fireball, 1 from the fiery explosion
  double level = 0;  // L of its skill, looked up one step after it is made
  double uron = 0;   // damage rolled with the level
  double ready = 0;  // 1 once level and damage are set and the trail runs

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void list_fields(std::vector<Field>& out) override;

  static constexpr double flight_speed = 8;

 private:
  void touch_enemy(obj_enemy& e) override;
  void take_aim();
};

}  // namespace combat
