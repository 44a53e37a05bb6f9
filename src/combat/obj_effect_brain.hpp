// Hero status: mind lock; skills cost twice their mana.
#pragma once

#include "combat/hero_status.hpp"

namespace combat {

class obj_effect_brain : public plat::Kind<obj_effect_brain, hero_status> {
 public:
  static constexpr const char* kind_name = "obj_effect_brain";
  void on_create() override { status_setup("spr_effect_brain", 0.2); }
};

}  // namespace combat
