// Hero status: curse; it came with a loss of four stats, which the next kill gives back.
#pragma once

#include "combat/hero_status.hpp"

namespace combat {

class obj_effect_proklyat : public plat::Kind<obj_effect_proklyat, hero_status> {
 public:
  static constexpr const char* kind_name = "obj_effect_proklyat";
  void on_create() override { status_setup("spr_effect_proklyat", 0.2); }
};

}  // namespace combat
