// The reward reel's background, sliding in with it.
#pragma once

#include "platform/instance.hpp"

namespace dungeon {

class obj_gui_slotmachin_fon : public plat::Kind<obj_gui_slotmachin_fon> {
 public:
  static constexpr const char* kind_name = "obj_gui_slotmachin_fon";
  void on_create() override;
  void on_draw() override;
};

}  // namespace dungeon
