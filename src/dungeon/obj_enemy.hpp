// The enemy kind: regular enemies and the boss share these fields.
#pragma once

#include "platform/instance.hpp"

namespace dungeon {

class obj_enemy : public plat::Kind<obj_enemy> {
 public:
  static constexpr const char* kind_name = "obj_enemy";
  double hp = 0, maxhp = 0, at = 0, df = 0, ag = 0, re = 0, ex = 0;
  double type = 0, special = 0, specialver = 0;
  double eff = 0, e1 = 0, e2 = 0, e3 = 0, e4 = 0;
  double dead = 0, al = 0, item = 1, key = 0, boss = 0;
  double x1 = 0, y1 = 0;
  double flash = 0, ud = 0, totem1 = 0, totem2 = 0, totem3 = 0, level = 0;
  double miss = 0, uron = 0, krit = 0, obj = 0;

  void on_step() override;
  void on_timer(int n) override;
  void on_outside_view() override;
  void list_fields(std::vector<Field>& out) override;

 protected:
  // Depth, Detect evil mark, home point, one-tile box and the grid cell.
  void enemy_setup();
};

}  // namespace dungeon
