// The marker over a dungeon site: it grows in once the map is clear, shows
// whether its site is open, and over an open site the level number.
#pragma once

#include <vector>

#include "platform/instance.hpp"

namespace flow {

class obj_worldmap_point : public plat::Kind<obj_worldmap_point> {
 public:
  static constexpr const char* kind_name = "obj_worldmap_point";
  static constexpr int wait_steps = 2;

  double t = 0;  // steps since creation

  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void list_fields(std::vector<Field>& out) override;
};

}  // namespace flow
