// The lightning bolt: flies at 15 px a step toward its own target in a
// zigzag, homes in once within 10 px of it and strikes it alone (with its
// target gone it flies on, harmless, until it leaves the view); its line
// particles fade as it goes, and the last stretch of its zigzag shows as a
// bright jagged line.
#pragma once

#include <deque>

#include "platform/instance.hpp"

namespace combat {

class obj_effect_molniya : public plat::Kind<obj_effect_molniya> {
 public:
  static constexpr const char* kind_name = "obj_effect_molniya";
  double enm = 0;   // the target enemy's id
  double f = 1;     // fade of its particles
  double faza = 1;  // zigzag phase: 1 turns aside next, 0 turns back
  double dir0 = 0;  // its base direction D, taken when it starts
  double level = 0, uron = 0;
  double molniyamain = -1, molniya = -1;

  void on_create() override;
  void on_step() override;
  void on_end_step() override;
  void on_timer(int n) override;
  void on_draw() override;
  void on_outside_view() override;
  void on_destroy() override;
  void on_room_end() override;
  void list_fields(std::vector<Field>& out) override;

  // A bolt at (x, y) sent at `target`, its particles living `life` steps.
  static obj_effect_molniya* send(double x, double y, const plat::Instance& target, double life);
  void particle_life(double steps);
  // Straight for its target's position.
  void home_in();

  static constexpr double flight_speed = 15;
  static constexpr double near_gap = 10;

 private:
  void aim_particles();
  double gap() const;  // to the target; a huge number when it is gone
  // Where it has just been: drawn as the jagged bolt behind its head.
  struct Point {
    double x, y;
  };
  std::deque<Point> path_;
  int sheet_ = -1;  // its picture
};

}  // namespace combat
