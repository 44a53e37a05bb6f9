// A dungeon merchant: its frame is its kind (0 potions, 1 equipment, 2 cards, 3 weaponsmith, 4
// alchemist).
#pragma once

#include "dungeon/obj_obj.hpp"

namespace dungeon {

class obj_shop : public plat::Kind<obj_shop, obj_obj> {
 public:
  static constexpr const char* kind_name = "obj_shop";

  void on_create() override;
  void on_step() override;
  int map_code() const override;
  void on_timer(int n) override;
  void on_outside_view() override;
};

}  // namespace dungeon
