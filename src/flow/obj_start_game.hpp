// The title's start button: it clears the screen from black, fades itself in
// with sparks, and leads to hero selection a few steps after a press.
#pragma once

#include <vector>

#include "platform/instance.hpp"

namespace flow {

class obj_start_game : public plat::Kind<obj_start_game> {
 public:
  static constexpr const char* kind_name = "obj_start_game";
  static constexpr int wait_steps = 10;
  // In front of the rest of the title, which its black sheet covers.
  static constexpr double title_front_depth = -10;

  double a = 1;  // opacity of the black sheet over the screen
  double p = 0;  // 1 once pressed
  // The spark system and type, also used by the two decorations.
  double startmain = -1, start = -1;

  void on_create() override;
  void on_step() override;
  void on_press() override;
  void on_timer(int n) override;
  void on_draw() override;
  void on_destroy() override;
  void on_room_end() override;
  void list_fields(std::vector<Field>& out) override;

  // A spark at a random point of the box (x0, y0, w, h).
  void sparks(int count, double x0, double y0, double w, double h);
};

}  // namespace flow
