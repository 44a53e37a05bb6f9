// The boot room's forwarder: moves on to the title a few steps after start.
#pragma once

#include "platform/instance.hpp"

namespace flow {

class obj_go : public plat::Kind<obj_go> {
 public:
  static constexpr const char* kind_name = "obj_go";
  static constexpr int wait_steps = 5;

  void on_create() override;
  void on_timer(int n) override;
};

}  // namespace flow
