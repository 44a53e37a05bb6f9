// Comparing and rounding the game's real numbers, one rule for all.
#pragma once

#include <cmath>

namespace plat {

// Accumulated fractions (0.1 added ten times) compare equal to their target.
constexpr double real_tolerance = 1e-9;
inline bool real_eq(double a, double b) { return std::fabs(a - b) <= real_tolerance; }
inline bool real_ge(double a, double b) { return a >= b - real_tolerance; }
inline bool real_le(double a, double b) { return a <= b + real_tolerance; }
inline bool real_gt(double a, double b) { return a > b + real_tolerance; }
inline bool real_lt(double a, double b) { return a < b - real_tolerance; }

// R(x): nearest integer, halves away from zero (2.5 -> 3, -2.5 -> -3),
// after the tolerance so 0.1 x 25 = 2.5000000001 and 2.4999999999 agree.
inline double R(double x) {
  double whole = std::trunc(x);
  if (real_ge(std::fabs(x - whole), 0.5)) return whole + (x < 0 ? -1 : 1);
  return whole;
}

}  // namespace plat
