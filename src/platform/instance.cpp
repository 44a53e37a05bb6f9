/*
 * Turns an instance's stored motion, shape and path fields into derived values. Velocity is held
 * only as speed and direction, so its horizontal and vertical parts are computed on demand and
 * written back through both fields. Collision boxes are worked out afresh from the position: a
 * set_box box wins, then the mask sprite, then the picture. Starting a path stores a copy and
 * places the instance, but nothing here advances along it.
 */
#include "platform/instance.hpp"

#include <cmath>

#include "platform/angles.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/grid_path.hpp"

namespace plat {
namespace {

// std::lround without the library call, the same result for every value:
// boxes are worked out for every instance several times a step.
int round_position(double v) {
  // Negated so that NaN, which fails every such comparison, also takes the library route.
  if (!(std::fabs(v) < 1e9)) return static_cast<int>(std::lround(v));
  auto whole = static_cast<long long>(v);
  double frac = v - static_cast<double>(whole);  // exact at this size
  // Halves go away from zero: 2.5 gives 3, -2.5 gives -3.
  if (frac >= 0.5)
    ++whole;
  else if (frac <= -0.5)
    --whole;
  return static_cast<int>(whole);
}

// std::floor(v + 0.5) as an int, likewise.
int round_edge(double v) {
  double h = v + 0.5;
  if (!(std::fabs(h) < 1e9)) return static_cast<int>(std::floor(h));
  auto whole = static_cast<long long>(h);
  // The cast cuts toward zero, too high for negative fractions: v = -1.2 gives h = -0.7, cut to 0,
  // then lowered to -1.
  if (static_cast<double>(whole) > h) --whole;
  return static_cast<int>(whole);
}
}  // namespace

Instance::~Instance() = default;

double Instance::hspeed() const { return speed * std::cos(direction * deg); }
// Y grows downward, so direction 90 at speed 4 gives -4.
double Instance::vspeed() const { return -speed * std::sin(direction * deg); }

void Instance::set_hspeed(double h) {
  // Must be read before speed changes, as it is derived from speed and direction.
  double v = vspeed();
  speed = std::hypot(h, v);
  // At a standstill the old direction is kept.
  if (speed != 0) direction = motion_direction(h, v);
}

void Instance::set_vspeed(double v) {
  double h = hspeed();
  speed = std::hypot(h, v);
  if (speed != 0) direction = motion_direction(h, v);
}

void Instance::set_motion(double dir, double spd) {
  direction = dir;
  speed = spd;
}

void Instance::move_towards_point(double tx, double ty, double step) {
  double dx = tx - x, dy = ty - y;
  double dist = std::hypot(dx, dy);
  // Landing exactly avoids overshoot, and a zero distance never reaches the division below.
  if (dist <= step || dist == 0) {
    x = tx;
    y = ty;
    return;
  }
  x += dx / dist * step;
  y += dy / dist * step;
}

void Instance::set_box(int left, int top, int right, int bottom) {
  has_box_ = true;
  box_ = Box{left, top, right, bottom};
}

Box Instance::bbox() const { return bbox_at(x, y); }

Box Instance::bbox_at(double px, double py) const {
  if (has_box_) {
    int ix = round_position(px), iy = round_position(py);
    return Box{ix + box_.left, iy + box_.top, ix + box_.right, iy + box_.bottom};
  }
  const SpriteInfo* s = sprite_info(mask_index >= 0 ? mask_index : sprite_index);
  if (!s) {
    // No shape: a zero-size box at the position, so point tests miss it.
    int ix = round_position(px), iy = round_position(py);
    return Box{ix, iy, ix, iy};
  }
  double l = px + (s->bbox.left - s->xorig) * image_xscale;
  double r = px + (s->bbox.right - s->xorig) * image_xscale;
  double t = py + (s->bbox.top - s->yorig) * image_yscale;
  double b = py + (s->bbox.bottom - s->yorig) * image_yscale;
  // A negative scale mirrors the box: edges 0 and 84 with origin 42 at x 100 give 142 and 58,
  // swapped here.
  if (r < l) std::swap(l, r);
  if (b < t) std::swap(t, b);
  // Rounded edge by edge: a box keeps its exact width however the
  // position's fraction falls.
  return Box{round_edge(l), round_edge(t), round_edge(r), round_edge(b)};
}

int Instance::frame_count() const {
  const SpriteInfo* s = sprite_info(sprite_index);
  return s ? s->frames : 1;
}

void Instance::on_draw() {
  if (sprite_index < 0) return;
  draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                  image_blend, image_alpha);
}

void Instance::path_start(const Path& path, double spd, PathEnd end) {
  // A copy, so the caller's path may change or go away meanwhile.
  path_ = std::make_unique<Path>(path);
  path_speed = spd;
  path_position = 0;
  path_end_action_ = end;
  path_length_ = path_->length();
  if (path_->point_count() > 0) {
    x = path_->point(0).x;
    y = path_->point(0).y;
  }
}

void Instance::path_end() {
  path_.reset();
  path_speed = 0;
}

}  // namespace plat
