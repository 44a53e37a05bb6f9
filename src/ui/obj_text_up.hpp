// Floating text: rises 4 px a step from 40 px above its spot and fades out
// over 50 steps, outlined in one colour and filled with another.
#pragma once

#include <string>

#include "platform/draw.hpp"
#include "platform/instance.hpp"

namespace ui {

class obj_text_up : public plat::Kind<obj_text_up> {
 public:
  static constexpr const char* kind_name = "obj_text_up";
  std::string text;
  double color1 = plat::c_white;  // outline
  double color2 = plat::c_white;  // fill
  double alpha = 1;

  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void list_fields(std::vector<Field>& out) override;
};

// Named colours of the floating texts.
constexpr int text_white = plat::make_colour(255, 255, 255);
constexpr int text_maroon = plat::make_colour(128, 0, 0);
constexpr int text_green = plat::make_colour(0, 128, 0);
constexpr int text_orange = plat::make_colour(255, 160, 64);

// A floating text over `over` (the instance that runs it).
obj_text_up* text_up(const plat::Instance& over, const std::string& text, int outline, int fill);

}  // namespace ui
