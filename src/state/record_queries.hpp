// Questions many rules ask of the record: its spell slots, worn specials and
// the maxima its energy and intellect give.
#pragma once

#include "state/obj_global_controll.hpp"

namespace state {

// The base stats a fight moves, each with the battle buff that keeps the
// amount until the next kill (energy and intellect keep theirs at 0).
struct BattleBuff {
  double obj_global_controll::*stat;
  double obj_global_controll::*buff;
};
inline constexpr BattleBuff battle_buffs[] = {
    {&obj_global_controll::at, &obj_global_controll::ateff},
    {&obj_global_controll::df, &obj_global_controll::dfeff},
    {&obj_global_controll::ag, &obj_global_controll::ageff},
    {&obj_global_controll::re, &obj_global_controll::reeff},
};

// Each point of energy gives ten health, each point of intellect ten mana.
constexpr double points_per_stat = 10;
// Maximum health and mana of the hero's energy and intellect with his
// equipment; callers store them in `maxhp` and `maxmana` when those change.
double max_health(const obj_global_controll& g);
double max_mana(const obj_global_controll& g);

// The hero is of class `hero_class` and a spell slot holds skill `code`.
bool hero_has_skill(int hero_class, int code);
// A spell slot holds skill `code` (any class).
bool has_skill(int code);
// The level of the first spell slot holding `code`, 0 when none does.
double skill_level(int code);
// How many equipment slots hold special property `code`.
int specials_worn(int code);

}  // namespace state
