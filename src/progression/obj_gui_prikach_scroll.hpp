// The skill-tree screen's page knob: dragged along its track, it shows the
// page of its place.
#pragma once

#include "platform/instance.hpp"

namespace progression {

class obj_gui_prikach_scroll : public plat::Kind<obj_gui_prikach_scroll> {
 public:
  static constexpr const char* kind_name = "obj_gui_prikach_scroll";
  double press = 0;  // 1 while held
  double x1 = 0;     // its place on the track, in the room

  void on_create() override;
  void on_step() override;
  void on_press() override;
  void on_release() override;
  void on_global_release() override;
  void on_draw() override;
  void list_fields(std::vector<Field>& out) override;

 private:
  void place();
};

constexpr double knob_depth = -350002;  // over the screen

}  // namespace progression
