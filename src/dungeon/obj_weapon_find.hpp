// A weapon pick-up: a tier-1 piece, or deeper down now and then a tier-2 one.
#pragma once

#include "dungeon/obj_find.hpp"

namespace dungeon {

class obj_weapon_find : public plat::Kind<obj_weapon_find, obj_find> {
 public:
  static constexpr const char* kind_name = "obj_weapon_find";

 protected:
  void roll() override;
};

}  // namespace dungeon
