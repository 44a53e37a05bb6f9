// Status icon: a totem's defence buff.
#pragma once

#include "combat/status_icon.hpp"

namespace combat {

class obj_effect_defenc_hero : public plat::Kind<obj_effect_defenc_hero, status_icon> {
 public:
  static constexpr const char* kind_name = "obj_effect_defenc_hero";
  void on_create() override { icon_setup("spr_effect_defenc_hero", Look::animated); }
};

}  // namespace combat
