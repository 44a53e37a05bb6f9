// An armor pick-up: a tier-1 piece, or deeper down now and then a tier-2 one.
#pragma once

#include "dungeon/obj_find.hpp"

namespace dungeon {

class obj_armor_find : public plat::Kind<obj_armor_find, obj_find> {
 public:
  static constexpr const char* kind_name = "obj_armor_find";

 protected:
  void roll() override;
};

}  // namespace dungeon
