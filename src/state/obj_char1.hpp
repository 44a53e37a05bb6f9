// Start-set button of hero class 1: a press gives the record that start
// set and goes on to the next room.
#pragma once

#include "platform/instance.hpp"

namespace state {

class obj_char1 : public plat::Kind<obj_char1> {
 public:
  static constexpr const char* kind_name = "obj_char1";
  void on_create() override;
  void on_press() override;
};

}  // namespace state
