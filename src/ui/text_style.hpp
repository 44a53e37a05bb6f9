// A text style for one stretch of drawing: the font, alignment, colour
// (white unless given) and opacity (1 unless given) are all set when it is
// made and put back as they were when it ends, so no text inherits a style
// from an earlier draw and none leaves its own to the next.
#pragma once

#include "platform/draw.hpp"

namespace ui {

class TextStyle {
 public:
  explicit TextStyle(const char* font, plat::HAlign h = plat::HAlign::left,
                     plat::VAlign v = plat::VAlign::top);
  ~TextStyle();
  TextStyle(const TextStyle&) = delete;
  TextStyle& operator=(const TextStyle&) = delete;

  // Another font, colour or opacity for the stretch's next texts.
  TextStyle& font(const char* name);
  TextStyle& colour(int c);
  TextStyle& alpha(double a);

 private:
  int font_, colour_;
  double alpha_;
  plat::HAlign halign_;
  plat::VAlign valign_;
};

}  // namespace ui
