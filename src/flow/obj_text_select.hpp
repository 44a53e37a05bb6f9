// One letter of the selection caption in the ring: it bobs up and down now
// and then, and shrinks away once the ring is gone.
#pragma once

#include <vector>

#include "platform/instance.hpp"

namespace flow {

class obj_text_select : public plat::Kind<obj_text_select> {
 public:
  static constexpr const char* kind_name = "obj_text_select";
  static constexpr int rise_steps = 20, sink_steps = 20, rest_steps = 400;

  double n = 0;       // letter index 0..11, also its frame
  double moving = 0;  // 1 once its first wait is over
  double t = 0;       // step within the bob cycle

  void on_create() override;
  // Letter i waits 10 x (i + 1) steps before its first bob.
  void start(int letter);
  void on_step() override;
  void on_timer(int k) override;
  void list_fields(std::vector<Field>& out) override;
};

}  // namespace flow
