// The bottom HUD panel: orbs, experience, gold, keys, level and the
// skill-tree, inventory, map and spell buttons, all placed from its corner.
#pragma once

#include "platform/instance.hpp"

namespace dungeon {

class obj_GUI : public plat::Kind<obj_GUI> {
 public:
  static constexpr const char* kind_name = "obj_GUI";
  void on_create() override;
  void on_step() override;
  void on_draw() override;

  void place();
};

constexpr double gui_offset_y = 536;  // below the view's top
constexpr int gui_height = 264;
// The picture's first row that shows: above it the floor is seen and taken.
constexpr int gui_picture_top = 40;

// Width of the experience bar, kept within 0..290 whatever ex and exup hold.
double exp_bar_width(double ex, double exup);

}  // namespace dungeon
