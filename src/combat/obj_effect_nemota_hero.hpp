// Status icon: the enemy is silenced.
#pragma once

#include "combat/status_icon.hpp"

namespace combat {

class obj_effect_nemota_hero : public plat::Kind<obj_effect_nemota_hero, status_icon> {
 public:
  static constexpr const char* kind_name = "obj_effect_nemota_hero";
  void on_create() override { icon_setup("spr_effect_nemota_hero", Look::opaque); }
};

}  // namespace combat
