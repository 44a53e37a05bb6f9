// A regular enemy: its kind (frame) from the dungeon level, its attributes
// from the roster scaled by the hero's level.
#pragma once

#include "combat/obj_enemy.hpp"

namespace combat {

class obj_enemy1 : public plat::Kind<obj_enemy1, obj_enemy> {
 public:
  static constexpr const char* kind_name = "obj_enemy1";
  void on_create() override;
};

}  // namespace combat
