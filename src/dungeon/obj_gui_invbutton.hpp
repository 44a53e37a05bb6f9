// The inventory button of the bottom panel.
#pragma once

#include "platform/instance.hpp"

namespace dungeon {

class obj_gui_invbutton : public plat::Kind<obj_gui_invbutton> {
 public:
  static constexpr const char* kind_name = "obj_gui_invbutton";
  void on_create() override;
  void on_step() override;
  void on_press() override;
  void on_release() override;
  void on_global_release() override;
  void on_draw() override;
};

}  // namespace dungeon
