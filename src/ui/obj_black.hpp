// The black veil over the play view, in four uses told apart by its fields:
// dimmer (0.7, the backdrop of windows, the info panel and transitions),
// fading dimmer (`start` 1), Game Over (made below 0.7) and the thief's
// darkness strike (`spell` > 0), which the fight runs through VeilHooks.
#pragma once

#include <optional>
#include <vector>

#include "platform/instance.hpp"

namespace ui {

class obj_black : public plat::Kind<obj_black> {
 public:
  static constexpr const char* kind_name = "obj_black";
  static constexpr double dimmer_alpha = 0.7;
  // In front of everything a room holds; windows and the strike set their own.
  static constexpr double default_depth = -500000;
  static constexpr int game_over_steps = 120;

  double spell = 0;  // strike phase: 0 none, 1 darkening, 3 slashing, 4 black, 2 brightening
  double start = 0;  // 1: fades out by itself
  double level = 0;  // level of the strike skill
  double uron = 0;   // damage the strike deals to each enemy
  // The window this dimmer backs (noone: a transition, the info panel, Game
  // Over, the strike); only that window's closing takes it away.
  plat::InstanceId owner = plat::noone;
  // While a message box stands over it: the depth to go back to.
  std::optional<double> depth_under_box;

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_draw() override;
  void list_fields(std::vector<Field>& out) override;

 private:
  bool restarting_ = false;  // Game Over: the timer ran out, the restart comes at the step's end
};

// The darkness strike's part of every veil; the fight sets these at start-up.
struct VeilHooks {
  // At every veil's creation, with a record: the strike's level and damage.
  void (*strike_create)(obj_black&) = nullptr;
  // Each step while `spell` > 0.
  void (*strike_step)(obj_black&) = nullptr;
  // Timers 1 and 2.
  void (*strike_timer)(obj_black&, int n) = nullptr;
};
VeilHooks& veil_hooks();

}  // namespace ui
