// One card of the card table: it turns over when the player or the house
// picks it, tells the table how its turn ended and, as the losing card,
// settles the hand.
#pragma once

#include "platform/instance.hpp"

namespace merchants {

class obj_karta : public plat::Kind<obj_karta> {
 public:
  static constexpr const char* kind_name = "obj_karta";
  static constexpr double depth_over_table = -350002;
  static constexpr int first_turn_steps = 5, turn_steps = 2, settle_steps = 10;

  double n = -1;    // position 0..4, left to right
  double dead = 0;  // 1 on the losing card
  double go = 0;    // 1 turning or turned: the face shows
  double ixs = 0;   // the face's width, rising during a turn; the back's is image_xscale

  void on_create() override;
  void on_press() override;
  void on_timer(int n) override;
  void on_draw() override;
  void list_fields(std::vector<Field>& out) override;

  // Starts the turn (the player's press, the house's pick).
  void turn_over();
  // Face down again, at the settlement.
  void face_down();

 private:
  void end_turn();
  void settle();

  // The back and the face in tenths of their width, so that a turn takes
  // exactly ten steps of each.
  int back_tenths_ = 10, face_tenths_ = 0;
};

}  // namespace merchants
