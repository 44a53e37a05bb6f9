/*
 * Carries out the purchase of one tree node on the hero's record. node_purchase checks that the
 * node can be opened, then either raises a base stat or applies the rule found for the hero's
 * class and node type, which fills or improves a spell slot. After that it opens the node, makes
 * its neighbours available and takes one point. The rules are plain table rows, so a skill's cost,
 * levels and stat gains are changed there and not in the code.
 */
#include "progression/skill_purchase.hpp"

#include "progression/skill_tree.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"
#include "state/record_queries.hpp"
#include "state/sizes.hpp"

namespace progression {

namespace {

using G = state::obj_global_controll;
using enum Grant;
using enum CostRule;

// A by_level gain adds the slot's new level on each purchase: levels 1, 2 and 3 add 1, 2 and 3, or
// 6 in all. The others add their fixed amount every time.
constexpr StatGain ag_by_level{&G::ag, by_level}, at_by_level{&G::at, by_level},
    df_by_level{&G::df, by_level}, brn_20{&G::brn, 20}, atk_10{&G::atk, 10};

// Frostbolt adds 7 a level, so the slot is charged what its title shows.
// clang-format off
constexpr SkillRule rules[] = {
    // class type grant     cost   amount keeps  gains
    {1,  7, none,     set,    0,  false, {}},
    {1,  8, levelled, add,   10,  false, {}},
    {1,  9, levelled, add,    0,  false, {ag_by_level}},
    {1, 10, one_time, set,   10,  false, {}},
    {1, 11, one_time, set,    0,  false, {}},
    {1, 12, one_time, set,    0,  false, {}},
    {1, 13, one_time, set,    0,  false, {}},
    {1, 14, one_time, set,    0,  false, {}},
    {1, 15, one_time, set,    0,  false, {}},
    {1, 16, levelled, add,   15,  false, {}},

    {2,  7, levelled, twice,  0,  false, {}},
    {2,  8, one_time, set,   10,  false, {}},
    {2,  9, one_time, set,    0,  false, {}},
    {2, 10, one_time, set,   20,  false, {}},
    {2, 11, levelled, set,    0,  true,  {brn_20}},
    {2, 12, one_time, set,   20,  false, {}},
    {2, 13, levelled, add,   15,  false, {}},
    {2, 14, levelled, add,   20,  false, {}},
    {2, 15, one_time, set,    0,  false, {}},
    {2, 16, levelled, add,    7,  false, {}},

    {3,  7, levelled, add,   10,  false, {}},
    {3,  8, one_time, set,   30,  false, {}},
    {3,  9, one_time, set,   30,  false, {}},
    {3, 10, levelled, add,    0,  false, {at_by_level}},
    {3, 11, one_time, set,   10,  false, {}},
    {3, 12, one_time, set,    0,  false, {}},
    {3, 13, one_time, set,    0,  false, {}},
    {3, 14, one_time, set,    0,  false, {}},
    {3, 15, one_time, set,   30,  false, {}},
    {3, 16, levelled, add,   15,  false, {}},

    {4,  7, levelled, add,   10,  false, {}},
    {4,  8, one_time, set,   30,  false, {}},
    {4,  9, one_time, set,   20,  false, {}},
    {4, 10, one_time, set,   30,  false, {}},
    {4, 11, levelled, add,    0,  false, {atk_10, brn_20}},
    {4, 12, one_time, set,    0,  false, {}},
    {4, 13, levelled, add,    0,  false, {df_by_level}},
    {4, 14, levelled, add,   20,  false, {}},
    {4, 15, levelled, add,   20,  false, {}},
    {4, 16, one_time, set,    0,  false, {}},
};
// clang-format on

// Base stat raised by stat node types 1..6.
constexpr double G::*stat_of_type[] = {nullptr, &G::at, &G::df, &G::en, &G::in, &G::ag, &G::re};

// type must be 1..6, as entry 0 is a null member pointer. Types 3 and 4 also recompute the
// maximum, after the stat has been raised, and add the same gain to the current health or mana, so
// damage already taken stays.
void buy_stat(G& g, int type, double amount) {
  g.*stat_of_type[type] += amount;
  if (type == 3) {
    g.maxhp = state::max_health(g);
    g.hp += amount * state::points_per_stat;
  } else if (type == 4) {
    g.maxmana = state::max_mana(g);
    g.mana += amount * state::points_per_stat;
  }
}

// The first slot the rule may use, 0 when all six hold other skills.
int slot_for(const G& g, const SkillRule& rule) {
  // Slots hold skills as 1..10, for node types 7..16.
  const int code = rule.type - 6;
  for (int n = 1; n <= state::spell_slots; ++n) {
    if (g.spell[n] == 0) return n;
    // A levelled skill goes back to the slot it already has. With slots 3, 5, 0, code 5 gets slot
    // 2 and a new code gets slot 3.
    if (rule.grant == levelled && g.spell[n] == code) return n;
  }
  return 0;
}

// A rule that grants nothing leaves slots and node level as they are; node_purchase still opens
// the node.
void buy_skill(G& g, int row, int col, const SkillRule& rule) {
  const int n = rule.grant == none ? 0 : slot_for(g, rule);
  if (n == 0) return;
  g.spell[n] = rule.type - 6;
  if (rule.grant == one_time) {
    g.spellcena[n] = rule.amount;
    // A one-time skill marks its node with -1 and returns here, so neither the slot's level nor
    // the rule's gains are touched.
    g.prolevel[row][col] = -1;
    return;
  }
  // set replaces the slot's cost, while add and twice build on what it already charges: from 10,
  // adding 15 gives 25 and twice gives 20.
  switch (rule.cost) {
    case set:
      g.spellcena[n] = rule.amount;
      break;
    case add:
      g.spellcena[n] += rule.amount;
      break;
    case twice:
      g.spellcena[n] *= 2;
      break;
  }
  // Must come before the gains, which read the new slot level. A rule that keeps the slot level
  // still raises the node's own level below.
  if (!rule.keeps_slot_level) g.spelllevel[n] += 1;
  g.prolevel[row][col] += 1;
  for (const StatGain& gain : rule.gain)
    if (gain.field) g.*gain.field += gain.amount == by_level ? g.spelllevel[n] : gain.amount;
}

}  // namespace

// The static is made on the first call, so hooks can be set from any start-up code, whatever the
// order of initialisation.
PurchaseHooks& purchase_hooks() {
  static PurchaseHooks hooks;
  return hooks;
}

// The pointer leads into the constant table and stays valid for the whole run; null means that no
// row matches the class and type.
const SkillRule* skill_rule(int hero_class, int type) {
  for (const SkillRule& r : rules)
    if (r.hero_class == hero_class && r.type == type) return &r;
  return nullptr;
}

// A false answer means that nothing was changed. The caller sees to it that there is a point to
// spend, as buy_press does.
bool node_purchase(G& g, int row, int col) {
  if (!openable(g, row, col)) return false;
  const int type = node_type(g, row, col);
  if (is_skill_node(type)) {
    const int hero_class = state::whole_in(g.char_, state::class_thief, state::class_paladin);
    if (const SkillRule* rule = skill_rule(hero_class, type)) buy_skill(g, row, col, *rule);
    // Called after the slots have changed, so that the buttons can be built from the new contents;
    // an unset hook is skipped.
    if (purchase_hooks().rebuild_spell_buttons) purchase_hooks().rebuild_spell_buttons();
  } else {
    buy_stat(g, type, g.pro[row][col]);
  }
  g.proopen[row][col] = node_opened;
  // Neighbours already opened are passed over, or they would fall back to available.
  for (Node nb : neighbours(row, col))
    if (node_state(g, nb.row, nb.col) != node_opened) g.proopen[nb.row][nb.col] = node_available;
  g.point -= 1;
  return true;
}

}  // namespace progression
