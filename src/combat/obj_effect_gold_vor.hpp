// Gold theft mark: a coin that rises from the hero and fades over 50 steps.
#pragma once

#include "platform/instance.hpp"

namespace combat {

class obj_effect_gold_vor : public plat::Kind<obj_effect_gold_vor> {
 public:
  static constexpr const char* kind_name = "obj_effect_gold_vor";
  void on_create() override;
  void on_step() override;
};

}  // namespace combat
