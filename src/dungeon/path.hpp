// A floor tile: stands on its tile's top-left corner, marks the map as seen
// floor when the hero comes near and lights while it is a target of the
// armed skill.
#pragma once

#include "platform/instance.hpp"

namespace dungeon {

class path : public plat::Kind<path> {
 public:
  static constexpr const char* kind_name = "path";
  double a = 0;  // frame roll; the frame count itself shows frame 0
  double d = 0;  // spell target highlight

  void on_create() override;
  void on_step() override;
  void on_outside_view() override;
  // The floor, then the spell target highlight while a skill is armed.
  void on_draw() override;
  void list_fields(std::vector<Field>& out) override;
};

// Floors lie beneath everything; what lies flat on the floor (the exit
// hatch, traps) just above them, under everyone who stands or walks there.
constexpr double floor_depth = 1000000;
constexpr double on_floor_depth = floor_depth - 1;

// The frame shown for a roll 0..n of an n-frame sheet: n wraps to 0.
int roll_frame(int frames);

}  // namespace dungeon
