// The world map's backdrop: the map fades in from black, and now and then
// it sends two clouds across.
#pragma once

#include <vector>

#include "platform/instance.hpp"

namespace flow {

class obj_worldmap_utes : public plat::Kind<obj_worldmap_utes> {
 public:
  static constexpr const char* kind_name = "obj_worldmap_utes";
  static constexpr int first_clouds_steps = 120;
  static constexpr int clouds_min = 180, clouds_max = 320;
  // The hero figure and the markers wait until the black is this thin.
  static constexpr double shown_below = 0.2;

  double a = 1;  // opacity of the black under the picture

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_draw() override;
  void list_fields(std::vector<Field>& out) override;
};

// The backdrop's `a`, or 0 when there is no backdrop.
double worldmap_black();

}  // namespace flow
