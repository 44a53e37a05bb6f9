// A regular enemy: its kind (frame) from the dungeon level, its attributes
// from the roster scaled by the hero's level.
#pragma once

#include "dungeon/obj_enemy.hpp"

namespace dungeon {

struct EnemyRow {
  int kind;
  int hp_a, hp_b, at_a, at_b, df_a, df_b, ag_a, ag_b, re_a, re_b;
  int x;  // experience factor
  int type, special, specialver;
  bool df_steep;  // durability's upper bound grows by R(0.7 L)
};

// One row a kind; kinds past the table have no row.
inline constexpr EnemyRow enemy_roster[] = {
    // kind  health  at     df     ag      re      X  type special(ver) steep
    {0, 2, 2, 2, 2, 2, 2, 1, 3, 10, 10, 10, 0, 1, 4, false},
    {1, 2, 2, 2, 2, 2, 2, 1, 3, 10, 10, 10, 0, 1, 4, false},
    {2, 2, 3, 3, 3, 4, 5, 1, 3, 10, 15, 15, 1, 0, 0, true},
    {3, 3, 3, 3, 4, 4, 5, 2, 2, 10, 15, 15, 1, 5, 7, true},
    {4, 3, 4, 4, 5, 4, 5, 2, 2, 10, 15, 20, 0, 2, 6, false},
    {5, 3, 4, 4, 5, 5, 6, 2, 2, 10, 15, 30, 1, 6, 8, false},
    {6, 4, 5, 4, 5, 5, 6, 2, 2, 5, 5, 30, 1, 6, 8, false},
    {7, 5, 5, 4, 5, 5, 6, 10, 13, 5, 5, 40, 2, 1, 8, false},
    {8, 5, 5, 4, 5, 6, 7, 14, 16, 5, 5, 40, 2, 3, 8, false},
    {9, 6, 7, 4, 5, 6, 7, 2, 2, 5, 5, 40, 2, 4, 8, false},
    {10, 9, 11, 8, 10, 8, 10, 2, 2, 15, 20, 120, 1, 24, 2, false},
    {11, 9, 11, 4, 5, 6, 7, 4, 8, 5, 5, 80, 2, 1, 8, false},
    {12, 9, 11, 4, 5, 6, 7, 4, 8, 5, 5, 100, 0, 0, 8, false},
    {13, 8, 10, 5, 8, 5, 8, 8, 12, 8, 10, 80, 0, 14, 4, false},
    {14, 8, 10, 5, 8, 5, 8, 8, 12, 8, 10, 80, 0, 23, 1, false},
    {15, 12, 15, 10, 13, 13, 15, 2, 2, 15, 20, 180, 8, 15, 8, false},
    {16, 13, 16, 11, 14, 14, 16, 2, 2, 15, 20, 210, 8, 15, 8, false},
    {17, 14, 17, 12, 15, 15, 17, 2, 2, 15, 20, 250, 8, 15, 8, false},
    {18, 6, 8, 4, 6, 4, 6, 20, 30, 5, 10, 100, 0, 0, 8, false},
    {19, 12, 14, 8, 10, 8, 10, 10, 14, 5, 10, 150, 0, 24, 18, false},
    {20, 12, 14, 8, 10, 8, 10, 7, 10, 5, 10, 200, 0, 0, 18, false},
    {21, 13, 16, 9, 11, 10, 12, 8, 11, 5, 10, 220, 0, 0, 18, false},
    {22, 13, 16, 9, 11, 10, 12, 8, 11, 20, 30, 230, 0, 25, 8, false},
    {23, 15, 17, 4, 8, 4, 8, 15, 23, 20, 30, 100, 0, 1, 5, false},
    {24, 19, 21, 9, 12, 9, 12, 17, 25, 30, 40, 210, 0, 1, 5, false},
};

// The kind range for dungeon level D.
void enemy_kind_range(int dunge, long long& lo, long long& hi);

class obj_enemy1 : public plat::Kind<obj_enemy1, obj_enemy> {
 public:
  static constexpr const char* kind_name = "obj_enemy1";
  void on_create() override;
};

}  // namespace dungeon
