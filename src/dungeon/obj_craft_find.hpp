// An ingredient pick-up: any of the twelve, alike.
#pragma once

#include "dungeon/obj_find.hpp"

namespace dungeon {

class obj_craft_find : public plat::Kind<obj_craft_find, obj_find> {
 public:
  static constexpr const char* kind_name = "obj_craft_find";

 protected:
  void roll() override;
};

}  // namespace dungeon
