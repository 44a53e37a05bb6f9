// The location map window: slides in from the left and shows one icon per
// tile from the map grid; its close button releases the hero.
#pragma once

#include "platform/instance.hpp"

namespace dungeon {

class obj_gui_locationmap : public plat::Kind<obj_gui_locationmap> {
 public:
  static constexpr const char* kind_name = "obj_gui_locationmap";
  double sdvig = 480;  // slide offset

  void on_create() override;
  void on_step() override;
  void on_press() override;
  void on_draw() override;
  void on_destroy() override;
  void list_fields(std::vector<Field>& out) override;

  void place();
};

}  // namespace dungeon
