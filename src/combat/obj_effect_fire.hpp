// Hero status: burning; each strike of the hero first costs him health.
#pragma once

#include "combat/hero_status.hpp"

namespace combat {

class obj_effect_fire : public plat::Kind<obj_effect_fire, hero_status> {
 public:
  static constexpr const char* kind_name = "obj_effect_fire";
  void on_create() override { status_setup("spr_effect_fire", 0.2); }
};

}  // namespace combat
