// The game's one random generator.
#pragma once

#include <cstddef>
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

// Tests script the next rolls: each roll takes the next scripted value,
// brought into its range (a real just below an excluded upper bound); once
// the script is used up the generator rolls again.
void random_script(std::initializer_list<double> values);
void random_script_clear();
std::size_t random_script_left();
// Rolls for looks only (particles): they never take a scripted value.
long long irandom_range_unscripted(long long a, long long b);
double random_range_unscripted(double a, double b);

template <class T>
T choose(std::initializer_list<T> values) {
  long long i = irandom_range(0, static_cast<long long>(values.size()) - 1);
  return *(values.begin() + i);
}

}  // namespace plat
