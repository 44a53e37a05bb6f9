// The walk target: at most one; its position is the goal of the next path.
#pragma once

#include "platform/instance.hpp"

namespace dungeon {

class obj_cell : public plat::Kind<obj_cell> {
 public:
  static constexpr const char* kind_name = "obj_cell";
  void on_create() override;  // snaps to the centre of its 84-px cell
  void on_draw() override {}
};

// Destroys every target and makes one at (x, y).
obj_cell* cell_replace(double x, double y);

}  // namespace dungeon
