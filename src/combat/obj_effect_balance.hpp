// Hero status: mana burn; a landed enemy strike also burns mana.
#pragma once

#include "combat/hero_status.hpp"

namespace combat {

class obj_effect_balance : public plat::Kind<obj_effect_balance, hero_status> {
 public:
  static constexpr const char* kind_name = "obj_effect_balance";
  void on_create() override { status_setup("spr_effect_balance", 0.2); }
};

}  // namespace combat
