#include "dungeon/roll.hpp"

#include <cmath>

#include "platform/random.hpp"

namespace dungeon {

namespace {
constexpr double bound_limit = 1e9;
}  // namespace

Roll game_roll() {
  return [](long long a, long long b) { return plat::irandom_range(a, b); };
}

long long roll_bound(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<long long>(std::trunc(std::fmax(-bound_limit, std::fmin(bound_limit, value))));
}

}  // namespace dungeon
