// A text style for one stretch of drawing: the font, alignment, colour and
// opacity are set when it is made and put back as they were when it ends,
// so no screen leaves its style to the next.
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

  // The colour and opacity of draw_text; both go back at the end too.
  TextStyle& colour(int c);
  TextStyle& alpha(double a);

 private:
  int font_, colour_;
  double alpha_;
  plat::HAlign halign_;
  plat::VAlign valign_;
};

}  // namespace ui
