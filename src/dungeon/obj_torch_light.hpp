// A flickering torch a south-facing wall grows for itself.
#pragma once

#include "platform/instance.hpp"

namespace dungeon {

class obj_torch_light : public plat::Kind<obj_torch_light> {
 public:
  static constexpr const char* kind_name = "obj_torch_light";
  void on_create() override;
};

}  // namespace dungeon
