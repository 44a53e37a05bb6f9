// The fight's rolls and formulas, apart from who runs them.
#pragma once

namespace combat {

// A chance of 1 in n: a roll 0..n-1 equal to `value`.
bool one_in(double n, int value = 1);
// An ability's chance: a roll 0..specialver equal to 1.
bool ability_fires(double specialver);

// The whole number rolled within -frac x u .. +frac x u (bounds made whole
// toward zero), so a spread never leaves its range.
double spread_roll(double u, double frac);

// A uniform whole-number roll from a to b; fractional bounds are made whole
// inward, and a range holding no whole number gives the nearest one to a.
double roll_between(double a, double b);

// Damage of a strike before its spread: `attack` against `defence`, the
// amount growing or shrinking by 5 % a point of difference from `base`.
double strike_base(double attack, double defence, double base);

// The opposed agility rolls: a roll 0..a x 100 less a roll 0..b x 100.
double agility_contest(double a, double b);

// Damage of an enemy's strike on the hero before protections and abilities:
// 2.5 x strength against 2.5 x (durability + bonus) + half the armour, with
// its +-30 % spread.
double enemy_strike_damage(double enemy_at, double df, double dfp, double brn);
// Damage of the hero's strike before criticals and specials: strength,
// bonus and weapon attack against 2.5 x the enemy's durability, the weapon
// counting only a tenth in the base, with its +-30 % spread.
double hero_strike_damage(double at, double atp, double atk, double enemy_df);

}  // namespace combat
