// The record's fields, listed once. The record's class declares its fields
// from this list, its creation gives each its default, the dump and the
// tests find them by name, and the save slot keeps the ones with a key, in
// the order of their numbers; so a new field is one line here.
//
// F(member, name, shape, default, save)
//   shape    one | list(n): [1..n] | grid(rows, cols): [1..rows][1..cols] |
//            from0(n): [0..n-1]
//   default  given to every used element at creation
//   save     nosave | saved(section, key, order) | buffed(..., battle buff)
//            Array keys take the element's number (row-major from 1) after
//            the key; keys of one order are written element by element, in
//            the order of their lines.
#pragma once

#include "state/sizes.hpp"

// clang-format off
#define STATE_RECORD_FIELDS(F) \
  /* Hero and progress */ \
  F(char_,       "char",        one,                        0,  nosave) /* hero class */ \
  F(dunge,       "dunge",       one,                        1,  saved("progress", "dunge", 110)) \
  F(killer,      "killer",      one,                        0,  saved("progress", "killer", 111)) \
  F(level,       "level",       one,                        0,  saved("characteristics", "level", 105)) \
  F(ex,          "ex",          one,                        0,  saved("characteristics", "ex", 107)) \
  F(exup,        "exup",        one,                        0,  saved("characteristics", "exup", 108)) \
  F(point,       "point",       one,                        0,  saved("characteristics", "point", 106)) \
  F(gold,        "gold",        one,                        0,  saved("characteristics", "gold", 100)) \
  F(key,         "key",         one,                        0,  nosave) \
  /* Health and mana */ \
  F(hp,          "hp",          one,                        0,  saved("characteristics", "hp", 101)) \
  F(maxhp,       "maxhp",       one,                        0,  saved("characteristics", "maxhp", 102)) \
  F(mana,        "mana",        one,                        0,  saved("characteristics", "mana", 103)) \
  F(maxmana,     "maxmana",     one,                        0,  saved("characteristics", "maxmana", 104)) \
  /* Base stats; the battle buff added into them is not saved */ \
  F(at,          "at",          one,                        0,  buffed("characteristics", "at", 62, &G::ateff)) \
  F(df,          "df",          one,                        0,  buffed("characteristics", "df", 64, &G::dfeff)) \
  F(en,          "en",          one,                        0,  buffed("characteristics", "en", 66, &G::eneff)) \
  F(in,          "in",          one,                        0,  buffed("characteristics", "in", 68, &G::ineff)) \
  F(ag,          "ag",          one,                        0,  buffed("characteristics", "ag", 70, &G::ageff)) \
  F(re,          "re",          one,                        0,  buffed("characteristics", "re", 72, &G::reeff)) \
  /* Equipment bonus */ \
  F(atp,         "atp",         one,                        0,  saved("characteristics", "atp", 63)) \
  F(dfp,         "dfp",         one,                        0,  saved("characteristics", "dfp", 65)) \
  F(enp,         "enp",         one,                        0,  saved("characteristics", "enp", 67)) \
  F(inp,         "inp",         one,                        0,  saved("characteristics", "inp", 69)) \
  F(agp,         "agp",         one,                        0,  saved("characteristics", "agp", 71)) \
  F(rep,         "rep",         one,                        0,  saved("characteristics", "rep", 73)) \
  /* Battle buff */ \
  F(ateff,       "ateff",       one,                        0,  nosave) \
  F(dfeff,       "dfeff",       one,                        0,  nosave) \
  F(eneff,       "eneff",       one,                        0,  nosave) \
  F(ineff,       "ineff",       one,                        0,  nosave) \
  F(ageff,       "ageff",       one,                        0,  nosave) \
  F(reeff,       "reeff",       one,                        0,  nosave) \
  F(atk,         "atk",         one,                        0,  saved("characteristics", "atk", 60)) /* weapon attack */ \
  F(brn,         "brn",         one,                        0,  saved("characteristics", "brn", 61)) /* armor */ \
  /* The bag's grid; invspr holds item sheet codes (state::sheet_*), -1 none */ \
  F(inv,         "inv",         grid(inv_rows, inv_cols),   -1, saved("inventory", "itm", 10)) \
  F(invtype,     "invtype",     grid(inv_rows, inv_cols),   0,  saved("inventory", "itmtype", 10)) \
  F(invcol,      "invcol",      grid(inv_rows, inv_cols),   0,  saved("inventory", "itmcol", 10)) \
  F(invspr,      "invspr",      grid(inv_rows, inv_cols),   -1, saved("inventory", "itmspr", 10)) \
  /* Quick slots */ \
  F(invset,      "invset",      list(quick_slots),          -1, saved("inventory_set", "invset", 40)) \
  F(invsettype,  "invsettype",  list(quick_slots),          0,  saved("inventory_set", "invsettype", 40)) \
  F(invsetcol,   "invsetcol",   list(quick_slots),          0,  saved("inventory_set", "invsetcol", 40)) \
  F(invsetspr,   "invsetspr",   list(quick_slots),          -1, saved("inventory_set", "invsetspr", 40)) \
  /* Equipment slots by state::slot_*; spec: the worn item's special property, 0 none */ \
  F(invekip,     "invekip",     list(equipment_slots),      -1, saved("inventory_ekip", "invekip", 50)) \
  F(invetype,    "invetype",    list(equipment_slots),      0,  saved("inventory_ekip", "invetype", 50)) \
  F(invespr,     "invespr",     list(equipment_slots),      -1, saved("inventory_ekip", "invespr", 50)) \
  F(spec,        "spec",        list(equipment_slots),      0,  saved("special", "spec", 80)) \
  /* Spell slots */ \
  F(spell,       "spell",       list(spell_slots),          0,  saved("spell", "sp", 20)) \
  F(spellcena,   "spellcena",   list(spell_slots),          0,  saved("spell", "spcena", 20)) \
  F(spelllevel,  "spelllevel",  list(spell_slots),          0,  saved("spell", "spelllevel", 20)) \
  /* Skill tree; seeded at creation */ \
  F(pro,         "pro",         grid(tree_rows, tree_cols), 0,  saved("prokachka", "pro", 30)) \
  F(protype,     "protype",     grid(tree_rows, tree_cols), 0,  saved("prokachka", "protype", 30)) \
  F(proopen,     "proopen",     grid(tree_rows, tree_cols), 0,  saved("prokachka", "proopen", 30)) \
  F(prolevel,    "prolevel",    grid(tree_rows, tree_cols), 0,  saved("prokachka", "prolevel", 30)) \
  F(prolevelmax, "prolevelmax", grid(tree_rows, tree_cols), 0,  saved("prokachka", "prolevelmax", 30)) \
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
  F(chall,       "chall",       list(challenge_count),      0,  saved("challenge", "chall", 90)) \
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
