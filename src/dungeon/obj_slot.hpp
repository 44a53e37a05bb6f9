// The top HUD panel: the menu button and the three quick slots.
#pragma once

#include "platform/instance.hpp"

namespace dungeon {

class obj_slot : public plat::Kind<obj_slot> {
 public:
  static constexpr const char* kind_name = "obj_slot";
  double press = 0;  // 1 while the menu button is held

  void on_create() override;
  void on_room_start() override;
  void on_step() override;
  void on_press() override;
  void on_release() override;
  void on_global_release() override;
  void on_draw() override;
  void list_fields(std::vector<Field>& out) override;

  void place();
};

constexpr int slot_height = 116;  // the whole picture, its rim included

}  // namespace dungeon
