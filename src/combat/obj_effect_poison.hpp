// Hero status: poisoned; each strike of the hero first costs him health.
#pragma once

#include "combat/hero_status.hpp"

namespace combat {

class obj_effect_poison : public plat::Kind<obj_effect_poison, hero_status> {
 public:
  static constexpr const char* kind_name = "obj_effect_poison";
  void on_create() override { status_setup("spr_effect_poison", 0.2); }
};

}  // namespace combat
