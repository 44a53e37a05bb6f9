// The title's exit button: ends the program, from the first step on.
#pragma once

#include "platform/instance.hpp"

namespace flow {

class obj_exit_game : public plat::Kind<obj_exit_game> {
 public:
  static constexpr const char* kind_name = "obj_exit_game";

  void on_create() override;
  void on_press() override;
};

}  // namespace flow
