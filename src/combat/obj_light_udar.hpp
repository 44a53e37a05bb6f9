// Holy strike: a stream of light 80 px above an undead struck with an item
// against undead, for 15 steps.
#pragma once

#include "platform/instance.hpp"

namespace combat {

class obj_light_udar : public plat::Kind<obj_light_udar> {
 public:
  static constexpr const char* kind_name = "obj_light_udar";
  double system = -1, type = -1, emitter = -1;

  void on_create() override;
  void on_timer(int n) override;
  void on_draw() override {}
  void on_room_end() override;
  void list_fields(std::vector<Field>& out) override;

  static constexpr int stream_steps = 15;
  static constexpr double stream_depth = -2117;
};

}  // namespace combat
