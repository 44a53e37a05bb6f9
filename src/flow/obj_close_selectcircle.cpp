/*
 * Runs the hero selection circle. Creation places the caption letters, builds the glow's particles
 * and starts timer 0; each run of the timer sends out one icon from the centre and starts the next
 * until icon_count is reached. The particle handles stay in glowmain and glow, where on_step uses
 * them and the end of the object or room releases them.
 */
#include "flow/obj_close_selectcircle.hpp"

#include <algorithm>

#include "flow/obj_icon.hpp"
#include "flow/obj_text_select.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/particles.hpp"
#include "platform/reals.hpp"
#include "platform/runtime.hpp"
#include "ui/particle_presets.hpp"
#include "ui/screen_kit.hpp"

namespace flow {
namespace {

constexpr double fade_in = 0.1;

// Caption letters: index, x, y.
struct LetterPlace {
  int letter;
  double x, y;
};
// Two rows, 54 apart. Letters stand 30 apart, except that letter 8 follows letter 7 after only 21.
constexpr LetterPlace letter_places[] = {
    {0, 172, 370}, {1, 202, 370}, {2, 232, 370}, {3, 262, 370}, {4, 292, 370},  {5, 322, 370},
    {6, 172, 424}, {7, 202, 424}, {8, 223, 424}, {9, 253, 424}, {10, 283, 424}, {11, 313, 424},
};

}  // namespace

// Each later icon gets 7.5 steps less: the first 45, the third 30, the fifth 15. At k = 7 nothing
// would be left.
int icon_stop_steps(int k) { return static_cast<int>(plat::R(7.5 * (7 - k))); }

// Hands both new handles back through system and type; the caller then owns them and has to
// release them.
void select_glow_type(double& system, double& type, double size_min, double size_max,
                      double speed_wiggle, double alpha1, double alpha2, double alpha3,
                      int life_min, int life_max, double depth) {
  auto sys = plat::part_system_create();
  plat::part_system_depth(sys, depth);
  auto t = plat::part_type_create();
  plat::part_type_shape(t, plat::ParticleShape::circle);
  plat::part_type_size(t, size_min, size_max, 0, 0);
  plat::part_type_orientation(t, 0, 0, 10, 0, false);
  plat::part_type_direction(t, 0, 360, 50, 80);
  plat::part_type_speed(t, 1, 2, 0, speed_wiggle);
  plat::part_type_colour3(t, plat::make_colour(255, 128, 0), plat::make_colour(255, 128, 64),
                          plat::c_black);
  plat::part_type_alpha3(t, alpha1, alpha2, alpha3);
  plat::part_type_blend(t, true);
  plat::part_type_life(t, life_min, life_max);
  system = sys;
  type = t;
}

void obj_close_selectcircle::on_create() {
  sprite_index = plat::sprite_find("spr_close_selectcircle");
  image_speed = 0;
  image_alpha = 0;
  depth = 10;
  // One less than the circle's own depth, which keeps the glow on a layer of its own.
  select_glow_type(glowmain, glow, 7, 8, 10, 0.05, 0.1, 0.05, 5, 30, depth - 1);
  for (const LetterPlace& l : letter_places) {
    auto* letter = plat::instance_create<obj_text_select>(l.x, l.y);
    letter->start(l.letter);
  }
  alarm[0] = first_icon_steps;
}

void obj_close_selectcircle::on_step() {
  plat::part_particles_create(static_cast<int>(glowmain), centre_x, centre_y,
                              static_cast<int>(glow), 1);
  // Full opacity comes after ten steps; the cap holds it at 1 from then on.
  image_alpha = std::min(1.0, image_alpha + fade_in);
}

void obj_close_selectcircle::on_timer(int n) {
  if (n != 0) return;
  auto* icon = plat::instance_create<obj_icon>(centre_x, centre_y);
  // Counted before the stop time is worked out, so the first icon is number 1 and not 0.
  made += 1;
  icon->alarm[obj_icon::t_stop] = icon_stop_steps(static_cast<int>(made));
  // After the last icon the timer is left unset, which ends the series.
  if (made < icon_count) alarm[0] = icon_gap_steps;
}

void obj_close_selectcircle::on_press() {
  ui::click_sound();
  plat::room_goto_previous();
}

void obj_close_selectcircle::on_destroy() { ui::preset_release(glowmain, glow); }
void obj_close_selectcircle::on_room_end() { ui::preset_release(glowmain, glow); }

void obj_close_selectcircle::list_fields(std::vector<Field>& out) {
  out.push_back({"made", &made});
  out.push_back({"glowmain", &glowmain});
  out.push_back({"glow", &glow});
}

}  // namespace flow
