/*
 * Saves the global draw state in the constructor's initialisers, which run before the body changes
 * it, and writes it back in the destructor. Nested styles therefore unwind correctly as long as
 * the inner one ends first.
 */
#include "ui/text_style.hpp"

#include "platform/assets.hpp"

namespace ui {

TextStyle::TextStyle(const char* font, plat::HAlign h, plat::VAlign v)
    : font_(plat::draw_get_font()),
      colour_(plat::draw_get_colour()),
      alpha_(plat::draw_get_alpha()),
      halign_(plat::draw_get_halign()),
      valign_(plat::draw_get_valign()) {
  plat::draw_set_font(plat::font_find(font));
  plat::draw_set_halign(h);
  plat::draw_set_valign(v);
  plat::draw_set_colour(plat::c_white);
  plat::draw_set_alpha(1);
}

TextStyle::~TextStyle() {
  plat::draw_set_font(font_);
  plat::draw_set_halign(halign_);
  plat::draw_set_valign(valign_);
  plat::draw_set_colour(colour_);
  plat::draw_set_alpha(alpha_);
}

// Leaves font_ alone, so the destructor still restores the font from before the style was made.
TextStyle& TextStyle::font(const char* name) {
  plat::draw_set_font(plat::font_find(name));
  return *this;
}

TextStyle& TextStyle::colour(int c) {
  plat::draw_set_colour(c);
  return *this;
}

TextStyle& TextStyle::alpha(double a) {
  plat::draw_set_alpha(a);
  return *this;
}

}  // namespace ui
