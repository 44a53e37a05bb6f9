// A hero icon of the selection screen. Six fly out of the ring; only the
// mage's (frame 0) answers a press: it loads his slot or gives his class
// defaults, lines the icons up at the top and opens the hero window.
#pragma once

#include <vector>

#include "platform/instance.hpp"

namespace flow {

class obj_icon : public plat::Kind<obj_icon> {
 public:
  static constexpr const char* kind_name = "obj_icon";
  static constexpr int mage_frame = 0, thief_frame = 2;
  static constexpr double radius = 180, turn = 8;  // on the ring, degrees a step
  static constexpr double place_speed = 12;        // to the top rows, px a step
  static constexpr int window_steps = 40;
  static constexpr double window_x = 240, window_y = 554;

  enum Timer { t_stop = 0, t_window = 1 };

  double n = 90;      // angle on the ring
  double stop = 0;    // 1 at rest on the ring
  double circle = 2;  // 2 on the ring, 1 flying to the top rows
  double select = 0;  // 1 on the icon last tapped
  double lvl = 1;     // level label
  double sparklemain = -1, sparkle = -1;

  void on_create() override;
  void on_step() override;
  void on_timer(int k) override;
  void on_press() override;
  void on_draw() override;
  void on_destroy() override;
  void on_room_end() override;
  void list_fields(std::vector<Field>& out) override;
};

}  // namespace flow
