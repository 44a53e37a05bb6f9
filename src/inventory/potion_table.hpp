// The potions: what each one is called, what its tooltip says and what
// drinking it does, by item key. English only.
#pragma once

#include "state/obj_global_controll.hpp"

namespace inventory {

enum class PotionEffect { health, mana, buff_at, buff_df, buff_ag, buff_re, antidote, brainy };

struct PotionRow {
  int sheet;  // state::sheet_zeliy or state::sheet_zeliy_craft
  int id;
  const char* name;
  const char* description;  // '#' breaks the line
  PotionEffect effect;
  int percent;  // of the maximum for health and mana, of the stat for a buff
};

// The row of an item key, nullptr for any potion the table does not hold.
const PotionRow* potion_row(double sheet, double id);

// What a potion does to the hero beyond the record. The dungeon sets the
// effect shown on him (heal, mana); left empty it shows nothing. The cures
// end every hero status of a kind, by default every instance of it by name.
struct PotionHooks {
  void (*hero_effect)(int effect) = nullptr;
  void (*end_statuses)(const char* status_kind) = nullptr;
};
PotionHooks& potion_hooks();

// Drinks one potion of the key: its effect on the record and the hero.
// A key with no row does nothing. The caller uses the potion up.
void potion_drink(state::obj_global_controll& g, double sheet, double id);

}  // namespace inventory
