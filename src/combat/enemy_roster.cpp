/*
 * Finds the roster row of an enemy kind, rolls a new enemy's attributes from such a row, and gives
 * a dungeon level its span of kinds.
 */
#include "combat/enemy_roster.hpp"

#include <algorithm>

#include "platform/random.hpp"
#include "platform/reals.hpp"

namespace combat {

std::optional<RosterRow> roster_row(std::span<const RosterRow> roster, int kind) {
  for (const RosterRow& r : roster)
    if (r.kind == kind) return r;
  return std::nullopt;
}

void enemy_kind_range(int d, long long& lo, long long& hi) {
  using plat::R;
  // Level 15 gives kinds 14 to 22 and level 16 starts at 23; the enemy roster ends at 24, so
  // higher kinds find no row.
  if (d <= 15) {
    lo = d - 1;
    hi = static_cast<long long>(R(1 + 1.4 * d));
  } else if (d <= 30) {
    lo = d + 7;
    hi = static_cast<long long>(R(8 + 1.4 * d));
  } else {
    lo = d + 15;
    hi = static_cast<long long>(R(16 + 1.4 * d));
  }
}

Attributes roll_attributes(const RosterRow& row, double lv) {
  using plat::R;
  // A saved level of any size still rolls (the bounds stay whole numbers).
  lv = std::clamp(lv, -1e12, 1e12);
  auto lo = [&](int a, Scale s) { return a + R(s.lo * lv); };
  auto hi = [&](int b, Scale s) { return b + R(s.hi * lv); };
  auto roll = [&](int a, int b, Scale s) {
    return static_cast<double>(
        plat::irandom_range(static_cast<long long>(lo(a, s)), static_cast<long long>(hi(b, s))));
  };
  Attributes out;
  // The draw is multiplied by 7 before rounding: a 2, 2 row at level 10 draws from 5 to 7, giving
  // 35 to 49 health.
  out.hp = R(plat::random_range(lo(row.hp_a, std_scale), hi(row.hp_b, std_scale)) * 7);
  out.at = roll(row.at_a, row.at_b, std_scale);
  out.df = roll(row.df_a, row.df_b, row.df_scale);
  out.ag = roll(row.ag_a, row.ag_b, row.ag_scale);
  out.re = static_cast<double>(plat::irandom_range(row.re_a, row.re_b));
  // At level 10 a factor of 10 gives 10 x (5 + 1) = 60.
  out.ex = row.x * (R(0.5 * lv) + 1);
  out.type = row.type;
  out.special = row.special;
  out.specialver = row.specialver;
  out.special2 = row.special2;
  return out;
}

}  // namespace combat
