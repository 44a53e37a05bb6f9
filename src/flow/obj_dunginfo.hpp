// The dungeon info panel: five challenges, the progress numbers, Start
// (into the dungeon through the departure transition) and close.
#pragma once

#include <vector>

#include "platform/instance.hpp"
#include "ui/screen_kit.hpp"

namespace flow {

class obj_dunginfo : public plat::Kind<obj_dunginfo> {
 public:
  static constexpr const char* kind_name = "obj_dunginfo";
  static constexpr double panel_x = 240, panel_y = 400;
  // Press areas in room coordinates.
  static constexpr ui::Area close_area{400, 18, 462, 80};
  static constexpr ui::Area start_area{290, 672, 420, 748};
  // In front of its dimmer.
  static constexpr double panel_depth = -500010;

  double dung = 1;             // 1: the challenge titles are shown
  double challengeselect = 0;  // 0: Start is enabled

  void on_create() override;
  void on_step() override;
  void on_global_press() override;
  void on_draw() override;
  void list_fields(std::vector<Field>& out) override;
};

}  // namespace flow
