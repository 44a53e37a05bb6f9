// The small pieces every screen shares: press areas, the number text, the
// click, frames and opacities read from the record.
#pragma once

#include <string>

#include "platform/instance.hpp"

namespace ui {

// A press area with both bounds excluded, as every screen of the game tests
// its buttons; its numbers are from the corner of the box it lies on.
struct Area {
  double left, top, right, bottom;
  bool holds(double px, double py) const {
    return px > left && px < right && py > top && py < bottom;
  }
};

// The pointer lies in `area` of the box whose corner is at (corner_x,
// corner_y), or at the instance's position.
bool pressed_in(double corner_x, double corner_y, const Area& area);
bool pressed_in(const plat::Instance& at, const Area& area);

// The one number-to-text: whole numbers without a fraction ("5", "-1"),
// others with as few digits as read back the same.
std::string number_text(double value);
// Only the whole part, toward zero ("49" for 49.7): counters and orbs.
std::string whole_number_text(double value);

// A counter's text in the current font, colour and alpha, centred on x as
// far as it can be while it stays inside left..right (the room between its
// icon and its neighbour), and narrowed to that room when wider than it.
// Needs centred alignment.
void draw_text_within(double x, double y, const std::string& text, double left, double right);

// A value from the record used as a frame of `sprite`: true only for a whole
// number inside the sheet, so a bad value draws nothing instead of another
// frame.
bool frame_ok(int sprite, double frame);

// Opacity for drawing: values above 1 draw fully opaque, below 0 not at all.
double opacity(double a);

// The sound of every button.
void click_sound();

}  // namespace ui
