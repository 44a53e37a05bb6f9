// A totem: health (0), attack (1) or defence (2) buff for enemies near it.
#pragma once

#include "dungeon/obj_obj.hpp"

namespace dungeon {

class obj_totem : public plat::Kind<obj_totem, obj_obj> {
 public:
  static constexpr const char* kind_name = "obj_totem";

  void on_create() override;
  void on_step() override;
};

}  // namespace dungeon
