// A coin pick-up: grows from half size as it rises and fades, and pays its
// gold in the step it has faded out. It is never refused and never waits.
#pragma once

#include "dungeon/obj_find.hpp"

namespace dungeon {

class obj_coin_find : public plat::Kind<obj_coin_find, obj_find> {
 public:
  static constexpr const char* kind_name = "obj_coin_find";

  void on_create() override;
  void on_step() override;
  void on_timer(int /*n*/) override {}
  void on_press() override {}

 protected:
  // It pays in its last step, not when it goes.
  void collect() override {}
};

}  // namespace dungeon
