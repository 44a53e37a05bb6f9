// Questions many rules ask of the record's spell slots and worn specials.
#pragma once

namespace state {

// The hero is of class `hero_class` and a spell slot holds skill `code`.
bool hero_has_skill(int hero_class, int code);
// A spell slot holds skill `code` (any class).
bool has_skill(int code);
// The level of the first spell slot holding `code`, 0 when none does.
double skill_level(int code);
// How many equipment slots hold special property `code`.
int specials_worn(int code);

}  // namespace state
