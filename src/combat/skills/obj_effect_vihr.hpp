// The whirlwind: made at the warrior, it strikes the tiles right, above,
// left and below of it, one every 5 steps, and ends 25 steps after the
// cast.
#pragma once

#include "platform/instance.hpp"

namespace combat {

class obj_effect_vihr : public plat::Kind<obj_effect_vihr> {
 public:
  static constexpr const char* kind_name = "obj_effect_vihr";
  double strikes = 0;  // strikes made
  double level = 0, uron = 0;

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_draw() override;
  void list_fields(std::vector<Field>& out) override;

  static constexpr int strike_steps = 5;

 private:
  void strike(int k);
};

}  // namespace combat
