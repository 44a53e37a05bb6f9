// One prize face of the reward reel, moving down its column.
#pragma once

#include "platform/instance.hpp"

namespace dungeon {

class obj_gui_slotmachin_item : public plat::Kind<obj_gui_slotmachin_item> {
 public:
  static constexpr const char* kind_name = "obj_gui_slotmachin_item";
  double top = 0;  // the reel's top, for vanishing past its window

  void on_create() override;
  void on_step() override;
};

}  // namespace dungeon
