// The hero window: class text, level and stats of the picked hero, with
// close (back to the title), Play (on to the world map) and New game.
#pragma once

#include <vector>

#include "platform/instance.hpp"
#include "ui/screen_kit.hpp"

namespace flow {

class obj_select_windows : public plat::Kind<obj_select_windows> {
 public:
  static constexpr const char* kind_name = "obj_select_windows";
  // The window's top-left corner from its position.
  static constexpr double corner_dx = -239, corner_dy = -256;
  // Press areas in the window's own coordinates.
  static constexpr ui::Area close_area{406, 0, 470, 62};
  static constexpr ui::Area play_area{48, 418, 192, 470};
  static constexpr ui::Area new_game_area{266, 440, 426, 470};
  static constexpr double art_x = 152, art_y = 320;

  double select_char = 0;  // the class New game gives its defaults to

  void on_create() override;
  void on_step() override;
  void on_global_press() override;
  void on_draw() override;
  void list_fields(std::vector<Field>& out) override;

 private:
  void new_game();
};

}  // namespace flow
