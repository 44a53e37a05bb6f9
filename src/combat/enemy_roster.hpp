// The enemy and boss rosters: one row a kind, the attributes a new enemy
// rolls from its row scaled by the hero's level.
#pragma once

#include <optional>
#include <span>

namespace combat {

// Pairs a..b scale with the hero level L: the lower bound grows by
// R(lo x L), the upper by R(hi x L).
struct Scale {
  double lo = 0.3, hi = 0.5;
};
constexpr Scale std_scale{};

struct RosterRow {
  int kind;
  int hp_a, hp_b, at_a, at_b, df_a, df_b, ag_a, ag_b, re_a, re_b;
  int x;  // experience factor
  int type, special, specialver;
  int special2;  // boss ability; 0 for regular enemies
  Scale df_scale = std_scale, ag_scale = std_scale;
};

// Enemy types and ability codes the fight tells apart.
constexpr int type_undead = 1, type_beast = 2;
constexpr int ability_none = 0, ability_poison = 1, ability_venom_web = 2, ability_paralysis = 3,
              ability_fire = 4, ability_curse = 5, ability_mind_lock = 6, ability_gold_theft = 14,
              ability_stun = 15, ability_death_blast = 23, ability_death_spawn = 24,
              ability_mana_burn = 25;
// Boss abilities.
constexpr int boss_quake = 1, boss_poison_blast = 2, boss_pulses = 3;

// clang-format off
inline constexpr Scale steep_df{0.3, 0.7};
inline constexpr RosterRow enemy_roster[] = {
    // kind health  at      df      ag      re      X    type special(ver) -  df scale
    {0,    2, 2,   2, 2,   2, 2,   1, 3,   10, 10, 10,  0,   1, 4,   0},
    {1,    2, 2,   2, 2,   2, 2,   1, 3,   10, 10, 10,  0,   1, 4,   0},
    {2,    2, 3,   3, 3,   4, 5,   1, 3,   10, 15, 15,  1,   0, 0,   0, steep_df},
    {3,    3, 3,   3, 4,   4, 5,   2, 2,   10, 15, 15,  1,   5, 7,   0, steep_df},
    {4,    3, 4,   4, 5,   4, 5,   2, 2,   10, 15, 20,  0,   2, 6,   0},
    {5,    3, 4,   4, 5,   5, 6,   2, 2,   10, 15, 30,  1,   6, 8,   0},
    {6,    4, 5,   4, 5,   5, 6,   2, 2,   5,  5,  30,  1,   6, 8,   0},
    {7,    5, 5,   4, 5,   5, 6,   10, 13, 5,  5,  40,  2,   1, 8,   0},
    {8,    5, 5,   4, 5,   6, 7,   14, 16, 5,  5,  40,  2,   3, 8,   0},
    {9,    6, 7,   4, 5,   6, 7,   2, 2,   5,  5,  40,  2,   4, 8,   0},
    {10,   9, 11,  8, 10,  8, 10,  2, 2,   15, 20, 120, 1,   24, 2,  0},
    {11,   9, 11,  4, 5,   6, 7,   4, 8,   5,  5,  80,  2,   1, 8,   0},
    {12,   9, 11,  4, 5,   6, 7,   4, 8,   5,  5,  100, 0,   0, 8,   0},
    {13,   8, 10,  5, 8,   5, 8,   8, 12,  8,  10, 80,  0,   14, 4,  0},
    {14,   8, 10,  5, 8,   5, 8,   8, 12,  8,  10, 80,  0,   23, 1,  0},
    {15,   12, 15, 10, 13, 13, 15, 2, 2,   15, 20, 180, 8,   15, 8,  0},
    {16,   13, 16, 11, 14, 14, 16, 2, 2,   15, 20, 210, 8,   15, 8,  0},
    {17,   14, 17, 12, 15, 15, 17, 2, 2,   15, 20, 250, 8,   15, 8,  0},
    {18,   6, 8,   4, 6,   4, 6,   20, 30, 5,  10, 100, 0,   0, 8,   0},
    {19,   12, 14, 8, 10,  8, 10,  10, 14, 5,  10, 150, 0,   24, 18, 0},
    {20,   12, 14, 8, 10,  8, 10,  7, 10,  5,  10, 200, 0,   0, 18,  0},
    {21,   13, 16, 9, 11,  10, 12, 8, 11,  5,  10, 220, 0,   0, 18,  0},
    {22,   13, 16, 9, 11,  10, 12, 8, 11,  20, 30, 230, 0,   25, 8,  0},
    {23,   15, 17, 4, 8,   4, 8,   15, 23, 20, 30, 100, 0,   1, 5,   0},
    {24,   19, 21, 9, 12,  9, 12,  17, 25, 30, 40, 210, 0,   1, 5,   0},
};

inline constexpr RosterRow boss_roster[] = {
    // kind health  at      df      ag      re      X    type special(ver) boss ability  df scale    ag scale
    {0,    25, 27, 16, 18, 16, 18, 2, 3,   50, 60, 300, 0,   15, 8,  boss_quake},
    {1,    28, 32, 18, 20, 12, 14, 8, 10,  60, 70, 400, 0,   2, 8,   boss_poison_blast},
    {2,    34, 36, 26, 28, 22, 24, 10, 12, 70, 80, 600, 0,   2, 8,   boss_pulses,  {0.2, 0.5}, {0.3, 0.4}},
};
// clang-format on

// The row of a kind; none past the table (such an enemy keeps every
// attribute at 0).
std::optional<RosterRow> roster_row(std::span<const RosterRow> roster, int kind);

// The kind range of dungeon level D.
void enemy_kind_range(int dunge, long long& lo, long long& hi);

// What a new enemy rolls from its row for hero level L, in roll order:
// health, strength, durability, agility, resistance.
struct Attributes {
  double hp = 0, at = 0, df = 0, ag = 0, re = 0, ex = 0;
  double type = 0, special = 0, specialver = 0, special2 = 0;
};
Attributes roll_attributes(const RosterRow& row, double hero_level);

}  // namespace combat
