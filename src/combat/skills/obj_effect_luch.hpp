// The light ray: flies at 15 px a step through every enemy on its way,
// striking each once with the paladin's durability, until a wall or the
// room's edge.
#pragma once

#include <set>

#include "combat/skills/projectile.hpp"

namespace combat {

class obj_effect_luch : public plat::Kind<obj_effect_luch, projectile> {
 public:
  static constexpr const char* kind_name = "obj_effect_luch";

  void on_create() override;
  void on_step() override;
  void on_outside_view() override {}  // it flies on to the room's edge

  static constexpr double flight_speed = 15;

 private:
  // Its own record of whom it struck, so no mark is left on an enemy.
  std::set<plat::InstanceId> struck_;
  void touch_enemy(obj_enemy& e) override;
};

}  // namespace combat
