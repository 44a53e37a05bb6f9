// The teleport: made where the mage stands, it fades him out over 5 steps
// under a rising column of rings and, 20 steps after the cast, sets him on
// the centre of the target cell.
#pragma once

#include "platform/instance.hpp"

namespace combat {

class obj_effect_port : public plat::Kind<obj_effect_port> {
 public:
  static constexpr const char* kind_name = "obj_effect_port";
  double xcell = 0, ycell = 0;  // top-left corner of the target cell
  double teleportmain = -1, teleport = -1;

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_draw() override {}
  void on_destroy() override;
  void on_room_end() override;
  void list_fields(std::vector<Field>& out) override;

  static constexpr int steps = 20;
};

}  // namespace combat
