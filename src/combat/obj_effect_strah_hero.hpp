// Status icon: the enemy is afraid; it ends once the fear is cleared.
#pragma once

#include "combat/obj_enemy.hpp"
#include "combat/status_icon.hpp"

namespace combat {

class obj_effect_strah_hero : public plat::Kind<obj_effect_strah_hero, status_icon> {
 public:
  static constexpr const char* kind_name = "obj_effect_strah_hero";
  void on_create() override { icon_setup("spr_effect_strah_hero", Look::fades_in); }

 protected:
  bool still_shown(const obj_enemy& e) const override { return e.has_status(status_afraid); }
};

}  // namespace combat
