// A title decoration that slides in from the right; it takes no presses.
#pragma once

#include "platform/instance.hpp"

namespace flow {

class obj_achiv_game : public plat::Kind<obj_achiv_game> {
 public:
  static constexpr const char* kind_name = "obj_achiv_game";

  void on_create() override;
  void on_step() override;
};

}  // namespace flow
