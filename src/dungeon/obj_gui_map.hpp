// The map button of the bottom panel: opens the location map.
#pragma once

#include "platform/instance.hpp"

namespace dungeon {

class obj_gui_map : public plat::Kind<obj_gui_map> {
 public:
  static constexpr const char* kind_name = "obj_gui_map";
  void on_create() override;
  void on_step() override;
  void on_press() override;
  void on_release() override;
  void on_global_release() override;
  void on_draw() override;
};

}  // namespace dungeon
