// The glowing selection ring: it sends out the six hero icons one after
// another, brings the caption letters, and a press on it goes back to the
// title.
#pragma once

#include <vector>

#include "platform/instance.hpp"

namespace flow {

class obj_close_selectcircle : public plat::Kind<obj_close_selectcircle> {
 public:
  static constexpr const char* kind_name = "obj_close_selectcircle";
  static constexpr int icon_count = 6;
  static constexpr int first_icon_steps = 5, icon_gap_steps = 8;
  static constexpr double centre_x = 240, centre_y = 400;

  double made = 0;  // icons made so far
  double glowmain = -1, glow = -1;

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_press() override;
  void on_destroy() override;
  void on_room_end() override;
  void list_fields(std::vector<Field>& out) override;
};

// Stop time in steps of the k-th icon (1..6): 7.5 x (7 - k), made whole by
// the game's rounding.
int icon_stop_steps(int k);

// The glow of the ring and, smaller, the sparkle of a selected icon.
void select_glow_type(double& system, double& type, double size_min, double size_max,
                      double speed_wiggle, double alpha1, double alpha2, double alpha3,
                      int life_min, int life_max, double depth);

}  // namespace flow
