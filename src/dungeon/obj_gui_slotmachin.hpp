// The reward reel of a cleared level: slides in, spins four prize faces
// down a column until one stops, grants that prize once, closes with OK.
#pragma once

#include "platform/instance.hpp"

namespace dungeon {

class obj_gui_slotmachin : public plat::Kind<obj_gui_slotmachin> {
 public:
  static constexpr const char* kind_name = "obj_gui_slotmachin";
  double h = 480;   // slide offset to the left
  double spd = -1;  // -1 before the spin, 16 falling to 2, 0 stopped
  double n = 0;     // face of the next face created
  double obj = 0;   // id of the face created last
  double granted = 0;

  void on_create() override;
  void on_step() override;
  void on_timer(int t) override;
  void on_release() override;
  void on_draw() override;
  void on_destroy() override;
  void list_fields(std::vector<Field>& out) override;

  void place();

 private:
  void add_face(double wy, double speed);
};

// Prize of a face: 0 full mana, 1 ten gold, 2 a skill point, 3 full health.
void reel_grant(int face);

}  // namespace dungeon
