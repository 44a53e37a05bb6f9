// The card table of the card player: five face-down cards, one of them the
// losing card. The player stakes gold, then he and the house turn cards in
// turn, the player first; whoever turns the losing card loses the hand, and
// the house's loss pays the player twice the stake. Hands follow each other
// while the table stays open; closing it forfeits what lies on it.
#pragma once

#include "platform/instance.hpp"

namespace merchants {

constexpr int card_count = 5;
constexpr double stake_max = 99;

// `hod`: whose card turns.
constexpr double hod_no_stake = -1, hod_player_to_turn = 0, hod_player_turning = 1,
                 hod_house_to_pick = 2, hod_house_turning = 3;

class obj_gui_karti : public plat::Kind<obj_gui_karti> {
 public:
  static constexpr const char* kind_name = "obj_gui_karti";
  static constexpr double depth_over_dimmer = -350001;
  static constexpr int deal_steps = 5, house_pick_steps = 30;

  double stavka = 0;  // the stake lying on the table
  double hod = hod_no_stake;
  double game = 0;              // 1 from the player's first card of a hand until it is settled
  double p = 0;                 // release guard: releases act only at 2, after a press on the table
  double dead = 0;              // position of the first hand's losing card
  double mas[card_count] = {};  // cards still open to the house's pick; 0 once face-up safe
  double mas2[card_count] = {};  // every card by position, fixed at the deal
  double k = 4;                  // the highest position the house draws from
  double vibor = 0;              // the position the house drew last
  double obj = 0;                // the card dealt last

  void on_create() override;
  void on_timer(int n) override;
  void on_press() override;
  void on_release() override;
  void on_draw() override;
  void on_destroy() override;
  void list_fields(std::vector<Field>& out) override;

  // The raise and lower buttons would change the stake now.
  bool can_raise() const;
  bool can_lower() const;

 private:
  void place();
  void deal();
  void house_pick();
};

}  // namespace merchants
