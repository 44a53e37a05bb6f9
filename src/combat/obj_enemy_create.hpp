// Spawn flash on the tile where the boss's quake summons an enemy.
#pragma once

#include "platform/instance.hpp"

namespace combat {

class obj_enemy_create : public plat::Kind<obj_enemy_create> {
 public:
  static constexpr const char* kind_name = "obj_enemy_create";
  void on_create() override;
  void on_animation_end() override;
};

}  // namespace combat
