// The game's one random generator.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>

namespace plat {

void random_set_seed(std::uint64_t seed);
std::uint64_t random_get_seed();
// Seeds from the clock or, while a seed is pinned, from the pinned seed:
// the first call after the pin with the seed itself, every later call with
// a seed of its own drawn from it.
void randomize();
// Tests and the runner pin what randomize() seeds with; false unpins.
void random_pin(bool pinned, std::uint64_t seed = 0);

// Integer roll a..b inclusive; reversed bounds are ordered first.
long long irandom_range(long long a, long long b);
// Integer roll 0..n inclusive.
long long irandom(long long n);
// Real roll in [a, b); reversed bounds are ordered first; a == b gives a.
double random_range(double a, double b);
// Real roll in [0, n).
double random(double n);

template <class T>
T choose(std::initializer_list<T> values) {
  long long i = irandom_range(0, static_cast<long long>(values.size()) - 1);
  return *(values.begin() + i);
}

}  // namespace plat
