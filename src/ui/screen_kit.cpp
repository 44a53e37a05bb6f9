/*
 * Formats record values, fits counters into their room and tests presses on behalf of the screens.
 * Both text functions end in number_text and both pressed_in forms in Area::holds, so a change to
 * either rule reaches their callers together.
 */
#include "ui/screen_kit.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/runtime.hpp"
#include "platform/sound.hpp"
#include "state/code_tables.hpp"

namespace ui {

std::string number_text(double value) {
  if (!std::isfinite(value)) return "0";
  char buf[32];
  // Whole values from 1e15 up take the other branch, where 1e15 reads "1e+15".
  if (value == std::floor(value) && std::fabs(value) < 1e15) {
    std::snprintf(buf, sizeof buf, "%.0f", value);
    // whole_number_text(-0.4) truncates to -0.0, which would otherwise show a minus sign.
    if (std::string(buf) == "-0") return "0";
  } else {
    std::snprintf(buf, sizeof buf, "%.15g", value);
  }
  return buf;
}

std::string whole_number_text(double value) { return number_text(std::trunc(value)); }

void draw_text_within(double x, double y, const std::string& text, double left, double right) {
  const double room = right - left, width = plat::string_width(text);
  if (width <= room) {
    // With room 0..100 and width 40, x = 10 moves to 30. The width test above keeps the lower
    // bound from passing the upper, which std::clamp requires.
    plat::draw_text(std::clamp(x, left + width / 2, right - width / 2), y, text);
    return;
  }
  plat::draw_text_transformed((left + right) / 2, y, text, room / width, 1);
}

bool pressed_in(double corner_x, double corner_y, const Area& area) {
  return area.holds(plat::mouse_x() - corner_x, plat::mouse_y() - corner_y);
}

bool pressed_in(const plat::Instance& at, const Area& area) { return pressed_in(at.x, at.y, area); }

bool frame_ok(int sprite, double frame) {
  const plat::SpriteInfo* info = plat::sprite_info(sprite);
  // An unknown sprite has no info and counts as a bad frame.
  return info && state::whole_in(frame, 0, info->frames - 1) >= 0;
}

double opacity(double a) { return std::clamp(a, 0.0, 1.0); }

void click_sound() { plat::sound_play(plat::sound_find("snd_click")); }

}  // namespace ui
