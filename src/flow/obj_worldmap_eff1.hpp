// An animated decoration of the world map.
#pragma once

#include "platform/instance.hpp"

namespace flow {

class obj_worldmap_eff1 : public plat::Kind<obj_worldmap_eff1> {
 public:
  static constexpr const char* kind_name = "obj_worldmap_eff1";
  static constexpr double frames_per_step = 0.3;

  void on_create() override;
};

}  // namespace flow
