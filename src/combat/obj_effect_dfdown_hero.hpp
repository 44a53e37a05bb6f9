// Status icon: the enemy's defence is broken.
#pragma once

#include "combat/status_icon.hpp"

namespace combat {

class obj_effect_dfdown_hero : public plat::Kind<obj_effect_dfdown_hero, status_icon> {
 public:
  static constexpr const char* kind_name = "obj_effect_dfdown_hero";
  void on_create() override { icon_setup("spr_effect_dfdown_hero", Look::fades_in); }
};

}  // namespace combat
