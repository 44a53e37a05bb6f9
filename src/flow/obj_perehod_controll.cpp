/*
 * Plays one of two sequences on the same kind of instance, with `save` choosing the step and the
 * draw method. Departure shuts the doors, waits and changes the room. Arrival is a chain: the
 * steps move sizes and opacities and start a timer when a stage is far enough, and the timer sets
 * the flag (`saveend`, `drawleve`, `go`) that lets the next stage run. An alarm below 0 is idle,
 * and the steps test this so that a running timer isn't started again.
 */
#include "flow/obj_perehod_controll.hpp"

#include <algorithm>

#include "flow/obj_perehod_circle.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/particles.hpp"
#include "platform/random.hpp"
#include "platform/reals.hpp"
#include "platform/runtime.hpp"
#include "state/obj_global_controll.hpp"
#include "ui/obj_black.hpp"
#include "ui/particle_presets.hpp"
#include "ui/screen_kit.hpp"
#include "ui/text_style.hpp"

namespace flow {
namespace {

// Departure.
constexpr double door_speed = 16;  // px a step, closing and opening
constexpr int seam_sparks = 30;
constexpr int room_change_steps = 40;

// Arrival.
constexpr int picture_steps = 180;  // timer 0 from creation
constexpr int number_steps = 20;    // timer 1 from the first picture row
constexpr int zoom_steps = 20;      // timer 2 from the complete picture
constexpr int doors_steps = 30;     // timer 4 from the first zoom-out step
constexpr double zoom_rate = 0.1;   // scale and opacity, a step
constexpr double flash_scale = 1.4;
constexpr double drip1_max = 56, drip1_rate = 0.2;
constexpr double drip2_max = 150, drip2_rate = 0.4;
constexpr double ring_fade = 0.05;
constexpr double saveend_fall = 0.02;
constexpr double picture_size = 328, picture_rate = 8;
constexpr double number_slide = 8;
constexpr double textx_rate = 0.085, texty_rate = 0.065;
constexpr double fading_dimmer_alpha = 0.6;

// Where things stand, from the centre of the play view.
constexpr double emblem_dy = -58;
constexpr double picture_dy = -50;
constexpr double ring_dy = 198;
constexpr double drip1_x = -128, drip1_y = 92, drip1_w = 118, drip1_h = 80;
constexpr double drip2_x = 22, drip2_y = 82, drip2_w = 106, drip2_h = 98;
constexpr double number_x = -16, number_y = -80, number_scale_step = 70;
constexpr int number_colour = plat::make_colour(237, 174, 48);

int spr(const char* name) { return plat::sprite_find(name); }

// The transition stands at the play view's centre, wherever the view is.
void view_centre(double& x, double& y) {
  const plat::View& v = plat::view(0);
  x = v.x + v.w / 2.0;
  y = v.y + v.h / 2.0;
}

}  // namespace

// on_create doesn't look at `save`, so a departure also gets the dimmer and the picture timer; the
// fields set here turn it away from the arrival path. The given position holds only until the
// first step, which moves the instance to the view's centre.
obj_perehod_controll* departure_create(double x, double y) {
  auto* t = plat::instance_create<obj_perehod_controll>(x, y);
  t->save = 1;
  t->left = obj_perehod_controll::doors_open;
  t->right = obj_perehod_controll::doors_open;
  return t;
}

void flow_start_arrival() {
  double x, y;
  view_centre(x, y);
  plat::instance_create<obj_perehod_controll>(x, y);
}

void obj_perehod_controll::on_create() {
  sprite_index = spr("spr_perehod_controll");
  image_speed = 0;
  depth = transition_depth;
  ui::scr_effect_save_close(*this);
  plat::instance_create<ui::obj_black>(x, y);
  alarm[t_picture] = picture_steps;
}

void obj_perehod_controll::on_step() {
  view_centre(x, y);
  if (save == 1)
    departure_step();
  else
    arrival_step();
}

void obj_perehod_controll::departure_step() {
  if (left > 0) {
    left = std::max(0.0, left - door_speed);
    right = std::max(0.0, right - door_speed);
  }
  // The doors meet after 256 / 16 = 16 steps. While the timer runs this block is skipped, so the
  // sparks come as one burst and not on each step.
  if (left <= 0 && alarm[t_room] < 0) {
    // Sparks along the seam, a vertical line down the middle of the view.
    for (int i = 0; i < seam_sparks; ++i)
      plat::part_particles_create(static_cast<int>(saveclosemain), x - 2 + plat::random(4),
                                  y - 400 + plat::random(800), static_cast<int>(saveclose), 1);
    alarm[t_room] = room_change_steps;
  }
}

void obj_perehod_controll::arrival_step() {
  // Zoom-in of the emblem, before anything zooms out again.
  if (go == 0) {
    // The scale goes from 3 to 1 in 20 steps of 0.1, while `a` climbs from 0.5 to 2.5. The
    // zoom-out counts the same `a` down again, so this climb sets its length.
    if (plat::real_gt(xsc, 1)) {
      xsc -= zoom_rate;
      ysc -= zoom_rate;
      a += zoom_rate;
      // Repeated steps of 0.1 can miss 1.4 by a tiny amount, so the test uses real_eq. It is met
      // on step 16 (3 - 1.6), and `c` allows one flash only.
      if (c == 0 && plat::real_eq(xsc, flash_scale)) {
        plat::instance_create<obj_perehod_circle>(x, y + emblem_dy);
        c = 1;
      }
    } else if (circle == 0) {
      circle = 1;
    }
  }
  if (circle == 1) {
    p1 = std::min(drip1_max, p1 + drip1_rate);
    p2 = std::min(drip2_max, p2 + drip2_rate);
    if (go == 0) {
      rotate += 1;
      if (saveend == 1) a2 = std::min(1.0, a2 + ring_fade);
    }
  }
  // From the picture timer on, the picture gains 8 rows a step and is complete after 328 / 8 = 41
  // steps. What counts is that `saveend` is below 1; no test depends on how far it has fallen.
  if (saveend < 1) {
    saveend = std::max(0.0, saveend - saveend_fall);
    dheight = std::min(picture_size, dheight + picture_rate);
    a2 = std::max(0.0, a2 - ring_fade);
  }
  if (dheight > 0 && drawleve == 0 && alarm[t_number] < 0) alarm[t_number] = number_steps;
  // The number moves at the picture's own speed of 8 and stops with it: some 20 steps take `ty`
  // from -158 to about 2.
  if (drawleve == 1 && dheight < picture_size) ty += number_slide;
  if (drawleve == 1 && go == 0 && dheight >= picture_size && alarm[t_zoom] < 0)
    alarm[t_zoom] = zoom_steps;
  if (go > 0) {
    // Counting `a` from 2.5 down to 0 takes 25 steps and ends with scale 3.5. The doors timer,
    // started on the first of them, runs 30, so the zoom-out is over before the doors open.
    if (plat::real_gt(a, 0)) {
      xsc += zoom_rate;
      ysc += zoom_rate;
      a -= zoom_rate;
      textx += textx_rate;
      texty += texty_rate;
    }
    if (go != 2 && alarm[t_doors] < 0) alarm[t_doors] = doors_steps;
  }
  if (go == 2) {
    left += door_speed;
    right += door_speed;
    // At 16 a step `left` is 256 after 16 steps, which isn't above the limit, so the instance goes
    // on step 17.
    if (left > doors_open) plat::instance_destroy(this);
  }
}

void obj_perehod_controll::on_timer(int n) {
  switch (n) {
    case t_picture:
      saveend = 0.98;
      break;
    case t_number:
      drawleve = 1;
      break;
    case t_zoom:
      go = 1;
      break;
    case t_doors:
      go = 2;
      plat::with_each<ui::obj_black>([](ui::obj_black& b) {
        b.start = 1;
        b.image_alpha = fading_dimmer_alpha;
      });
      break;
    case t_room:
      // The dungeon room starts over, which brings the arrival, while the map leads on to the next
      // room. In another room the timer changes nothing.
      if (plat::room_name() == "mazeroom")
        plat::room_restart();
      else if (plat::room_name() == "map")
        plat::room_goto_next();
      break;
    default:
      break;
  }
}

void obj_perehod_controll::on_draw() {
  if (save == 1)
    draw_departure();
  else
    draw_arrival();
}

void obj_perehod_controll::draw_departure() {
  plat::draw_sprite(spr("spr_perehod_start_chast2"), 0, x - left, y);
  plat::draw_sprite(spr("spr_perehod_start_chast1"), 0, x + right, y);
  if (left <= 0) plat::draw_sprite(sprite_index, 0, x, y);
}

void obj_perehod_controll::draw_arrival() {
  const double alpha = ui::opacity(a);
  // Until the doors part, one whole picture serves as the backdrop; the two halves drawn further
  // down take its place when `go` is 2.
  if (go != 2) plat::draw_sprite(sprite_index, 0, x, y);
  if (circle == 1 && go != 2) {
    plat::draw_sprite_ext(spr("spr_perehod_circle"), 0, x, y + ring_dy, 1, 1, rotate, plat::c_white,
                          ui::opacity(a2));
    plat::draw_sprite(spr("spr_perehod_treshini1"), 1, x, y);
    if (drawleve != 1) plat::draw_sprite(spr("spr_perehod_effect"), 0, x, y + emblem_dy);
    plat::draw_sprite_part(spr("spr_perehod_podtek1"), 0, 0, 0, drip1_w, drip1_h + p1, x + drip1_x,
                           y + drip1_y);
    plat::draw_sprite_part(spr("spr_perehod_podtek2"), 0, 0, 0, drip2_w, drip2_h + p2, x + drip2_x,
                           y + drip2_y);
  }
  plat::draw_sprite_ext(spr("spr_perehod_center2"), 0, x, y + emblem_dy, xsc, ysc, 0, plat::c_white,
                        alpha);
  // The picture is drawn between the two emblem sprites, so center2 stays behind it and center
  // covers it.
  int picture = spr("spr_perehod_dunge");
  if (dheight < picture_size) {
    // The lowest rows first, at the picture's top edge: it slides down.
    if (dheight > 0)
      plat::draw_sprite_part_ext(picture, 0, 0, picture_size - dheight, picture_size, dheight,
                                 x - picture_size / 2, y + picture_dy - picture_size / 2, 1, 1,
                                 plat::c_white, alpha);
  } else {
    // The scale is back at 1 long before the picture is complete (20 steps against 180 + 41), so
    // changing from the part to the whole sprite doesn't make it jump in size.
    plat::draw_sprite_ext(picture, 0, x, y + picture_dy, xsc, ysc, 0, plat::c_white, alpha);
  }
  plat::draw_sprite_ext(spr("spr_perehod_center"), 0, x, y + emblem_dy, xsc, ysc, 0, plat::c_white,
                        alpha);
  if (go == 2) {
    plat::draw_sprite(spr("spr_perehod_start_chast2"), 1, x - left, y);
    plat::draw_sprite(spr("spr_perehod_start_chast1"), 1, x + right, y);
  }
  if (drawleve == 1) {
    state::obj_global_controll* g = state::record();
    if (!g) return;
    ui::TextStyle style("font5", plat::HAlign::center, plat::VAlign::middle);
    style.colour(number_colour).alpha(alpha);
    // The offset grows with the scale: at `textx` 1 the number is -16 + 70 = 54 right of the
    // centre, and as it grows it also moves away.
    plat::draw_text_transformed(x + number_x + number_scale_step * textx,
                                y + number_y + number_scale_step * texty + ty,
                                ui::number_text(g->dunge), textx, texty);
  }
}

// An arrival ends by destroying itself and a departure by leaving the room, so the preset is
// released on both ways out.
void obj_perehod_controll::on_destroy() { ui::preset_release(saveclosemain, saveclose); }
void obj_perehod_controll::on_room_end() { ui::preset_release(saveclosemain, saveclose); }

void obj_perehod_controll::list_fields(std::vector<Field>& out) {
  const std::pair<const char*, double*> fields[] = {{"save", &save},
                                                    {"left", &left},
                                                    {"right", &right},
                                                    {"xsc", &xsc},
                                                    {"ysc", &ysc},
                                                    {"a", &a},
                                                    {"a2", &a2},
                                                    {"rotate", &rotate},
                                                    {"circle", &circle},
                                                    {"c", &c},
                                                    {"p1", &p1},
                                                    {"p2", &p2},
                                                    {"saveend", &saveend},
                                                    {"dheight", &dheight},
                                                    {"drawleve", &drawleve},
                                                    {"ty", &ty},
                                                    {"textx", &textx},
                                                    {"texty", &texty},
                                                    {"go", &go},
                                                    {"saveclosemain", &saveclosemain},
                                                    {"saveclose", &saveclose}};
  for (const auto& [name, value] : fields) out.push_back({name, value});
}

}  // namespace flow
