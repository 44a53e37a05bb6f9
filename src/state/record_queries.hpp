// Questions many rules ask of the record: its spell slots, worn specials and
// the maxima its energy and intellect give.
#pragma once

namespace state {

class obj_global_controll;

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
