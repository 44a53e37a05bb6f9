// The frostbolt: flies at 8 px a step, strikes the first enemy it touches
// (its resistance does not count) and freezes it, which keeps the turn with
// the hero; its frost trail starts 5 steps after it is made.
#pragma once

#include "combat/skills/projectile.hpp"

namespace combat {

class obj_effect_zamoroz : public plat::Kind<obj_effect_zamoroz, projectile> {
 public:
  static constexpr const char* kind_name = "obj_effect_zamoroz";
  double level = 0, uron = 0;
  double trail = 0;  // 1 once the trail runs

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void list_fields(std::vector<Field>& out) override;

  static constexpr double flight_speed = 8;
  static constexpr int trail_delay = 5;

 private:
  void touch_enemy(obj_enemy& e) override;
};

}  // namespace combat
