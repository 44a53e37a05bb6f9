// The flash of the arrival: a burst and the emblem's ring for a moment.
#pragma once

#include <vector>

#include "platform/instance.hpp"

namespace flow {

class obj_perehod_circle : public plat::Kind<obj_perehod_circle> {
 public:
  static constexpr const char* kind_name = "obj_perehod_circle";
  static constexpr int life_steps = 35;

  double saveudarmain = -1, saveudar = -1;

  void on_create() override;
  void on_timer(int n) override;
  void on_draw() override;
  void on_destroy() override;
  void on_room_end() override;
  void list_fields(std::vector<Field>& out) override;
};

}  // namespace flow
