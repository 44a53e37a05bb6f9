// The boss of every fifth level: its kind from the level, its roster row,
// and its ability: a cycle of ring pulses started by chance by a press
// anywhere, whose second pulse shakes the ground and may summon an enemy,
// or blasts the hero with poison.
#pragma once

#include "combat/obj_enemy.hpp"

namespace combat {

class obj_boss : public plat::Kind<obj_boss, obj_enemy> {
 public:
  static constexpr const char* kind_name = "obj_boss";
  double special2 = 0;     // boss ability
  double specialver2 = 0;  // its countdown and chance parameter

  void on_create() override;
  void on_timer(int n) override;
  void on_global_press() override;
  void list_fields(std::vector<Field>& out) override;

  static constexpr int ability_timer = 6;

 private:
  void pulse();
  void quake();
  void poison_blast();
};

constexpr double boss_cycle_start = 5, boss_cycle_again = 6;

}  // namespace combat
