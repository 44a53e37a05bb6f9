// Status icon: a totem's attack buff.
#pragma once

#include "combat/status_icon.hpp"

namespace combat {

class obj_effect_attack_hero : public plat::Kind<obj_effect_attack_hero, status_icon> {
 public:
  static constexpr const char* kind_name = "obj_effect_attack_hero";
  void on_create() override { icon_setup("spr_effect_attack_hero", Look::animated); }
};

}  // namespace combat
