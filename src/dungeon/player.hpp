// The hero: his turn flags, his walk and what his walking writes.
#pragma once

#include "platform/instance.hpp"

namespace dungeon {

class player : public plat::Kind<player> {
 public:
  static constexpr const char* kind_name = "player";

  // Turn flags.
  double stop = 0, boy = 0, hod = 0, attack = 0, press = 0, go = 0;
  double obj = 0;  // the engaged enemy's id
  double st = 0;
  double effect = -1;
  double spell = 0, spellcena = 0;  // armed skill
  double brs = 0;
  double x1 = 0, y1 = 0;  // map cell last marked
  double uron = 0, miss = 0, eff = 0;

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_path_end() override;
  void on_draw() override;
  void on_destroy() override;
  void list_fields(std::vector<Field>& out) override;
};

// The hero's picture sheet by class 1..5; -1 for any other.
int hero_sheet(int hero_class);

}  // namespace dungeon
