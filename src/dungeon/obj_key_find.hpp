// A key pick-up: the key carrier's drop; it opens a locked chest.
#pragma once

#include "dungeon/obj_find.hpp"

namespace dungeon {

class obj_key_find : public plat::Kind<obj_key_find, obj_find> {
 public:
  static constexpr const char* kind_name = "obj_key_find";

 protected:
  void roll() override;
  // A key never goes through the inventory and is never refused.
  void collect() override;
};

}  // namespace dungeon
