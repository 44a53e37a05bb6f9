// A title decoration that slides in from the left; it takes no presses.
#pragma once

#include "platform/instance.hpp"

namespace flow {

class obj_about_game : public plat::Kind<obj_about_game> {
 public:
  static constexpr const char* kind_name = "obj_about_game";

  void on_create() override;
  void on_step() override;
};

}  // namespace flow
