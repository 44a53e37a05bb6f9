// Screen shake: 15 jolts of the play view, 4 steps apart, each one pixel
// smaller; while any shake runs the view follows the hero at 6 px a step.
#pragma once

#include "platform/instance.hpp"

namespace combat {

class obj_tryaska : public plat::Kind<obj_tryaska> {
 public:
  static constexpr const char* kind_name = "obj_tryaska";
  double shake = 15;

  void on_create() override;
  void on_timer(int n) override;
  void on_draw() override {}
  void list_fields(std::vector<Field>& out) override;
};

}  // namespace combat
