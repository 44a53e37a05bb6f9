// The record's fields, listed once. The record's class declares its fields
// from this list, its creation gives each its default, the dump and the
// tests find them by name, and the save slot keeps the ones with a key, in
// the order of their numbers; so a new field is one line here.
//
// F(member, name, shape, default, save)
//   shape    one | list(n): [1..n] | grid(rows, cols): [1..rows][1..cols] |
//            from0(n): [0..n-1]
//   default  given to every used element at creation
//   save     nosave | saved(section, key, order, range) |
//            buffed(section, key, order, battle buff, range) |
//            capped(section, key, order, field it may not pass, range)
//            Array keys take the element's number (row-major from 1) after
//            the key; keys of one order are written element by element, in
//            the order of their lines. A value loaded from the slot is
//            brought into its range (below); a missing key still reads -1.
#pragma once

#include "state/code_tables.hpp"
#include "state/sizes.hpp"

namespace state::range {
// What a saved field may hold: what play can bring it to and the screen can
// show, so a damaged or edited slot never brings a number into play that
// the game cannot use.
struct Range {
  double lo, hi;
  bool whole;  // the game only ever writes whole numbers here
};
constexpr bool whole = true, real = false;
constexpr double amount_max = 1e9, stat_max = 1e6, level_max = 9999;
constexpr double gold_max = 999999, stack_max = 999;  // what the HUD and a slot have room for
// clang-format off
constexpr Range dungeon_levels{1,           level_max,  whole};
constexpr Range hero_levels   {1,           level_max,  whole};
constexpr Range kills         {0,           amount_max, whole};
constexpr Range experience    {0,           amount_max, real};
constexpr Range needed        {1,           amount_max, real};   // experience for the next level
constexpr Range coins         {0,           gold_max,   whole};
constexpr Range points        {0,           stat_max,   whole};
constexpr Range health        {1,           amount_max, real};   // hp (at most maxhp), maxhp, maxmana
constexpr Range mana          {-amount_max, amount_max, real};
constexpr Range stats         {-stat_max,   stat_max,   real};   // attributes, attack, armor
constexpr Range item_ids      {-1,          999,        whole};
constexpr Range item_types    {-1,          type_ingredient, whole};
constexpr Range counts        {0,           stack_max,  whole};
constexpr Range sheets        {sheet_none,  sheet_craft, whole};
constexpr Range specials      {0,           30,         whole};
constexpr Range skill_codes   {0,           skill_code_count, whole};
constexpr Range costs         {0,           stat_max,   real};
constexpr Range skill_levels  {0,           5,          whole};
constexpr Range node_amounts  {1,           3,          whole};
constexpr Range node_types    {1,           16,         whole};
constexpr Range node_states   {0,           2,          whole};
constexpr Range node_levels   {-1,          5,          whole};
constexpr Range marks         {0,           1,          whole};
// clang-format on
}  // namespace state::range

// clang-format off
#define STATE_RECORD_FIELDS(F) \
  /* Hero and progress */ \
  F(char_,       "char",        one,                        0,  nosave) /* hero class */ \
  F(dunge,       "dunge",       one,                        1,  saved("progress", "dunge", 110, range::dungeon_levels)) \
  F(killer,      "killer",      one,                        0,  saved("progress", "killer", 111, range::kills)) \
  F(level,       "level",       one,                        0,  saved("characteristics", "level", 105, range::hero_levels)) \
  F(ex,          "ex",          one,                        0,  saved("characteristics", "ex", 107, range::experience)) \
  F(exup,        "exup",        one,                        0,  saved("characteristics", "exup", 108, range::needed)) \
  F(point,       "point",       one,                        0,  saved("characteristics", "point", 106, range::points)) \
  F(gold,        "gold",        one,                        0,  saved("characteristics", "gold", 100, range::coins)) \
  F(key,         "key",         one,                        0,  nosave) \
  /* Health and mana */ \
  F(hp,          "hp",          one,                        0,  capped("characteristics", "hp", 101, &G::maxhp, range::health)) \
  F(maxhp,       "maxhp",       one,                        0,  saved("characteristics", "maxhp", 102, range::health)) \
  F(mana,        "mana",        one,                        0,  saved("characteristics", "mana", 103, range::mana)) \
  F(maxmana,     "maxmana",     one,                        0,  saved("characteristics", "maxmana", 104, range::health)) \
  /* Base stats; the battle buff added into them is not saved */ \
  F(at,          "at",          one,                        0,  buffed("characteristics", "at", 62, &G::ateff, range::stats)) \
  F(df,          "df",          one,                        0,  buffed("characteristics", "df", 64, &G::dfeff, range::stats)) \
  F(en,          "en",          one,                        0,  buffed("characteristics", "en", 66, &G::eneff, range::stats)) \
  F(in,          "in",          one,                        0,  buffed("characteristics", "in", 68, &G::ineff, range::stats)) \
  F(ag,          "ag",          one,                        0,  buffed("characteristics", "ag", 70, &G::ageff, range::stats)) \
  F(re,          "re",          one,                        0,  buffed("characteristics", "re", 72, &G::reeff, range::stats)) \
  /* Equipment bonus */ \
  F(atp,         "atp",         one,                        0,  saved("characteristics", "atp", 63, range::stats)) \
  F(dfp,         "dfp",         one,                        0,  saved("characteristics", "dfp", 65, range::stats)) \
  F(enp,         "enp",         one,                        0,  saved("characteristics", "enp", 67, range::stats)) \
  F(inp,         "inp",         one,                        0,  saved("characteristics", "inp", 69, range::stats)) \
  F(agp,         "agp",         one,                        0,  saved("characteristics", "agp", 71, range::stats)) \
  F(rep,         "rep",         one,                        0,  saved("characteristics", "rep", 73, range::stats)) \
  /* Battle buff */ \
  F(ateff,       "ateff",       one,                        0,  nosave) \
  F(dfeff,       "dfeff",       one,                        0,  nosave) \
  F(eneff,       "eneff",       one,                        0,  nosave) \
  F(ineff,       "ineff",       one,                        0,  nosave) \
  F(ageff,       "ageff",       one,                        0,  nosave) \
  F(reeff,       "reeff",       one,                        0,  nosave) \
  F(atk,         "atk",         one,                        0,  saved("characteristics", "atk", 60, range::stats)) /* weapon attack */ \
  F(brn,         "brn",         one,                        0,  saved("characteristics", "brn", 61, range::stats)) /* armor */ \
  /* The bag's grid; invspr holds item sheet codes (state::sheet_*), -1 none */ \
  F(inv,         "inv",         grid(inv_rows, inv_cols),   -1, saved("inventory", "itm", 10, range::item_ids)) \
  F(invtype,     "invtype",     grid(inv_rows, inv_cols),   0,  saved("inventory", "itmtype", 10, range::item_types)) \
  F(invcol,      "invcol",      grid(inv_rows, inv_cols),   0,  saved("inventory", "itmcol", 10, range::counts)) \
  F(invspr,      "invspr",      grid(inv_rows, inv_cols),   -1, saved("inventory", "itmspr", 10, range::sheets)) \
  /* Quick slots */ \
  F(invset,      "invset",      list(quick_slots),          -1, saved("inventory_set", "invset", 40, range::item_ids)) \
  F(invsettype,  "invsettype",  list(quick_slots),          0,  saved("inventory_set", "invsettype", 40, range::item_types)) \
  F(invsetcol,   "invsetcol",   list(quick_slots),          0,  saved("inventory_set", "invsetcol", 40, range::counts)) \
  F(invsetspr,   "invsetspr",   list(quick_slots),          -1, saved("inventory_set", "invsetspr", 40, range::sheets)) \
  /* Equipment slots by state::slot_*; spec: the worn item's special property, 0 none */ \
  F(invekip,     "invekip",     list(equipment_slot_count), -1, saved("inventory_ekip", "invekip", 50, range::item_ids)) \
  F(invetype,    "invetype",    list(equipment_slot_count), 0,  saved("inventory_ekip", "invetype", 50, range::item_types)) \
  F(invespr,     "invespr",     list(equipment_slot_count), -1, saved("inventory_ekip", "invespr", 50, range::sheets)) \
  F(spec,        "spec",        list(equipment_slot_count), 0,  saved("special", "spec", 80, range::specials)) \
  /* Spell slots */ \
  F(spell,       "spell",       list(spell_slots),          0,  saved("spell", "sp", 20, range::skill_codes)) \
  F(spellcena,   "spellcena",   list(spell_slots),          0,  saved("spell", "spcena", 20, range::costs)) \
  F(spelllevel,  "spelllevel",  list(spell_slots),          0,  saved("spell", "spelllevel", 20, range::skill_levels)) \
  /* Skill tree; seeded at creation */ \
  F(pro,         "pro",         grid(tree_rows, tree_cols), 0,  saved("prokachka", "pro", 30, range::node_amounts)) \
  F(protype,     "protype",     grid(tree_rows, tree_cols), 0,  saved("prokachka", "protype", 30, range::node_types)) \
  F(proopen,     "proopen",     grid(tree_rows, tree_cols), 0,  saved("prokachka", "proopen", 30, range::node_states)) \
  F(prolevel,    "prolevel",    grid(tree_rows, tree_cols), 0,  saved("prokachka", "prolevel", 30, range::node_levels)) \
  F(prolevelmax, "prolevelmax", grid(tree_rows, tree_cols), 0,  saved("prokachka", "prolevelmax", 30, range::node_levels)) \
  /* Recipes: weapon (craft1, craft2) and potion (craft1z, craft2z); set at creation */ \
  F(craft1,      "craft1",      from0(recipe_count),        0,  nosave) \
  F(craft2,      "craft2",      from0(recipe_count),        0,  nosave) \
  F(craft1z,     "craft1z",     from0(recipe_count),        0,  nosave) \
  F(craft2z,     "craft2z",     from0(recipe_count),        0,  nosave) \
  /* World and options */ \
  F(dungeon1,    "dungeon1",    one,                        0,  nosave) \
  F(dungeon2,    "dungeon2",    one,                        1,  nosave) \
  F(dungeon3,    "dungeon3",    one,                        0,  nosave) \
  F(dungeongame, "dungeongame", one,                        -1, nosave) \
  F(chall,       "chall",       list(challenge_count),      0,  saved("challenge", "chall", 90, range::marks)) \
  F(lang,        "lang",        one,                        0,  nosave) \
  /* Work values: the empty heights of the HUD orbs, the letterboxing */ \
  F(uron,        "uron",        one,                        0,  nosave) \
  F(rashod,      "rashod",      one,                        0,  nosave) \
  F(K,           "K",           one,                        0,  nosave) \
  F(XX,          "XX",          one,                        0,  nosave) \
  F(YY,          "YY",          one,                        0,  nosave)

// The 21 shared particle presets, in the order the record sets them up:
// P(system field, type field); the type field's name is the preset's name.
#define STATE_SHARED_PRESETS(P) \
  P(prevrmain,        prevr) \
  P(smash1main,       smash1) \
  P(smash2main,       smash2) \
  P(oglushenmain,     oglushen) \
  P(poisonmain,       poison) \
  P(fireballudarmain, fireballudar) \
  P(sundukmain,       sunduk) \
  P(cubokhpmain,      cubokhp) \
  P(psmain,           pt1) /* obelisk sparks */ \
  P(levelupmain,      levelup) \
  P(manaupmain,       manaup) \
  P(hpupmain,         hpup) \
  P(magshitmain,      magshit) \
  P(firebombmain,     firebomb) \
  P(strahmain,        strah) \
  P(fireballmain,     fireball) \
  P(coldudarmain,     coldudar) \
  P(zamorozmain,      zamoroz) \
  P(bossmain,         boss) \
  P(vihrmain,         vihr) \
  P(luchmain,         luch)
// clang-format on
