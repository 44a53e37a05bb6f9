/*
 * Turns a worn item into changes of the record's stats, using one fixed table keyed by sheet and
 * id. Putting on and taking off take the same path with opposite signs: the item is looked up, its
 * eight deltas are added to or subtracted from the record, its special code is set or cleared in
 * its slot, and the maxima that depend on it are computed again. Nothing here remembers what is
 * worn, so each apply has to be matched by one remove of the same item, and the old item of a slot
 * must come off before the new one goes on.
 */
#include "inventory/equipment_bonus.hpp"

#include "state/code_tables.hpp"
#include "state/record_queries.hpp"

namespace inventory {
namespace {

using state::obj_global_controll;
using namespace state;

// clang-format off
constexpr BonusRow rows[] = {
    // sheet               id  {atk  brn  atp  dfp  enp  inp  agp  rep} code
    // spr_weapon (weapon)
    {sheet_weapon,         0, {+15,   0,   0,   0,   0,   0,   0,   0},  0},
    {sheet_weapon,         1, {+20,   0,   0,   0,   0,   0,   0,   0},  0},
    {sheet_weapon,         2, {+20,   0,   0,   0,   0,   0,   0,   0},  7},
    {sheet_weapon,         3, {+15,   0,  +1,   0,   0,   0,   0,   0},  0},
    {sheet_weapon,         4, {+10,   0,   0,   0,   0,   0,   0,   0},  4},
    {sheet_weapon,         5, {+20,   0,  +1,   0,   0,   0,   0,   0},  0},
    {sheet_weapon,         6, {+15,   0,   0,   0,   0,   0,   0,   0},  8},
    {sheet_weapon,         7, {+15,   0,   0,   0,   0,  +1,   0,   0},  8},
    {sheet_weapon,         8, {+10,   0,   0,   0,   0,  +3,   0,   0},  0},
    {sheet_weapon,         9, {+15,   0,   0,   0,   0,   0,   0,   0},  4},
    {sheet_weapon,        10, {+15,   0,  +2,   0,   0,   0,   0,   0},  4},
    {sheet_weapon,        11, {+10,   0,   0,   0,   0,  +1,   0,   0},  0},
    {sheet_weapon,        12, {+10,   0,   0,   0,   0,  +2,   0,   0},  0},
    {sheet_weapon,        13, {+10,   0,   0,   0,   0,  +2,   0,   0}, 12},
    {sheet_weapon,        14, {+20,   0,  +1,   0,   0,   0,  -2,   0},  4},
    {sheet_weapon,        15, {+20,   0,  +2,   0,   0,   0,  -2,   0},  4},
    {sheet_weapon,        16, {+10,   0,   0,   0,   0,   0,   0,   0},  0},
    {sheet_weapon,        17, {+10,   0,   0,   0,   0,   0,  +1,   0},  0},
    {sheet_weapon,        18, {+15,   0,   0,   0,   0,   0,  +2,   0},  0},
    {sheet_weapon,        19, {+10,   0,   0,   0,   0,   0,  +1,   0},  0},
    {sheet_weapon,        20, {+10,   0,  +1,   0,   0,   0,  +1,   0},  0},
    {sheet_weapon,        21, {+10,   0,   0,   0,   0,   0,  +2,   0}, 25},
    {sheet_weapon,        22, {+10,   0,   0,   0,   0,   0,  +3,   0},  0},
    {sheet_weapon,        23, {+15,   0,  +1,   0,   0,   0,  +2,   0},  0},
    {sheet_weapon,        24, {+10,   0,   0,   0,   0,   0,  +4,   0},  0},
    {sheet_weapon,        25, {+20,   0,  +2,   0,   0,   0,  -1,   0},  0},
    {sheet_weapon,        26, {+15,   0,  +2,   0,   0,   0,  -1,   0},  0},
    {sheet_weapon,        27, {+15,   0,  +1,   0,   0,   0,   0,   0},  0},
    {sheet_weapon,        28, {+25,   0,  +3,   0,   0,   0,  -3,   0},  0},
    {sheet_weapon,        29, {+15,   0,   0,   0,   0,   0,   0,   0},  4},
    // spr_weapon2 (weapon)
    {sheet_weapon2,        0, {+20,   0,   0,   0,   0,   0,  +4,   0},  0},
    {sheet_weapon2,        1, {+30,   0,   0,   0,   0,   0,   0,   0},  0},
    {sheet_weapon2,        2, {+20,   0,   0,   0,   0,   0,  +5,   0},  0},
    {sheet_weapon2,        3, {+25,   0,   0,   0,   0,   0,   0,   0},  7},
    {sheet_weapon2,        4, {+25,   0,   0,   0,   0,   0,  +3,   0},  3},
    {sheet_weapon2,        5, {+25,   0,  +2,   0,   0,   0,   0,   0},  0},
    {sheet_weapon2,        6, {+35,   0,  +4,   0,   0,   0,  -2,   0},  4},
    {sheet_weapon2,        7, {+25,   0,   0,   0,   0,   0,   0,   0},  4},
    {sheet_weapon2,        8, {+30,   0,  +2,   0,   0,   0,   0,   0},  4},
    {sheet_weapon2,        9, {+20,   0,   0,   0,   0,  +6,   0,   0},  8},
    {sheet_weapon2,       10, {+25,   0,   0,   0,   0,   0,   0,   0},  4},
    {sheet_weapon2,       11, {+25,   0,   0,   0,   0,  +8,   0,   0},  8},
    {sheet_weapon2,       12, {+30,   0,   0,   0,   0,   0,   0,  +4},  4},
    {sheet_weapon2,       13, {+35,   0,   0,  +4,   0,   0,   0,   0},  4},
    {sheet_weapon2,       14, {+25,   0,  +2,   0,   0,  +4,   0,   0},  6},
    {sheet_weapon2,       15, {+30,   0,  +2,   0,   0,   0,  +2,   0},  0},
    {sheet_weapon2,       16, {+35,   0,  +3,   0,   0,   0,  +1,   0},  0},
    {sheet_weapon2,       17, {+20,   0,   0,  +3,   0,   0,  +4,   0},  0},
    {sheet_weapon2,       18, {+25,   0,   0,   0,   0,   0,  +4,   0},  7},
    {sheet_weapon2,       19, {+20,   0,   0,   0,   0,   0,  +6,   0},  0},
    {sheet_weapon2,       20, {+40,   0,  +8,   0,   0,   0,  -2,   0},  0},
    {sheet_weapon2,       21, {+30,   0,  +8,   0,   0,   0,  -2,   0}, 25},
    {sheet_weapon2,       22, {+25,   0,   0,   0,   0,  +4,   0,   0},  6},
    {sheet_weapon2,       23, {+40,   0,  +4,   0,   0,   0,  +2,   0},  0},
    {sheet_weapon2,       24, {+30,   0,  +2,   0,   0,   0,  +4,   0},  0},
    // spr_weapon_craft (weapon)
    {sheet_weapon_craft,   1, {+50,   0,  +7,   0,   0,   0,   0,   0},  1},
    {sheet_weapon_craft,   3, {+50,   0,   0,   0,   0,  +7,   0,   0}, 30},
    {sheet_weapon_craft,   5, {+50,   0,   0,   0,   0,   0,   0, +10}, 12},
    {sheet_weapon_craft,   7, {+50,   0,   0,  +7,   0,   0,   0,   0},  4},
    // spr_shlem (helmet)
    {sheet_shlem,          0, {  0, +10,   0,   0,   0,   0,   0,   0},  0},
    {sheet_shlem,          1, {  0, +15,   0,  +1,   0,   0,   0,   0},  0},
    {sheet_shlem,          2, {  0, +15,   0,   0,   0,   0,   0,  +1},  0},
    {sheet_shlem,          3, {  0, +15,   0,   0,   0,   0,   0,  +2},  0},
    {sheet_shlem,          4, {  0, +15,   0,  +2,   0,   0,  +1,   0},  0},
    {sheet_shlem,          5, {  0, +15,   0,   0,   0,  +1,   0,  +1},  0},
    {sheet_shlem,          6, {  0, +20,   0,  +3,   0,   0,   0,   0},  0},
    {sheet_shlem,          7, {  0, +15,   0,  +1,   0,   0,   0,  +2},  0},
    {sheet_shlem,          8, {  0, +10,   0,  +2,   0,   0,   0,  +1},  0},
    {sheet_shlem,          9, {  0, +15,   0,  +1,   0,   0,  +1,   0},  0},
    {sheet_shlem,         10, {  0, +20,   0,  +4,   0,   0,   0,   0},  0},
    {sheet_shlem,         11, {  0, +15,   0,   0,   0,  +2,   0,   0},  0},
    {sheet_shlem,         12, {  0, +15,   0,  +2,   0,   0,   0,   0}, 29},
    {sheet_shlem,         13, {  0, +25,   0,  +3,   0,   0,   0,   0}, 17},
    {sheet_shlem,         14, {  0, +10,   0,   0,   0,  +2,   0,  +2},  0},
    {sheet_shlem,         15, {  0, +20,   0,  +2,   0,   0,   0,   0}, 17},
    {sheet_shlem,         16, {  0, +20,   0,  +3,   0,   0,   0,   0},  0},
    {sheet_shlem,         17, {  0, +25,   0,   0,   0,  +3,   0,  +1},  0},
    {sheet_shlem,         18, {  0, +20,  +2,  +2,   0,   0,   0,   0},  0},
    {sheet_shlem,         19, {  0, +15,  +1,  +1,   0,   0,   0,   0},  0},
    {sheet_shlem,         20, {  0, +20,   0,  +2,  +1,   0,   0,   0},  0},
    {sheet_shlem,         21, {  0, +20,   0,   0,   0,  +1,   0,  +3},  0},
    {sheet_shlem,         22, {  0, +15,   0,  +3,  +2,   0,   0,   0},  0},
    {sheet_shlem,         23, {  0, +15,   0,  +1,  +2,   0,   0,   0},  0},
    {sheet_shlem,         24, {  0, +15,   0,  +2,   0,   0,   0,   0}, 14},
    {sheet_shlem,         25, {  0, +25,   0,  +4,  +1,   0,   0,   0},  0},
    {sheet_shlem,         26, {  0, +15,   0,  +1,   0,   0,  +2,   0},  0},
    {sheet_shlem,         27, {  0, +15,  +2,   0,   0,   0,  +1,   0},  0},
    {sheet_shlem,         28, {  0, +20,   0,   0,   0,   0,  +4,   0},  0},
    {sheet_shlem,         29, {  0, +20,   0,   0,   0,   0,  +2,   0}, 14},
    // spr_shlem2 (helmet)
    {sheet_shlem2,         0, {  0, +25,   0,  +2,   0,   0,  +3,   0},  0},
    {sheet_shlem2,         1, {  0, +25,  +3,  +2,   0,   0,   0,   0},  0},
    {sheet_shlem2,         2, {  0, +20,   0,   0,   0,  +2,   0,  +2},  0},
    {sheet_shlem2,         3, {  0, +25,   0,   0,   0,  +4,   0,  +2},  0},
    {sheet_shlem2,         4, {  0, +30,   0,  +2,   0,   0,  +4,   0},  0},
    {sheet_shlem2,         5, {  0, +25,   0,   0,   0,   0,  +5,   0},  0},
    {sheet_shlem2,         6, {  0, +35,  +3,  +4,   0,   0,   0,   0},  0},
    {sheet_shlem2,         7, {  0, +30,   0,   0,   0,  +5,   0,  +4},  0},
    {sheet_shlem2,         8, {  0, +30,   0,   0,   0,  +2,   0,  +6},  0},
    {sheet_shlem2,         9, {  0, +30,  +3,   0,   0,   0,   0,   0}, 29},
    {sheet_shlem2,        10, {  0, +40,   0,  +6,   0,   0,   0,   0},  0},
    {sheet_shlem2,        11, {  0, +25,   0,   0,   0,  +4,   0,   0},  0},
    {sheet_shlem2,        12, {  0, +30,   0,  +4,   0,   0,   0,   0}, 14},
    {sheet_shlem2,        13, {  0, +30,   0,  +4,   0,   0,   0,   0}, 17},
    {sheet_shlem2,        14, {  0, +30,  +4,  +4,   0,   0,   0,   0},  0},
    {sheet_shlem2,        15, {  0, +40,  +6,   0,   0,   0,   0,   0}, 17},
    {sheet_shlem2,        16, {  0, +25,  +2,  +5,   0,   0,   0,   0},  0},
    {sheet_shlem2,        17, {  0, +35,  +4,   0,   0,   0,  +6,   0},  0},
    {sheet_shlem2,        18, {  0, +35,  +2,   0,   0,   0,  +8,   0},  0},
    {sheet_shlem2,        19, {  0, +25,   0,  +3,   0,   0,   0,   0}, 13},
    {sheet_shlem2,        20, {  0, +40,   0,  +6,   0,   0,   0,   0}, 17},
    {sheet_shlem2,        21, {  0, +30,   0,   0,   0,  +3,   0,  +3},  0},
    {sheet_shlem2,        22, {  0, +25,   0,   0,  +2,   0,   0,  +8},  0},
    {sheet_shlem2,        23, {  0, +20,   0,   0,   0,  +4,   0,   0}, 26},
    {sheet_shlem2,        24, {  0, +20,   0,   0,   0,  +8,   0,  +2},  0},
    // spr_perchat (gloves)
    {sheet_perchat,        0, {  0,  +5,   0,   0,   0,   0,   0,   0},  0},
    {sheet_perchat,        1, {  0,  +5,   0,   0,  +1,   0,   0,   0},  0},
    {sheet_perchat,        2, {  0,  +5,   0,   0,   0,   0,   0,  +1},  0},
    {sheet_perchat,        3, {  0, +10,  +1,   0,   0,   0,   0,   0},  0},
    {sheet_perchat,        4, {  0, +10,   0,   0,   0,   0,   0,   0}, 13},
    {sheet_perchat,        5, {  0, +10,   0,   0,   0,   0,  +1,   0},  7},
    {sheet_perchat,        6, {  0, +10,   0,   0,   0,  +1,   0,   0},  8},
    {sheet_perchat,        7, {  0, +10,   0,   0,   0,   0,  +2,   0},  0},
    {sheet_perchat,        8, {  0, +10,   0,  +1,   0,   0,   0,  +1},  0},
    {sheet_perchat,        9, {  0, +10,   0,   0,   0,   0,  +2,  +1},  0},
    {sheet_perchat,       10, {  0, +10,   0,  +2,  +2,   0,   0,   0},  0},
    {sheet_perchat,       11, {  0, +15,   0,  +2,   0,   0,   0,   0},  0},
    {sheet_perchat,       12, {  0, +15,   0,  +3,   0,   0,   0,   0},  0},
    {sheet_perchat,       13, {  0, +15,   0,  +3,   0,   0,   0,   0}, 29},
    {sheet_perchat,       14, {  0, +10,   0,   0,   0,  +2,   0,  +1},  0},
    {sheet_perchat,       15, {  0, +10,   0,   0,  +2,   0,   0,   0}, 17},
    {sheet_perchat,       16, {  0,   0,   0, +10,   0,   0,   0,  +1}, 14},
    {sheet_perchat,       17, {  0, +10,   0,   0,   0,   0,  +1,   0},  0},
    {sheet_perchat,       18, {  0, +10,   0,   0,   0,  +2,   0,   0}, 15},
    {sheet_perchat,       19, {  0, +15,  +1,   0,   0,   0,  +3,   0},  0},
    // spr_perchat2 (gloves)
    {sheet_perchat2,       0, {  0, +20,   0,   0,   0,   0,  +4,   0},  0},
    {sheet_perchat2,       1, {  0, +20,   0,   0,  +3,   0,   0,   0},  0},
    {sheet_perchat2,       2, {  0, +20,   0,   0,   0,   0,  +3,  +3},  0},
    {sheet_perchat2,       3, {  0, +15,  +3,   0,   0,   0,   0,   0},  6},
    {sheet_perchat2,       4, {  0, +15,   0,   0,   0,   0,  +3,   0}, 13},
    {sheet_perchat2,       5, {  0, +30,   0,   0,  +3,   0,   0,   0}, 14},
    {sheet_perchat2,       6, {  0, +25,   0,  +3,   0,   0,   0,   0}, 24},
    {sheet_perchat2,       7, {  0, +25,   0,  +5,   0,   0,   0,   0},  0},
    {sheet_perchat2,       8, {  0, +25,   0,   0,   0,   0,   0,   0},  0},
    {sheet_perchat2,       9, {  0, +25,   0,  +4,  +2,   0,   0,   0},  0},
    {sheet_perchat2,      10, {  0, +25,   0,  +3,   0,  +3,   0,   0},  0},
    {sheet_perchat2,      11, {  0, +25,  +3,  +3,   0,   0,   0,   0},  0},
    {sheet_perchat2,      12, {  0, +25,  +3,  +5,   0,   0,   0,   0}, 13},
    {sheet_perchat2,      13, {  0, +30,   0,  +5,   0,  +3,   0,   0}, 29},
    {sheet_perchat2,      14, {  0, +25,   0,  +3,   0,   0,   0,  +4},  0},
    {sheet_perchat2,      15, {  0, +25,   0,   0,   0,   0,  +4,  +3},  0},
    // spr_ojerel (amulet)
    {sheet_ojerel,         0, {  0,   0,   0,  +1,   0,   0,   0,   0},  0},
    {sheet_ojerel,         1, {  0,   0,  +1,   0,   0,   0,   0,   0},  0},
    {sheet_ojerel,         2, {  0,   0,   0,   0,   0,   0,  +1,   0},  0},
    {sheet_ojerel,         3, {  0,   0,   0,   0,   0,   0,  +2,   0},  0},
    {sheet_ojerel,         4, {  0,   0,   0,   0,   0,  +1,   0,   0},  0},
    {sheet_ojerel,         5, {  0,   0,   0,   0,   0,   0,  +2,  +1},  0},
    {sheet_ojerel,         6, {  0,   0,   0,   0,   0,  +2,   0,  +1},  0},
    {sheet_ojerel,         7, {  0,   0,  +2,   0,   0,   0,   0,   0}, 25},
    {sheet_ojerel,         8, {  0,   0,   0,  +3,   0,   0,   0,   0},  0},
    {sheet_ojerel,         9, {  0,   0,   0,   0,   0,   0,  +2,   0}, 15},
    {sheet_ojerel,        10, {  0,   0,   0,  +2,   0,   0,  +1,   0},  0},
    {sheet_ojerel,        11, {  0,   0,   0,  +1,  +1,   0,   0,   0},  0},
    {sheet_ojerel,        12, {  0,   0,   0,   0,   0,   0,   0,   0}, 16},
    {sheet_ojerel,        13, {  0,   0,   0,   0,   0,   0,   0,   0}, 13},
    {sheet_ojerel,        14, {  0,   0,   0,  +1,   0,  +2,   0,   0},  0},
    {sheet_ojerel,        15, {  0,   0,  +1,   0,   0,   0,   0,   0},  1},
    {sheet_ojerel,        16, {  0,   0,   0,  +1,  +3,   0,   0,   0},  0},
    {sheet_ojerel,        17, {  0,   0,   0,   0,   0,  +4,   0,   0},  0},
    {sheet_ojerel,        18, {  0,   0,   0,   0,   0,  +1,  +3,   0},  0},
    {sheet_ojerel,        19, {  0,   0,   0,  +2,   0,   0,   0,   0}, 17},
    // spr_ojerel2 (amulet)
    {sheet_ojerel2,        0, {  0,   0,   0,  +4,   0,   0,   0,   0},  0},
    {sheet_ojerel2,        1, {  0,   0,  +4,   0,   0,   0,   0,   0},  0},
    {sheet_ojerel2,        2, {  0,   0,  +4,   0,   0,   0,   0,   0},  0},
    {sheet_ojerel2,        3, {  0,   0,   0,   0,   0,  +4,   0,   0},  8},
    {sheet_ojerel2,        4, {  0,   0,   0,   0,   0,   0,   0,  +4}, 14},
    {sheet_ojerel2,        5, {  0,   0,  +2,   0,   0,   0,  +4,   0},  0},
    {sheet_ojerel2,        6, {  0,   0,  +4,   0,   0,   0,  +2,   0},  0},
    {sheet_ojerel2,        7, {  0,   0,   0,  +4,   0,   0,   0,   0}, 15},
    {sheet_ojerel2,        8, {  0,   0,   0,  +4,   0,   0,   0,   0}, 12},
    {sheet_ojerel2,        9, {  0,   0,   0,   0,   0,  +5,   0,   0}, 15},
    {sheet_ojerel2,       10, {  0,   0,   0,  +4,  +3,   0,   0,   0},  0},
    {sheet_ojerel2,       11, {  0,   0,   0,  +6,   0,   0,   0,   0}, 23},
    {sheet_ojerel2,       12, {  0,   0,   0,  +2,   0,   0,   0,   0}, 17},
    {sheet_ojerel2,       13, {  0,   0,   0,   0,  +5,   0,   0,   0}, 13},
    {sheet_ojerel2,       14, {  0,   0,   0,  +3,   0,  +6,   0,   0},  0},
    {sheet_ojerel2,       15, {  0,   0,  +6,   0,   0,   0,   0,   0},  1},
    // spr_armor (armor)
    {sheet_armor,          0, {  0, +15,   0,   0,   0,   0,   0,   0},  0},
    {sheet_armor,          1, {  0, +25,   0,   0,   0,   0,   0,   0},  0},
    {sheet_armor,          2, {  0, +20,   0,   0,   0,   0,   0,  +2},  0},
    {sheet_armor,          3, {  0, +20,   0,  +1,   0,   0,   0,   0},  0},
    {sheet_armor,          4, {  0, +10,   0,   0,   0,   0,   0,  +3},  0},
    {sheet_armor,          5, {  0, +10,   0,   0,  +2,   0,   0,   0},  0},
    {sheet_armor,          6, {  0, +10,   0,   0,   0,  +2,   0,   0},  0},
    {sheet_armor,          7, {  0, +10,   0,   0,  +3,   0,   0,   0},  0},
    {sheet_armor,          8, {  0, +10,   0,   0,   0,   0,   0,  +2}, 14},
    {sheet_armor,          9, {  0, +25,   0,  +1,   0,   0,   0,  +1},  0},
    {sheet_armor,         10, {  0, +35,   0,  +3,   0,   0,   0,   0},  0},
    {sheet_armor,         11, {  0, +20,   0,  +1,   0,  +2,   0,   0},  0},
    {sheet_armor,         12, {  0, +10,   0,   0,   0,   0,  +3,   0},  0},
    {sheet_armor,         13, {  0, +10,   0,  +2,   0,   0,   0,   0},  0},
    {sheet_armor,         14, {  0, +10,   0,   0,   0,   0,   0,   0},  0},
    {sheet_armor,         15, {  0, +25,   0,  +2,   0,   0,   0,  +1},  0},
    {sheet_armor,         16, {  0, +15,   0,  +2,   0,   0,   0,   0},  0},
    {sheet_armor,         17, {  0, +10,   0,   0,   0,   0,  +2,   0},  0},
    {sheet_armor,         18, {  0, +20,   0,   0,   0,   0,   0,  +3},  0},
    {sheet_armor,         19, {  0, +15,   0,  +2,   0,   0,   0,   0},  0},
    {sheet_armor,         20, {  0, +15,   0,   0,   0,   0,   0,   0}, 26},
    {sheet_armor,         21, {  0, +10,   0,   0,   0,   0,   0,   0}, 26},
    {sheet_armor,         22, {  0, +10,   0,   0,   0,   0,   0,   0}, 10},
    {sheet_armor,         23, {  0, +30,   0,   0,   0,  +3,   0,   0},  0},
    {sheet_armor,         24, {  0, +10,   0,   0,   0,  +1,  +1,   0},  0},
    {sheet_armor,         25, {  0, +10,   0,   0,   0,   0,  +2,   0},  0},
    {sheet_armor,         26, {  0, +10,   0,   0,   0,   0,  +4,   0},  0},
    {sheet_armor,         27, {  0, +15,   0,   0,   0,   0,  +3,   0},  0},
    {sheet_armor,         28, {  0, +30,   0,  +2,   0,   0,   0,   0},  0},
    {sheet_armor,         29, {  0, +15,   0,   0,   0,  +2,   0,  +2},  0},
    // spr_armor2 (armor)
    {sheet_armor2,         0, {  0, +40,   0,   0,   0,   0,   0,  +3},  0},
    {sheet_armor2,         1, {  0, +40,   0,  +4,   0,   0,   0,   0},  0},
    {sheet_armor2,         2, {  0, +35,   0,   0,  +3,   0,   0,   0},  0},
    {sheet_armor2,         3, {  0, +20,   0,  +3,   0,   0,  +3,   0},  0},
    {sheet_armor2,         4, {  0, +35,   0,  +4,   0,   0,  +2,   0},  0},
    {sheet_armor2,         5, {  0, +20,   0,   0,  +4,   0,   0,   0},  0},
    {sheet_armor2,         6, {  0, +25,   0,  +4,   0,   0,  +4,   0},  0},
    {sheet_armor2,         7, {  0, +35,   0,   0,   0,   0,  +4,   0},  0},
    {sheet_armor2,         8, {  0, +45,   0,  +4,   0,   0,   0,   0}, 14},
    {sheet_armor2,         9, {  0, +25,   0,  +3,   0,   0,   0,  +4},  0},
    {sheet_armor2,        10, {  0, +35,   0,  +3,   0,   0,   0,  +3},  0},
    {sheet_armor2,        11, {  0, +40,   0,   0,   0,   0,  +5,   0},  0},
    {sheet_armor2,        12, {  0, +20,   0,  +3,   0,   0,  +3,   0},  0},
    {sheet_armor2,        13, {  0, +25,   0,  +2,   0,   0,   0,  +5},  0},
    {sheet_armor2,        14, {  0, +30,   0,  +2,   0,   0,  +5,   0},  0},
    {sheet_armor2,        15, {  0, +25,   0,   0,   0,  +2,  +5,   0},  0},
    {sheet_armor2,        16, {  0, +30,  +5,  +2,   0,   0,   0,   0},  0},
    {sheet_armor2,        17, {  0, +45,   0,  +8,   0,   0,  -2,   0},  0},
    {sheet_armor2,        18, {  0, +30,  +3,   0,   0,   0,  +6,   0}, 13},
    {sheet_armor2,        19, {  0, +30,   0,   0,   0,   0,   0,   0}, 26},
    {sheet_armor2,        20, {  0, +40,   0,  +4,   0,   0,   0,   0}, 24},
    {sheet_armor2,        21, {  0, +35,   0,  +3,  +3,   0,   0,   0},  0},
    {sheet_armor2,        22, {  0, +20,   0,   0,   0,  +6,   0,   0},  0},
    {sheet_armor2,        23, {  0, +20,   0,   0,   0,  +4,   0,  +4},  0},
    {sheet_armor2,        24, {  0, +20,   0,   0,   0,  +8,   0,   0},  6},
    // spr_ring (ring)
    {sheet_ring,           0, {  0,   0,  +1,   0,   0,   0,   0,   0},  0},
    {sheet_ring,           1, {  0,   0,   0,   0,   0,  +1,   0,   0},  0},
    {sheet_ring,           2, {  0,   0,   0,   0,  +1,   0,   0,   0},  0},
    {sheet_ring,           3, {  0,   0,   0,   0,   0,   0,  +1,   0},  0},
    {sheet_ring,           4, {  0,   0,   0,   0,   0,  +2,   0,   0},  0},
    {sheet_ring,           5, {  0,   0,  +2,   0,   0,   0,   0,   0},  0},
    {sheet_ring,           6, {  0,   0,   0,   0,   0,  +1,   0,  +1},  0},
    {sheet_ring,           7, {  0,   0,  +1,   0,   0,   0,   0,  +1},  0},
    {sheet_ring,           8, {  0,   0,  +1,   0,   0,   0,   0,   0}, 17},
    {sheet_ring,           9, {  0,   0,   0,   0,   0,   0,   0,   0}, 15},
    {sheet_ring,          10, {  0,   0,   0,   0,   0,   0,   0,  +1},  0},
    {sheet_ring,          11, {  0,   0,   0,   0,   0,   0,   0,   0}, 17},
    {sheet_ring,          12, {  0,   0,   0,   0,  +5,   0,   0,   0},  0},
    {sheet_ring,          13, {  0,   0,   0,   0,   0,  +3,   0,   0},  0},
    {sheet_ring,          14, {  0,   0,  +1,   0,  +1,   0,   0,   0}, 13},
    {sheet_ring,          15, {  0,   0,  +1,   0,  +1,   0,   0,   0},  0},
    {sheet_ring,          16, {  0,   0,   0,   0,   0,   0,   0,  +2},  7},
    {sheet_ring,          17, {  0,   0,  +3,   0,   0,   0,  +1,   0},  0},
    {sheet_ring,          18, {  0,   0,   0,   0,   0,   0,   0,   0},  1},
    {sheet_ring,          19, {  0,   0,   0,   0,  +2,   0,   0,   0}, 27},
    // spr_ring2 (ring)
    {sheet_ring2,          0, {  0,   0,   0,   0,   0,   0,  +3,   0},  7},
    {sheet_ring2,          1, {  0,   0,  +4,   0,   0,   0,   0,   0}, 26},
    {sheet_ring2,          2, {  0,   0,   0,  +4,   0,   0,   0,   0},  0},
    {sheet_ring2,          3, {  0,   0,  +4,  +2,   0,   0,   0,   0},  0},
    {sheet_ring2,          4, {  0,   0,   0,   0,   0,  +6,   0,   0},  0},
    {sheet_ring2,          5, {  0,   0,   0,   0,  +6,   0,   0,   0},  0},
    {sheet_ring2,          6, {  0,   0,   0,  +3,   0,  +3,   0,   0},  0},
    {sheet_ring2,          7, {  0,   0,  +5,   0,   0,   0,   0,  +2},  0},
    {sheet_ring2,          8, {  0,   0,  +8,   0,   0,   0,   0,   0}, 17},
    {sheet_ring2,          9, {  0,   0,  +6,   0,   0,   0,  +4,   0},  0},
    {sheet_ring2,         10, {  0,   0,  +2,   0,   0,   0,  +6,   0}, 17},
    {sheet_ring2,         11, {  0,   0,   0,   0,  +3,   0,  +6,   0},  0},
    {sheet_ring2,         12, {  0,   0,  +3,   0,   0,   0,  +6,   0},  0},
    {sheet_ring2,         13, {  0,   0,   0,   0,   0,  +8,   0,   0},  0},
    {sheet_ring2,         14, {  0,   0,   0,  +8,   0,   0,   0,   0}, 13},
    {sheet_ring2,         15, {  0,   0,  +4,   0,   0,   0,   0,  +4},  0},
};
// clang-format on

constexpr double obj_global_controll::*fields[bonus_field_count] = {
    &obj_global_controll::atk, &obj_global_controll::brn, &obj_global_controll::atp,
    &obj_global_controll::dfp, &obj_global_controll::enp, &obj_global_controll::inp,
    &obj_global_controll::agp, &obj_global_controll::rep,
};

// sign +1 wears the row, -1 takes it off.
void wear(obj_global_controll& g, double item_type, double sheet, double id, int sign) {
  // The row is looked up afresh from type, sheet and id on both wearing and taking off, so the two
  // cancel out only if the caller passes the same three values each time. With a different id on
  // the way off, another row's deltas would be subtracted and the difference would stay in the
  // stats.
  const BonusRow* row = bonus_row(item_type, sheet, id);
  // An item without a row leaves the record untouched, its slot's special code included. This
  // holds for both signs, so such an item can be worn and taken off without drift. It also guards
  // the slot lookup further down, which therefore runs only for a type that the lookup has
  // accepted as equipment.
  if (!row) return;
  // The index f picks both the record field and the delta column, so the order of `fields`, of the
  // BonusField values and of the columns in `rows` must agree; swapping two entries in just one of
  // them would credit the wrong stat. A minus in the table turns round by itself: weapon sheet id
  // 28 has agp -3, so wearing it gives +1 * -3 = -3 and taking it off gives -1 * -3 = +3.
  // Whole-number totals of this size are exact in a double, so a matched pair restores the old
  // value.
  for (int f = 0; f < bonus_field_count; ++f) g.*fields[f] += sign * row->delta[f];
  // The slot follows from the item type alone, not from the sheet, so a weapon from any of the
  // three weapon sheets writes the same entry of `spec`, and one slot holds one special code at a
  // time.
  const int slot = equipment_slot_of(item_type);
  // A row with code 0 leaves the slot's entry as it is, and taking off a row with a code sets it
  // to 0 without checking whose code stands there. This is why a swap has to remove first. From
  // weapon id 2 (code 7) to id 13 (code 12), removing and then applying goes 7, 0, 12; applying
  // first goes 7, 12, 0 and loses the new code. From id 2 to id 3 (code 0), the removal is what
  // clears the 7.
  if (row->code != 0) g.spec[slot] = sign > 0 ? row->code : 0;
  // Only a row that moves energy or intellect moves its maximum.
  if (row->delta[f_enp] != 0) g.maxhp = max_health(g);
  // The test looks at the table's delta, not at the signed change, so the maximum is computed
  // again on wearing and on taking off alike. It must come after the loop, because max_mana works
  // from the record and has to find the new intellect there. Ids 24 of the second armor sheet
  // shows the split: its inp of +8 brings this line into play, while its enp of 0 leaves maxhp as
  // it was.
  if (row->delta[f_inp] != 0) g.maxmana = max_mana(g);
}

}  // namespace

// Gives a read-only view of the whole table, in table order: grouped by sheet, with ids rising
// inside each group. The view owns nothing and copies nothing; the array has static storage, so
// the span stays valid for as long as the program runs. Ids are not positions in it, since each
// sheet starts again at a low id and the crafted weapons have only the ids 1, 3, 5 and 7.
std::span<const BonusRow> bonus_rows() { return rows; }

// Returns a pointer to member, not a value, so a caller needs a record to read through it, as in
// g.*bonus_field(f_inp). It hands out the same mapping that wearing uses, which keeps a delta
// column and the stat it is credited to in step for code elsewhere. The argument indexes the array
// directly, with no range check, so it has to be one of the real columns, below bonus_field_count.
double obj_global_controll::*bonus_field(BonusField f) { return fields[f]; }

// Finds the table row of one item, or returns null when the item has none. The three codes come in
// as the doubles the record stores and are first brought to checked integers, so the table search
// compares plain whole numbers. The returned pointer leads into the static table: it stays valid,
// must not be freed, and gives the same address for the same item each time.
const BonusRow* bonus_row(double item_type, double sheet, double id) {
  // Each kind's sheets are matched against its own rows only.
  const int type = whole_in(item_type, type_weapon, type_gloves);
  // The range spans the sheet codes from sheet_zeliy to sheet_craft, which is wider than the
  // table: neither of these two end sheets has a row. Passing this check therefore means only that
  // the code can be handed on to sheet_item_type, not that a row exists.
  const int s = whole_in(sheet, sheet_zeliy, sheet_craft);
  // Ids start at 0, which is a real item on most sheets, so 0 must not be treated as "nothing".
  // The upper bound lies far above the highest id in the table, 29, and so cuts off no row; an id
  // such as 40 passes here and simply finds no match in the search.
  const int n = whole_in(id, 0, 1000);
  // A negative result marks a code that failed its range check. The order of the tests matters: s
  // is checked before sheet_item_type sees it, and the short circuit keeps a failed code away from
  // that call. The last test asks that the sheet belong to the given kind. A ring sheet passed
  // with the weapon type gives null even though sheet and id name a real row; otherwise the ring's
  // deltas would be added while its code went into the weapon's slot.
  if (type < 0 || s < 0 || n < 0 || sheet_item_type(s) != type) return nullptr;
  // A plain scan from the top; sheet and id together are the key, because ids repeat from sheet to
  // sheet. Id 5 alone could be the first weapon sheet's +20 atk with +1 atp or the first ring
  // sheet's +2 atp. The first match wins, so a second row added with the same pair would have no
  // effect. The loop variable has to stay a reference: with a copy, the address returned below
  // would point at a local that is gone after the return.
  for (const BonusRow& row : rows)
    if (row.sheet == s && row.id == n) return &row;
  // Reached by items with valid codes but no row, such as id 2 of the crafted weapon sheet, where
  // only odd ids from 1 to 7 are listed. Wearing treats this as an item that gives nothing, so a
  // new item without a row changes no stat and reports no error.
  return nullptr;
}

// Call this once when an item goes on. It is not idempotent: the deltas are added to whatever the
// record holds, so a second call for the same weapon id 28 would leave +50 atk instead of +25. It
// also does not take off what the slot held before; that has to be done by the caller beforehand.
void bonus_apply(obj_global_controll& g, double item_type, double sheet, double id) {
  // Traced for weapon id 21: atk rises by 10 and agp by 2, the weapon slot's special code becomes
  // 25, and both maxima stay as they are because the row has 0 for enp and inp.
  wear(g, item_type, sheet, id, +1);
}

// The exact reverse of applying, to be called once with the type, sheet and id of the item that
// was put on. Whether the item was really worn is not checked, so a call for one that was not
// lowers the stats below their proper base and clears the slot's special code if the row has one.
void bonus_remove(obj_global_controll& g, double item_type, double sheet, double id) {
  // Traced for id 21 of the second weapon sheet: atk falls by 30 and atp by 8, agp rises by 2
  // because its delta is -2, and the weapon slot's code goes from 25 back to 0.
  wear(g, item_type, sheet, id, -1);
}

}  // namespace inventory
