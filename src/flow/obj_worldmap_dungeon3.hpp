// Dungeon site 3 of the world map: shown, never entered; it takes no input.
#pragma once

#include "platform/instance.hpp"

namespace flow {

class obj_worldmap_dungeon3 : public plat::Kind<obj_worldmap_dungeon3> {
 public:
  static constexpr const char* kind_name = "obj_worldmap_dungeon3";

  void on_create() override;
};

}  // namespace flow
