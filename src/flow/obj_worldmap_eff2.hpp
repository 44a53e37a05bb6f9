// An animated decoration of the world map.
#pragma once

#include "platform/instance.hpp"

namespace flow {

class obj_worldmap_eff2 : public plat::Kind<obj_worldmap_eff2> {
 public:
  static constexpr const char* kind_name = "obj_worldmap_eff2";
  static constexpr double frames_per_step = 0.2;

  void on_create() override;
};

}  // namespace flow
