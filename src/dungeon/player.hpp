// The hero: his walk and what his walking writes; his side of the fight
// (turn flags, contact scan, the enemy's strike, effects, death) comes from
// the fight's hero part.
#pragma once

#include "combat/hero_fight.hpp"

namespace dungeon {

class player : public plat::Kind<player, combat::hero_fight> {
 public:
  static constexpr const char* kind_name = "player";

  double x1 = 0, y1 = 0;  // map cell last marked

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_path_end() override;
  void on_draw() override;
  void on_destroy() override;
  void list_fields(std::vector<Field>& out) override;

  // Half the side of his square box.
  static constexpr int box_half = 27;
};

// The hero's picture sheet by class 1..5; -1 for any other.
int hero_sheet(int hero_class);

}  // namespace dungeon
