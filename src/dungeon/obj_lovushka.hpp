// A floor trap: never blocks, writes no map code; it may hurt the hero
// once each time he steps onto it.
#pragma once

#include "dungeon/roll.hpp"
#include "platform/instance.hpp"

namespace dungeon {

class obj_lovushka : public plat::Kind<obj_lovushka> {
 public:
  static constexpr const char* kind_name = "obj_lovushka";
  double a = 0;  // non-zero while the hero stands on it after it sprang

  void on_create() override;
  void on_step() override;
  void list_fields(std::vector<Field>& out) override;
};

// The trap's damage to a hero of agility `agility` (base with battle buff,
// plus equipment bonus): his roll 0..agility against the trap's 0..20;
// 3..6 when his is strictly lower, else 0. Negative equipment deltas can
// put his bound below 0: the roll then runs from it up to 0.
int trap_damage(double agility, const Roll& roll);

}  // namespace dungeon
