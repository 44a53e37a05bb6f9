// The world map's back button: it rises into place and goes back to hero
// selection.
#pragma once

#include "platform/instance.hpp"

namespace flow {

class obj_button_back : public plat::Kind<obj_button_back> {
 public:
  static constexpr const char* kind_name = "obj_button_back";
  static constexpr double drop = 100, speed_max = 10;

  void on_create() override;
  void on_step() override;
  void on_press() override;
};

}  // namespace flow
