// Status icon: the enemy is poisoned.
#pragma once

#include "combat/status_icon.hpp"

namespace combat {

class obj_effect_poison_hero : public plat::Kind<obj_effect_poison_hero, status_icon> {
 public:
  static constexpr const char* kind_name = "obj_effect_poison_hero";
  void on_create() override { icon_setup("spr_effect_poison_hero", Look::animated); }
};

}  // namespace combat
