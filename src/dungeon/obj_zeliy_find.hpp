// A potion pick-up: mostly the health and mana potions, now and then a
// one-battle buff; it rises at half the speed of the others.
#pragma once

#include "dungeon/obj_find.hpp"

namespace dungeon {

class obj_zeliy_find : public plat::Kind<obj_zeliy_find, obj_find> {
 public:
  static constexpr const char* kind_name = "obj_zeliy_find";

 protected:
  double rise() const override { return 0.1; }
  void roll() override;
};

}  // namespace dungeon
