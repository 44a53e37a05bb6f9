// A cloud drifting right over the world map until it leaves the room.
#pragma once

#include "platform/instance.hpp"

namespace flow {

class obj_worldmap_cloud : public plat::Kind<obj_worldmap_cloud> {
 public:
  static constexpr const char* kind_name = "obj_worldmap_cloud";

  void on_create() override;
  void on_step() override;
};

}  // namespace flow
