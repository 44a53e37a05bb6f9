// Questions many rules ask of the record: its spell slots, worn specials and
// the maxima its energy and intellect give.
#pragma once

#include "state/obj_global_controll.hpp"

namespace state {

// The six stats in the order the screens list them (strength, durability,
// energy, intellect, agility, resistance): the base stat, its equipment
// bonus and its battle buff.
struct StatGroup {
  double obj_global_controll::*base;
  double obj_global_controll::*bonus;
  double obj_global_controll::*buff;
};
inline constexpr StatGroup stat_groups[] = {
    {&obj_global_controll::at, &obj_global_controll::atp, &obj_global_controll::ateff},
    {&obj_global_controll::df, &obj_global_controll::dfp, &obj_global_controll::dfeff},
    {&obj_global_controll::en, &obj_global_controll::enp, &obj_global_controll::eneff},
    {&obj_global_controll::in, &obj_global_controll::inp, &obj_global_controll::ineff},
    {&obj_global_controll::ag, &obj_global_controll::agp, &obj_global_controll::ageff},
    {&obj_global_controll::re, &obj_global_controll::rep, &obj_global_controll::reeff},
};
constexpr int group_at = 0, group_df = 1, group_ag = 4, group_re = 5;

// The stat groups a fight moves, their battle buffs keeping the amount
// until the next kill (energy and intellect keep theirs at 0).
inline constexpr int battle_buff_groups[] = {group_at, group_df, group_ag, group_re};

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
