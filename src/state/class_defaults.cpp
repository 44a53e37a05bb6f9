/*
 * Gives the record a starting hero, either from the class defaults or from the separate start sets
 * behind the obj_char buttons. Both paths set class, first spell slot and stats, empty the first
 * inventory row and only then hand out potions and a weapon. Items and the tree set-up go through
 * the record hooks, which may be unset. new_game replaces the record before applying defaults;
 * pick_class falls back to them when no save loads.
 */
#include "state/class_defaults.hpp"

#include <string>

#include "platform/assets.hpp"
#include "platform/runtime.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"
#include "state/record_hooks.hpp"
#include "state/record_queries.hpp"
#include "state/save_slot.hpp"

namespace state {
namespace {

// clang-format off
constexpr ClassDefaults defaults_rows[] = {
    // class          skill cost  at df en in ag re  [1,1] id x n  [1,2] id x n  [1,3] weapon
    {class_thief,    1,    10,   5, 3, 5, 4, 7, 4,  7, 5,         9, 5,         16},
    {class_mage,     1,    5,    4, 3, 5, 7, 4, 5,  7, 5,         9, 6,         11},
    {class_warrior,  1,    10,   7, 4, 6, 3, 4, 3,  7, 7,         8, 4,         27},
    {class_paladin,  9,    20,   6, 8, 6, 5, 2, 5,  7, 5,         8, 5,         0},
};

// Searched apart from the defaults, which lets class 5 have a row here though apply_class_defaults
// ignores it.
constexpr StartSet start_set_rows[] = {
    // class          at df en in ag re  [1,1] n  [1,2] n  [1,3] weapon
    {class_thief,    4, 4, 6, 4, 8, 4,  5,       5,       1},
    {class_mage,     4, 3, 6, 5, 4, 6,  5,       6,       2},
    {class_warrior,  7, 6, 7, 4, 3, 4,  6,       5,       1},
    {class_paladin,  6, 8, 8, 5, 1, 5,  6,       5,       1},
    {class_fifth,    5, 5, 7, 8, 5, 8,  6,       5,       1},
};
// clang-format on

void set_stats(obj_global_controll& g, double at, double df, double en, double in, double ag,
               double re) {
  g.at = at;
  g.df = df;
  g.en = en;
  g.in = in;
  g.ag = ag;
  g.re = re;
  g.gold = 0;
  // Both pools start full and follow from the stats: a mage by the defaults, with en 5 and in 7,
  // gets 5 and 7 times points_per_stat.
  g.hp = g.maxhp = en * points_per_stat;
  g.mana = g.maxmana = in * points_per_stat;
  g.level = 1;
  g.point = 0;
  g.ex = 0;
  g.exup = 50;
}

// The start items go where the three cells of row 1 were emptied, by the
// inventory's add-an-item rule, so applying a set again replaces it.
void empty_first_row(obj_global_controll& g) {
  for (int c = 1; c <= inv_cols; ++c) {
    g.inv[1][c] = -1;
    g.invtype[1][c] = type_empty;
    g.invcol[1][c] = 0;
    g.invspr[1][c] = sheet_none;
  }
}

void give(obj_global_controll& g, double type, double id, double sheet, double count) {
  // Without a registered hook no item is given, and the row emptied beforehand stays empty.
  auto add = record_hooks().add_item;
  if (!add) return;
  for (int n = 0; n < count; ++n) add(g, type, id, sheet);
}

}  // namespace

std::span<const ClassDefaults> class_defaults_table() { return defaults_rows; }

const ClassDefaults* class_defaults_of(int hero_class) {
  for (const auto& row : defaults_rows)
    if (row.hero_class == hero_class) return &row;
  return nullptr;
}

void apply_class_defaults(obj_global_controll& g, int hero_class) {
  const ClassDefaults* d = class_defaults_of(hero_class);
  if (!d) return;
  g.char_ = hero_class;
  if (record_hooks().tree_class_setup) record_hooks().tree_class_setup(g, hero_class);
  g.spell[1] = d->skill;
  g.spellcena[1] = d->cost;
  g.spelllevel[1] = 1;
  set_stats(g, d->at, d->df, d->en, d->in, d->ag, d->re);
  empty_first_row(g);
  give(g, type_potion, d->potion1, sheet_zeliy, d->count1);
  give(g, type_potion, d->potion2, sheet_zeliy, d->count2);
  // Id 0, as in the paladin's row, is an item like any other; the count of 1 decides that one is
  // given.
  give(g, type_weapon, d->weapon, sheet_weapon, 1);
}

std::span<const StartSet> start_sets() { return start_set_rows; }

void apply_start_set(obj_global_controll& g, int hero_class) {
  for (const auto& s : start_set_rows) {
    if (s.hero_class != hero_class) continue;
    g.char_ = hero_class;
    g.spell[1] = 1;
    g.spellcena[1] = 10;
    set_stats(g, s.at, s.df, s.en, s.in, s.ag, s.re);
    // Potions 0 and 1 and a weapon, without sheets: they draw nothing.
    empty_first_row(g);
    give(g, type_potion, 0, sheet_none, s.count1);
    give(g, type_potion, 1, sheet_none, s.count2);
    give(g, type_weapon, s.weapon, sheet_none, 1);
    return;
  }
}

void start_set_button_create(plat::Instance& button, int hero_class) {
  button.sprite_index = plat::sprite_find("spr_char" + std::to_string(hero_class));
}

void start_set_button_press(int hero_class) {
  // Without a record nothing is applied, yet the room still changes.
  if (obj_global_controll* g = record()) apply_start_set(*g, hero_class);
  plat::room_goto_next();
}

obj_global_controll* new_game(double select_char) {
  if (obj_global_controll* old = record()) {
    // The class is read off the old record before that is destroyed, since it picks the slot to
    // delete.
    save_slot_delete(old->char_);
    plat::instance_destroy(old);
  }
  obj_global_controll* g = create_record();
  // whole_in turns a choice such as 2.5 or 7 into -1, which has no defaults row.
  apply_class_defaults(*g, whole_in(select_char, class_thief, class_paladin));
  return g;
}

void pick_class(obj_global_controll& g, int hero_class) {
  // Set before loading, because the load is passed only the record and no class of its own.
  g.char_ = hero_class;
  if (!save_slot_load(g)) apply_class_defaults(g, hero_class);
}

}  // namespace state
