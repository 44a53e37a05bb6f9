// A ring pick-up: a tier-1 piece, or deeper down now and then a tier-2 one.
#pragma once

#include "dungeon/obj_find.hpp"

namespace dungeon {

class obj_ring_find : public plat::Kind<obj_ring_find, obj_find> {
 public:
  static constexpr const char* kind_name = "obj_ring_find";

 protected:
  void roll() override;
};

}  // namespace dungeon
