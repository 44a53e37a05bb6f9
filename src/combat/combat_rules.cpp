/*
 * Turns fighters' stats into whole-number rolls and damage. Both damage formulas weigh an attack
 * against a defence in `strike_base`, then add a random spread that grows with the result. Every
 * random draw passes its bounds through `whole`, which keeps them within what an integer can hold.
 * Nothing is stored here, though each roll moves the shared random generator on, so the order of
 * calls affects later results.
 */
#include "combat/combat_rules.hpp"

#include <algorithm>
#include <cmath>

#include "platform/random.hpp"
#include "platform/reals.hpp"

namespace combat {

namespace {
// The share of a strike's damage that the spread may add or take away.
constexpr double spread = 0.3;
// Rolls are made on whole numbers of this size at most, so a huge saved
// stat still rolls instead of overflowing.
constexpr double roll_limit = 1e15;

// The clamp must come before the cast, because converting a double too large for the integer type
// is undefined. The cast drops any fraction toward zero, so callers that need another rounding
// apply `floor` or `ceil` first.
long long whole(double v) { return static_cast<long long>(std::clamp(v, -roll_limit, roll_limit)); }
}  // namespace

// `value` must lie in 0..n-1 to be met at all: with n = 4 the roll is 0 to 3 and the default 1
// comes up one time in four, but with n = 1 only 0 can be rolled and the default never matches.
bool one_in(double n, int value) {
  return plat::irandom_range(0, whole(std::floor(n)) - 1) == value;
}

// The top bound is included, unlike in `one_in`: 4 gives five outcomes and a chance of 1 in 5, 1
// gives 1 in 2, and 0 can only roll 0, so the ability never fires.
bool ability_fires(double specialver) {
  return plat::irandom_range(0, whole(std::floor(specialver))) == 1;
}

// For u = 45 and frac = 0.3 the reach is 13.5, so the roll runs from -13 to 13. `fabs` keeps the
// bounds in order when u is negative, and a reach below 1 leaves only 0.
double spread_roll(double u, double frac) {
  const double reach = std::min(std::fabs(u * frac), roll_limit);
  return static_cast<double>(
      plat::irandom_range(whole(std::ceil(-reach)), whole(std::floor(reach))));
}

double roll_between(double a, double b) {
  // Bounds given in reverse are swapped, so from here on a is the lower one.
  if (!(a <= b)) std::swap(a, b);
  // From 2.4 to 5.7 the roll is 3 to 5. The tolerance keeps a whole bound in the range when
  // arithmetic has left it a hair off: without it, a lower bound just above 3 would start at 4.
  const double lo = std::ceil(a - plat::real_tolerance), hi = std::floor(b + plat::real_tolerance);
  // From 1.2 to 1.8, lo is 2 and hi is 1, so there is nothing to roll and the result comes from
  // the lower bound.
  if (!(lo <= hi)) return plat::R(std::clamp(a, -roll_limit, roll_limit));
  return static_cast<double>(plat::irandom_range(whole(lo), whole(hi)));
}

// Attack 30 against defence 20 on a base of 30 gives 30 x 1.5 = 45; the other way round, 20
// against 30, it gives 30 / 1.5 = 20. Dividing on the weaker side means a strong defence shrinks
// the damage ever more slowly and never turns it negative.
double strike_base(double attack, double defence, double base) {
  if (attack >= defence) return plat::R(base * (1 + 0.05 * (attack - defence)));
  return plat::R(base / (1 + 0.05 * (defence - attack)));
}

// The factor of 100 keeps two decimals of each stat in a whole-number roll. With a = 1.5 and b = 1
// the result lies between -100 and 150: above 0 the first side rolled higher, and 0 is a tie the
// caller has to settle.
double agility_contest(double a, double b) {
  const double p = static_cast<double>(plat::irandom_range(0, whole(a * 100)));
  const double q = static_cast<double>(plat::irandom_range(0, whole(b * 100)));
  return p - q;
}

// The scaled attack is also the base. With enemy_at 8, df 2, dfp 2 and brn 20, both sides come to
// 20, so u is 20 and the spread of up to 6 gives 14 to 26.
double enemy_strike_damage(double enemy_at, double df, double dfp, double brn) {
  const double a = 2.5 * enemy_at;
  const double d = 2.5 * (df + dfp) + 0.5 * brn;
  const double u = strike_base(a, d, a);
  return u + spread_roll(u, spread);
}

// The weapon counts in full when attack meets defence but only a tenth in the base, so it mostly
// raises the multiplier. With at 10, atp 2, atk 50 and enemy_df 20, p is 62, q is 50 and b is 17:
// 12 points ahead makes 17 x 1.6, about 27 before the spread.
double hero_strike_damage(double at, double atp, double atk, double enemy_df) {
  const double p = at + atp + atk;
  const double q = 2.5 * enemy_df;
  const double b = at + atp + atk / 10;
  const double u = strike_base(p, q, b);
  return u + spread_roll(u, spread);
}

}  // namespace combat
