// The title's backdrop picture, behind everything of the room.
#pragma once

#include "platform/instance.hpp"

namespace flow {

class obj_menu_back : public plat::Kind<obj_menu_back> {
 public:
  static constexpr const char* kind_name = "obj_menu_back";

  void on_create() override;
};

}  // namespace flow
