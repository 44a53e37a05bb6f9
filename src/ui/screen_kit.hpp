// Small helpers the flow screens share: press areas, number texts, frames
// read from the record.
#pragma once

#include <string>

namespace ui {

// A press area with both bounds excluded, as every screen of the game tests
// its buttons.
struct Area {
  double left, top, right, bottom;
  bool holds(double px, double py) const {
    return px > left && px < right && py > top && py < bottom;
  }
};

// Whole numbers without a fraction ("5", "-1"), others with as few digits
// as read back the same.
std::string number_text(double value);

// A value from the record used as a frame of `sprite`: true only for a whole
// number inside the sheet, so a bad value draws nothing instead of another
// frame.
bool frame_ok(int sprite, double frame);

// Opacity for drawing: values above 1 draw fully opaque, below 0 not at all.
double opacity(double a);

// The sound of every button.
void click_sound();

}  // namespace ui
