#include "platform/random.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <random>
#include <utility>

namespace plat {
namespace {

struct Rng {
  std::mt19937_64 engine{1};
  std::uint64_t seed = 1;
  bool pinned = false;
  std::uint64_t pinned_seed = 0;
  std::deque<double> script;
  std::uint64_t pinned_draws = 0;  // randomize() calls since the pin
};

// One step of SplitMix64: well-spread seeds from neighbouring numbers.
std::uint64_t mix(std::uint64_t z) {
  z += 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

Rng& rng() {
  static Rng r;
  return r;
}

bool scripted(double& out) {
  if (rng().script.empty()) return false;
  out = rng().script.front();
  rng().script.pop_front();
  return true;
}

}  // namespace

void random_script(std::initializer_list<double> values) {
  rng().script.insert(rng().script.end(), values.begin(), values.end());
}
void random_script_clear() { rng().script.clear(); }
std::size_t random_script_left() { return rng().script.size(); }

void random_set_seed(std::uint64_t seed) {
  rng().seed = seed;
  rng().engine.seed(seed);
}

std::uint64_t random_get_seed() { return rng().seed; }

void randomize() {
  if (rng().pinned) {
    // The first seeding after a pin takes the pinned seed itself; each later
    // one (the next level build, a new record) its own seed drawn from it,
    // so a pinned run repeats exactly and its levels still differ.
    Rng& r = rng();
    const std::uint64_t n = r.pinned_draws++;
    random_set_seed(n == 0 ? r.pinned_seed : mix(r.pinned_seed ^ mix(n)));
    return;
  }
  auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  random_set_seed(static_cast<std::uint64_t>(now));
}

void random_pin(bool pinned, std::uint64_t seed) {
  rng().pinned = pinned;
  rng().pinned_seed = seed;
  rng().pinned_draws = 0;
}

long long irandom_range_unscripted(long long a, long long b) {
  if (b < a) std::swap(a, b);
  std::uniform_int_distribution<long long> d(a, b);
  return d(rng().engine);
}

long long irandom_range(long long a, long long b) {
  if (b < a) std::swap(a, b);
  if (double v; scripted(v))
    return std::clamp(static_cast<long long>(std::llround(std::clamp(v, -9e18, 9e18))), a, b);
  return irandom_range_unscripted(a, b);
}

long long irandom(long long n) { return irandom_range(0, n); }

double random_range_unscripted(double a, double b) {
  if (b < a) std::swap(a, b);
  if (a == b) return a;
  std::uniform_real_distribution<double> d(a, b);
  double v = d(rng().engine);
  return v < b ? v : a;  // never b, even where the library rounds up
}

double random_range(double a, double b) {
  if (b < a) std::swap(a, b);
  if (a == b) return a;
  if (double v; scripted(v)) return v >= b ? std::nextafter(b, a) : std::max(v, a);
  return random_range_unscripted(a, b);
}

double random(double n) { return random_range(0, n); }

}  // namespace plat
