// The caption under the ring; it goes with the ring.
#pragma once

#include "platform/instance.hpp"

namespace flow {

class obj_select_text : public plat::Kind<obj_select_text> {
 public:
  static constexpr const char* kind_name = "obj_select_text";

  void on_create() override;
  void on_step() override;
};

}  // namespace flow
