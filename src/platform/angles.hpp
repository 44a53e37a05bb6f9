// Angles as the game counts them: degrees counter-clockwise from the right
// (90 up), on a screen whose y grows downward.
#pragma once

#include <cmath>
#include <numbers>

namespace plat {

constexpr double deg = std::numbers::pi / 180;  // radians in a degree

// The direction of a motion of (h, v) px, in 0..360.
inline double motion_direction(double h, double v) {
  return std::fmod(std::atan2(-v, h) / deg + 360.0, 360.0);
}

}  // namespace plat
