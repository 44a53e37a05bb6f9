// Explosion of a death blast: plays its sheet once.
#pragma once

#include "platform/instance.hpp"

namespace combat {

class obj_effect_exp : public plat::Kind<obj_effect_exp> {
 public:
  static constexpr const char* kind_name = "obj_effect_exp";
  void on_create() override;
  void on_animation_end() override;
};

}  // namespace combat
