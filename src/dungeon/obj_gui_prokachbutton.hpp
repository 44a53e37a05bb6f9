// The skill-tree button of the bottom panel, with the hero's portrait and
// its passing expression, and a badge while skill points wait.
#pragma once

#include "platform/instance.hpp"

namespace dungeon {

class obj_gui_prokachbutton : public plat::Kind<obj_gui_prokachbutton> {
 public:
  static constexpr const char* kind_name = "obj_gui_prokachbutton";
  double n = 0;  // portrait expression: 0 normal, 1 item found, 2 hurt
  double pressed = 0;

  void on_create() override;
  void on_step() override;
  void on_timer(int t) override;
  void on_press() override;
  void on_release() override;
  void on_global_release() override;
  void on_draw() override;
  void list_fields(std::vector<Field>& out) override;
};

// Portrait expressions.
constexpr double expression_item_found = 1, expression_hurt = 2;
// The portrait shows expression `n` for a while (nothing without a HUD).
void portrait_show(double n);

}  // namespace dungeon
