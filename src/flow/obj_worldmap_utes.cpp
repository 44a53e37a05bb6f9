/*
 * Draws the map picture over a black rectangle whose opacity falls by 0.05 a step, and sends out
 * clouds on an alarm that sets itself again. The same opacity is what worldmap_black() returns,
 * and the hero figure and the markers wait for it to drop.
 */
#include "flow/obj_worldmap_utes.hpp"

#include <algorithm>

#include "flow/obj_worldmap_cloud.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/random.hpp"
#include "platform/reals.hpp"
#include "platform/runtime.hpp"
#include "ui/screen_kit.hpp"

namespace flow {
namespace {

constexpr double clear_rate = 0.05;
constexpr double cloud_x = -80;

}  // namespace

double worldmap_black() {
  auto* utes = plat::instance_first<obj_worldmap_utes>();
  return utes ? utes->a : 0;
}

void obj_worldmap_utes::on_create() {
  sprite_index = plat::sprite_find("spr_worldmap_utes");
  image_speed = 0;
  depth = 100;
  alarm[0] = first_clouds_steps;
}

void obj_worldmap_utes::on_step() {
  if (plat::real_gt(a, 0)) a = std::max(0.0, a - clear_rate);
}

void obj_worldmap_utes::on_timer(int n) {
  if (n != 0) return;
  for (int i = 0; i < 2; ++i)
    plat::instance_create<obj_worldmap_cloud>(cloud_x,
                                              static_cast<double>(plat::irandom_range(0, 800)));
  // Without this the clouds would stop after the first pair; the next wait is picked between 180
  // and 320 steps.
  alarm[0] = static_cast<int>(plat::irandom_range(clouds_min, clouds_max));
}

void obj_worldmap_utes::on_draw() {
  plat::draw_set_alpha(ui::opacity(a));
  plat::draw_rectangle_colour(0, 0, plat::view_width, plat::view_height, plat::c_black, false);
  plat::draw_set_alpha(1);
  plat::draw_sprite(sprite_index, 0, x, y);
}

void obj_worldmap_utes::list_fields(std::vector<Field>& out) { out.push_back({"a", &a}); }

}  // namespace flow
