// The boss of every fifth level; its own behaviour comes with the boss.
#pragma once

#include "dungeon/obj_enemy.hpp"

namespace dungeon {

class obj_boss : public plat::Kind<obj_boss, obj_enemy> {
 public:
  static constexpr const char* kind_name = "obj_boss";
  void on_create() override;
};

}  // namespace dungeon
