// A spell button on the bottom panel: one for each filled spell slot, in
// the hero class's own button kind. A press arms its skill (or answers "Not
// enough mana."); a passive skill's button only shows it.
#pragma once

#include "platform/instance.hpp"

namespace dungeon {

class obj_GUI;

class spell_button : public plat::Kind<spell_button> {
 public:
  static constexpr const char* kind_name = "spell_button";
  double x1 = 0, y1 = 0;  // offset from the panel's corner
  double type = 0;        // skill code of its slot
  double cena = 0;        // mana cost of its slot when the button was made
  double click = 0;       // 1 while its skill is the armed one

  void on_press() override;
  void on_draw() override;
  void list_fields(std::vector<Field>& out) override;

  static constexpr int size = 74;

 protected:
  void button_setup(const char* sheet, int hero_class);

 private:
  int hero_class_ = 0;
};

// The buttons of the record's spell slots, slot n at (78 n - 74, 54) from
// the panel; the fifth class and class 0 get none.
void make_spell_buttons(const obj_GUI& panel);
// Every spell button goes and they are made again at the panel where it
// stands now (after a skill purchase).
void rebuild_spell_buttons();
// No button shows the armed marker.
void spell_buttons_unmark();

}  // namespace dungeon
