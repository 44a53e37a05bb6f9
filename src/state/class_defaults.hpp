// What a new hero starts with: the class defaults of hero classes 1..4
// and the start sets of the buttons obj_char1..obj_char5.
#pragma once

#include <span>

#include "platform/instance.hpp"

namespace state {

class obj_global_controll;

struct ClassDefaults {
  int hero_class;
  double skill, cost;  // spell slot 1, level 1
  double at, df, en, in, ag, re;
  double potion1, count1;  // cell [1,1]
  double potion2, count2;  // cell [1,2]
  double weapon;           // cell [1,3]
};
std::span<const ClassDefaults> class_defaults_table();
// nullptr outside 1..4.
const ClassDefaults* class_defaults_of(int hero_class);

// Class, tree class set-up, start skill, stats at full health and mana,
// level 1 and the three start items. Classes outside 1..4 get nothing.
void apply_class_defaults(obj_global_controll& g, int hero_class);

struct StartSet {
  int hero_class;
  double at, df, en, in, ag, re;
  double count1, count2;  // cells [1,1] and [1,2]
  double weapon;          // cell [1,3]
};
std::span<const StartSet> start_sets();
// The start set of button obj_char<n> (hero class n, 1..5); nothing else.
void apply_start_set(obj_global_controll& g, int hero_class);

// The buttons obj_char1..obj_char5 share these: the picture spr_char<n>,
// and a press that applies the start set and goes to the next room.
void start_set_button_create(plat::Instance& button, int hero_class);
void start_set_button_press(int hero_class);

// The New-game button: deletes the slot of the record's class, replaces the
// record by a freshly created one and gives it the defaults of
// `select_char` (1..4; other values leave it without a class).
obj_global_controll* new_game(double select_char);

// A tap on a hero's icon once it has stopped: the class is set, then its
// slot is loaded, or without a slot its defaults go to the current record.
void pick_class(obj_global_controll& g, int hero_class);

}  // namespace state
