// The level transition: the departure (`save` 1) closes two door halves and
// then changes the room; the arrival (`save` 0) opens every dungeon level
// with the emblem, the unrolling dungeon picture and the level number, then
// opens the doors.
#pragma once

#include <vector>

#include "platform/instance.hpp"

namespace flow {

class obj_perehod_controll : public plat::Kind<obj_perehod_controll> {
 public:
  static constexpr const char* kind_name = "obj_perehod_controll";
  // In front of every dungeon screen and of the dimmer it brings.
  static constexpr double transition_depth = -4000000;
  static constexpr double doors_open = 256;

  double save = 0;
  double left = 0, right = 0;
  double xsc = 3, ysc = 3;
  double a = 0.5;
  double a2 = 0;
  double rotate = 0;
  double circle = 0;
  double c = 0;
  double p1 = 0, p2 = 0;
  double saveend = 1;
  double dheight = 0;
  double drawleve = 0;
  double ty = -158;
  double textx = 1, texty = 1;
  double go = 0;
  // The seam sparks preset, set up on the transition at creation.
  double saveclosemain = -1, saveclose = -1;

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_draw() override;
  void on_destroy() override;
  void on_room_end() override;
  void list_fields(std::vector<Field>& out) override;

  // Timers: 0 picture start, 1 level number, 2 zoom-out, 3 the departure's
  // room change, 4 doors opening.
  enum Timer { t_picture = 0, t_number = 1, t_zoom = 2, t_room = 3, t_doors = 4 };

 private:
  void departure_step();
  void arrival_step();
  void draw_departure();
  void draw_arrival();
};

// The departure transition at (x, y): doors wide open, closing at once.
obj_perehod_controll* departure_create(double x, double y);
// The arrival transition at the view's centre; the record starts it at
// every start of the dungeon room, just before it writes the save slot.
void flow_start_arrival();

}  // namespace flow
