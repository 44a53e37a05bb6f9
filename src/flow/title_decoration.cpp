/*
 * Places a decoration to the side of its start point and 50 above, then brings it back while
 * obj_start_game's black sheet is above 0, dropping that button's sparks along the way.
 */
#include "flow/title_decoration.hpp"

#include <cmath>

#include "flow/obj_start_game.hpp"
#include "platform/assets.hpp"
#include "platform/runtime.hpp"

namespace flow {
namespace {

constexpr double rise = 50;
constexpr double side_speed = 10, down_speed = 5;
constexpr int sparks_per_step = 3;
constexpr double spark_box = 48;

}  // namespace

void decoration_create(plat::Instance& self, const char* sheet, double dx) {
  self.sprite_index = plat::sprite_find(sheet);
  self.image_speed = 0;
  self.x = self.xstart + dx;
  self.y = self.ystart - rise;
}

void decoration_step(plat::Instance& self) {
  auto* button = plat::instance_first<obj_start_game>();
  if (!button || !(button->a > 0)) return;
  if (self.x != self.xstart) {
    double gap = self.xstart - self.x;
    // A last stretch of 10 or less is taken whole, so x lands exactly on xstart: a gap of 7 moves
    // 7, one of -30 moves -10.
    self.x += std::fabs(gap) <= side_speed ? gap : std::copysign(side_speed, gap);
    button->sparks(sparks_per_step, self.x - spark_box / 2, self.y - spark_box / 2, spark_box,
                   spark_box);
  }
  if (self.y < self.ystart) self.y = std::fmin(self.ystart, self.y + down_speed);
}

}  // namespace flow
