// The level controller: builds the level when the dungeon room starts and
// owns the dungeon's taps, the walking flag, the tap re-arm and the count
// of enemies left.
#pragma once

#include "platform/instance.hpp"

namespace dungeon {

class maze_ctrl : public plat::Kind<maze_ctrl> {
 public:
  static constexpr const char* kind_name = "maze_ctrl";
  double pth = 0;  // 1 while the hero walks a path this controller started
  double a = 1;    // input lock, runs down over 20 steps
  double obj = 0;  // id of the feature or enemy under the last movement press
  double obj2 = 0, level = 0;
  double col = 0;  // level number at build time
  double npc = 0;  // a merchant of a special kind stands on this level
  double key = 0;  // locked chests still to set into walls during the build
  double enemycol = 0;
  // The pointer's last press was a window's; its release is the window's too.
  bool window_press = false;

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_global_press() override;
  void on_draw() override {}
  void on_destroy() override;
  void list_fields(std::vector<Field>& out) override;

 private:
  bool reel_opened_ = false;
  void build_level();
  void movement_press();
  void walk_or_clear();
};

// A hand-built test fixture places its own tiles and turns the build off.
inline bool level_build_on_create = true;

// Steps of the tap re-arm: half a second.
constexpr int tap_rearm_steps = 60 / 2;

}  // namespace dungeon
