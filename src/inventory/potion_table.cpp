/*
 * Looks up potions by sheet and id, and applies what drinking one does. potion_drink finds the row
 * and either changes the hero's record directly or ends statuses of a named kind. Anything seen
 * outside the record goes through the shared hooks, and without them drinking still works. The
 * stack's count is not touched here.
 */
#include "inventory/potion_table.hpp"

#include <cmath>

#include "platform/runtime.hpp"
#include "state/code_tables.hpp"
#include "state/record_queries.hpp"

namespace inventory {

namespace {

using state::obj_global_controll;
using E = PotionEffect;

// clang-format off
constexpr PotionRow rows[] = {
    // sheet                    id  name                  description                    effect       %
    {state::sheet_zeliy,        0,  "Health potion (B)",  "Restores 50% health.",        E::health,   50},
    {state::sheet_zeliy,        1,  "Magic potion (B)",   "Restores 50% mana.",          E::mana,     50},
    {state::sheet_zeliy,        2,  "Strength potion",    "Strength +50%#One battle",    E::buff_at,  50},
    {state::sheet_zeliy,        3,  "Potion stone skin",  "Durability +50%#One battle",  E::buff_df,  50},
    {state::sheet_zeliy,        4,  "Potion cats",        "Agility +50%#One battle",     E::buff_ag,  50},
    {state::sheet_zeliy,        5,  "Potion resistance",  "Resistance +50%#One battle",  E::buff_re,  50},
    {state::sheet_zeliy,        6,  "Health potion (S)",  "Restores 30% health.",        E::health,   30},
    {state::sheet_zeliy,        7,  "Health potion (M)",  "Restores 40% health.",        E::health,   40},
    {state::sheet_zeliy,        8,  "Magic potion (S)",   "Restores 30% mana.",          E::mana,     30},
    {state::sheet_zeliy,        9,  "Magic potion (M)",   "Restores 40% mana.",          E::mana,     40},
    {state::sheet_zeliy_craft,  1,  "Healing salve",      "Restores 35% health.",        E::health,   35},
    {state::sheet_zeliy_craft,  3,  "Magic salve",        "Restores 35% mana.",          E::mana,     35},
    {state::sheet_zeliy_craft,  5,  "Antidote",           "Treatment of poisoning.",     E::antidote,  0},
    {state::sheet_zeliy_craft,  7,  "Brainy potion",      "Removes stupidity.",          E::brainy,    0},
};
// clang-format on

// The hero's effect codes a potion shows.
constexpr int effect_heal = 0, effect_mana = 1;

// p % of m, to the nearest whole number; halves go away from zero.
double percent_of(double m, int p) { return std::round(m / 100 * p); }

// Meant for the four buff effects only. Strength has no case of its own and is the default, so a
// new buff effect needs a case here or it would raise strength.
const state::StatGroup& buff_of(E e) {
  switch (e) {
    case E::buff_df:
      return state::stat_groups[state::group_df];
    case E::buff_ag:
      return state::stat_groups[state::group_ag];
    case E::buff_re:
      return state::stat_groups[state::group_re];
    default:
      return state::stat_groups[state::group_at];
  }
}

// The hook is optional: while it is empty the potion still works, only nothing is shown.
void show(int effect) {
  if (potion_hooks().hero_effect) potion_hooks().hero_effect(effect);
}

// The statuses belong to the fight, which may not have made any: they are
// found by name.
void end_statuses(const char* kind) {
  // A hook that is set replaces the default entirely; the search by name below is then not made.
  if (potion_hooks().end_statuses) {
    potion_hooks().end_statuses(kind);
    return;
  }
  // If no kind has that name there is nothing to end, and the potion simply has no effect.
  const plat::KindId k = plat::kind_find(kind);
  if (k != plat::no_kind) plat::instance_destroy_all(k);
}

}  // namespace

// Both parts of the key must match: id 1 is a magic potion on one sheet and a healing salve on the
// other, while id 2 has no row on the craft sheet. The pointer leads into the constant table, so
// it stays valid and must not be freed. A row with an id above 9 would need the upper bound raised
// as well.
const PotionRow* potion_row(double sheet, double id) {
  const int s = state::whole_in(sheet, state::sheet_zeliy, state::sheet_zeliy_craft);
  const int n = state::whole_in(id, 0, 9);
  for (const PotionRow& row : rows)
    if (row.sheet == s && row.id == n) return &row;
  return nullptr;
}

// One object for the whole program, made at the first call. It is returned by reference, so
// assigning to its members sets the hooks for later drinks.
PotionHooks& potion_hooks() {
  static PotionHooks hooks;
  return hooks;
}

void potion_drink(obj_global_controll& g, double sheet, double id) {
  const PotionRow* row = potion_row(sheet, id);
  if (!row) return;
  switch (row->effect) {
    case E::health:
      // Example: with maxhp 75 a 50% potion gives 37.5, rounded to 38. From hp 60 that makes 98,
      // which the next line cuts to 75.
      g.hp += percent_of(g.maxhp, row->percent);
      if (g.hp > g.maxhp) g.hp = g.maxhp;
      show(effect_heal);
      break;
    case E::mana:
      g.mana += percent_of(g.maxmana, row->percent);
      if (g.mana > g.maxmana) g.mana = g.maxmana;
      show(effect_mana);
      break;
    case E::antidote:
      end_statuses("obj_effect_poison");
      break;
    case E::brainy:
      end_statuses("obj_effect_brain");
      break;
    default: {
      // A buff already running, or a curse's negative one, leaves the potion
      // without effect: one battle buff per stat at a time.
      show(effect_mana);
      // The percentage is taken of base plus bonus, but the gain is added to the base and also
      // kept in the buff field. Example: base 20 and bonus 4 at 50% give a buff of 12 and a base
      // of 32. The nonzero buff then makes a second such potion do nothing.
      const state::StatGroup& b = buff_of(row->effect);
      if (g.*b.buff == 0) {
        g.*b.buff = percent_of(g.*b.base + g.*b.bonus, row->percent);
        g.*b.base += g.*b.buff;
      }
    }
  }
}

}  // namespace inventory
