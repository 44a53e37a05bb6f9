/*
 * Keeps a black sprite stretched over view 0 and picks its behaviour each step from `start`, then
 * `spell`, then the opacity. A fade-out therefore takes precedence over a strike and over Game
 * Over. Game Over has no flag of its own: a veil below 0.7 with both fields 0 counts as one.
 */
#include "ui/obj_black.hpp"

#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/reals.hpp"
#include "platform/runtime.hpp"
#include "state/obj_global_controll.hpp"
#include "ui/screen_kit.hpp"
#include "ui/text_style.hpp"

namespace ui {
namespace {

constexpr double game_over_rise = 0.01;  // per step up to the dimmer's opacity
constexpr double fade_fall = 0.01;       // fading dimmer, per step
constexpr int game_over_red = plat::make_colour(255, 0, 0);

}  // namespace

VeilHooks& veil_hooks() {
  static VeilHooks hooks;
  return hooks;
}

void obj_black::on_create() {
  sprite_index = plat::sprite_find("spr_black");
  image_speed = 0;
  image_alpha = dimmer_alpha;
  depth = default_depth;
  if (state::record() && veil_hooks().strike_create) veil_hooks().strike_create(*this);
}

void obj_black::on_step() {
  x = plat::view(0).x;
  y = plat::view(0).y;
  if (start == 1) {
    // The fade begins once something has set the opacity below the 0.7 given on creation; from 0.5
    // it takes about 50 steps.
    if (image_alpha > 0 && image_alpha < dimmer_alpha) image_alpha -= fade_fall;
    if (plat::real_le(image_alpha, 0)) plat::instance_destroy(this);
    return;
  }
  if (spell == 0) {
    if (plat::real_lt(image_alpha, dimmer_alpha)) {
      image_alpha += game_over_rise;
      // Armed only while idle, so later steps of the rise do not restart it. From 0 the veil needs
      // about 70 of the 120 steps to reach 0.7.
      if (alarm[0] < 0) alarm[0] = game_over_steps;
    } else {
      image_alpha = dimmer_alpha;
    }
    return;
  }
  if (veil_hooks().strike_step) veil_hooks().strike_step(*this);
}

void obj_black::on_timer(int n) {
  if (n == 0 && start == 0 && spell == 0) {
    restarting_ = true;
    plat::game_restart();
  }
  if ((n == 1 || n == 2) && veil_hooks().strike_timer) veil_hooks().strike_timer(*this, n);
}

void obj_black::on_draw() {
  const plat::View& v = plat::view(0);
  plat::draw_sprite_stretched_ext(sprite_index, 0, v.x, v.y, v.w, v.h, plat::c_white,
                                  opacity(image_alpha));
  // From the timer's start to the restart, the frame drawn as it runs out
  // included.
  bool game_over = start == 0 && spell == 0 && (alarm[0] > 0 || restarting_);
  if (!game_over) return;
  TextStyle style("font3", plat::HAlign::center, plat::VAlign::middle);
  double cx = v.x + v.w / 2.0, cy = v.y + v.h / 2.0;
  constexpr double shifts[4][2] = {{-2, 0}, {2, 0}, {0, -2}, {0, 2}};
  // Four red copies, each 2 px off centre, form the outline; the white text goes on last to lie on
  // top.
  for (const auto& s : shifts)
    plat::draw_text_colour(cx + s[0], cy + s[1], "Game Over", game_over_red, 1);
  plat::draw_text_colour(cx, cy, "Game Over", plat::c_white, 1);
}

void obj_black::list_fields(std::vector<Field>& out) {
  out.push_back({"spell", &spell});
  out.push_back({"start", &start});
  out.push_back({"level", &level});
  out.push_back({"uron", &uron});
}

}  // namespace ui
