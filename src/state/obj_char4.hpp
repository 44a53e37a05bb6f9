// Start-set button of hero class 4: a press gives the record that start
// set and goes on to the next room.
#pragma once

#include "platform/instance.hpp"

namespace state {

class obj_char4 : public plat::Kind<obj_char4> {
 public:
  static constexpr const char* kind_name = "obj_char4";
  void on_create() override;
  void on_press() override;
};

}  // namespace state
