// The picked hero's figure on the world map; it shows once the map is clear.
#pragma once

#include "platform/instance.hpp"

namespace flow {

class obj_worldmap_hero : public plat::Kind<obj_worldmap_hero> {
 public:
  static constexpr const char* kind_name = "obj_worldmap_hero";

  void on_create() override;
  void on_step() override;
};

}  // namespace flow
