// A still ornament a south-facing wall grows for itself.
#pragma once

#include "platform/instance.hpp"

namespace dungeon {

class obj_decor : public plat::Kind<obj_decor> {
 public:
  static constexpr const char* kind_name = "obj_decor";
  void on_create() override;
  void on_outside_view() override;
};

}  // namespace dungeon
