/*
 * Runs the title's opening and exit with two opacities: the black sheet's falls by 0.05 a step,
 * and the button's rises by 0.04 once the sheet is below 0.8. A press counts only at full button
 * opacity; it sets p and alarm 0, and that alarm moves to the next room. The spark system and type
 * made at creation are used through sparks() and released on destroy or room end.
 */
#include "flow/obj_start_game.hpp"

#include <algorithm>

#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/particles.hpp"
#include "platform/random.hpp"
#include "platform/reals.hpp"
#include "platform/runtime.hpp"
#include "ui/particle_presets.hpp"
#include "ui/screen_kit.hpp"

namespace flow {
namespace {

constexpr double sheet_clear = 0.05;  // black sheet, a step
constexpr double fade_in = 0.04;      // the button, a step
constexpr double show_below = 0.8;    // the button shows once the sheet is this thin
constexpr double sparks_below = 0.2;  // the button sparks while fainter than this
constexpr int sparks_per_step = 4;
constexpr double spark_w = 240, spark_h = 96;

}  // namespace

void obj_start_game::on_create() {
  sprite_index = plat::sprite_find("spr_start_game");
  image_speed = 0;
  image_alpha = 0;
  depth = title_front_depth;
  auto sys = plat::part_system_create();
  // One less than the button's own depth, which puts the sparks in front of it.
  plat::part_system_depth(sys, depth - 1);
  auto t = plat::part_type_create();
  plat::part_type_shape(t, plat::ParticleShape::star);
  plat::part_type_size(t, 0.001, 0.01, 0, 0.3);
  plat::part_type_orientation(t, 0, 360, 5, 0, false);
  plat::part_type_direction(t, 0, 360, 5, 10);
  plat::part_type_speed(t, 0.5, 3, 0, 0);
  plat::part_type_colour3(t, plat::make_colour(255, 255, 176), plat::make_colour(255, 255, 0),
                          plat::c_white);
  plat::part_type_alpha3(t, 0.8, 0.5, 0.1);
  plat::part_type_blend(t, true);
  plat::part_type_life(t, 10, 30);
  startmain = sys;
  start = t;
}

void obj_start_game::sparks(int count, double x0, double y0, double w, double h) {
  for (int i = 0; i < count; ++i)
    plat::part_particles_create(static_cast<int>(startmain), x0 + plat::random(w),
                                y0 + plat::random(h), static_cast<int>(start), 1);
}

void obj_start_game::on_step() {
  if (plat::real_lt(a, show_below)) {
    // Below 0.2 lasts about five steps, so around twenty sparks appear, spread over a 240 by 96
    // box centred on the button.
    if (plat::real_lt(image_alpha, sparks_below))
      sparks(sparks_per_step, x - spark_w / 2, y - spark_h / 2, spark_w, spark_h);
    image_alpha = std::min(1.0, image_alpha + fade_in);
  }
  if (plat::real_gt(a, 0)) a = std::max(0.0, a - sheet_clear);
}

void obj_start_game::on_press() {
  if (!plat::real_ge(image_alpha, 1)) return;
  ui::click_sound();
  p = 1;
  // The room changes ten steps later, not at once; another press in that time starts the wait
  // again.
  alarm[0] = wait_steps;
}

void obj_start_game::on_timer(int n) {
  if (n == 0 && p == 1) plat::room_goto_next();
}

void obj_start_game::on_draw() {
  plat::draw_set_alpha(ui::opacity(a));
  plat::draw_rectangle_colour(0, 0, plat::view_width, plat::view_height, plat::c_black, false);
  // Opacity is shared drawing state, so it goes back to 1 for whatever is drawn next.
  plat::draw_set_alpha(1);
  plat::draw_sprite_ext(sprite_index, 0, x, y, 1, 1, 0, plat::c_white, image_alpha);
}

void obj_start_game::on_destroy() { on_room_end(); }

void obj_start_game::on_room_end() { ui::preset_release(startmain, start); }

void obj_start_game::list_fields(std::vector<Field>& out) {
  out.push_back({"a", &a});
  out.push_back({"p", &p});
  out.push_back({"startmain", &startmain});
  out.push_back({"start", &start});
}

}  // namespace flow
