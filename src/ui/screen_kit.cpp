#include "ui/screen_kit.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/assets.hpp"
#include "platform/sound.hpp"
#include "state/code_tables.hpp"

namespace ui {

std::string number_text(double value) {
  if (!std::isfinite(value)) return "0";
  char buf[32];
  if (value == std::floor(value) && std::fabs(value) < 1e15) {
    std::snprintf(buf, sizeof buf, "%.0f", value);
    if (std::string(buf) == "-0") return "0";
  } else {
    std::snprintf(buf, sizeof buf, "%.15g", value);
  }
  return buf;
}

bool frame_ok(int sprite, double frame) {
  const plat::SpriteInfo* info = plat::sprite_info(sprite);
  return info && state::whole_in(frame, 0, info->frames - 1) >= 0;
}

double opacity(double a) { return std::clamp(a, 0.0, 1.0); }

void click_sound() { plat::sound_play(plat::sound_find("snd_click")); }

}  // namespace ui
