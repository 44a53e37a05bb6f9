// Weapons: the tier-1 sheet spr_weapon, the tier-2 sheet spr_weapon2 and the
// four crafted weapons on the odd frames of spr_weapon_craft (its even frames
// picture recipes, not items). Crafted weapons carry no level suffix.
#include "catalogue/item_catalogue.hpp"
#include "state/code_tables.hpp"

namespace catalogue {
namespace {

using namespace state;
using enum Layout;

// clang-format off
constexpr CatalogueRow rows[] = {
    // sheet, id, English name, English stat text, Russian name, Russian stat text, layout
    {sheet_weapon,       0,  "Simple sword",        "AT: +15",                                         "Простой меч",             "АТ: +15",                                           one_line},
    {sheet_weapon,       1,  "Bent sword",          "AT: +20",                                         "Изогнутый меч",           "АТ: +20",                                           one_line},
    {sheet_weapon,       2,  "Toxic sword",         "AT: +20#Chance of poisoning (1lv)",               "Ядовитый меч",            "АТ: +20#Шанс отравления (1lv)",                     two_line},
    {sheet_weapon,       3,  "Flat sword",          "AT: +15; ST: +1",                                 "Плоский меч",             "AT: +15; СЛ: +1",                                   one_line},
    {sheet_weapon,       4,  "Small cudgel",        "AT: +10#Chance of stun (1lv)",                    "Малая дубина",            "АТ: +10#Шанс оглушения (1lv)",                      two_line},
    {sheet_weapon,       5,  "Saber",               "AT: +20; ST: +1",                                 "Сабля",                   "АТ: +20; СЛ: +1",                                   one_line},
    {sheet_weapon,       6,  "Frosty staff",        "AT: +15#Cold damage (1lv)",                       "Морозный посох",          "АТ: +15#Урон холодом (1lv)",                        two_line},
    {sheet_weapon,       7,  "Ice staff",           "AT: +15; IN: +1#Cold damage (1lv)",               "Ледяной посох",           "АТ: +15; ИН: +1#Урон холодом (1lv)",                two_line},
    {sheet_weapon,       8,  "Magic staff",         "AT: +10; IN: +3",                                 "Магический посох",        "АТ: +10; ИН: +3",                                   one_line},
    {sheet_weapon,       9,  "Powerful cudgel",     "AT: +15#Chance of stun (1lv)",                    "Мощная дубина",           "АТ: +15#Шанс оглушения (1lv)",                      two_line},
    {sheet_weapon,       10, "Strengthened cudgel", "AT: +15; ST: +2#Chance of stun (1lv)",            "Усиленная дубина",        "АТ: +15; СЛ: +2#Шанс оглушения (1lv)",              two_line},
    {sheet_weapon,       11, "Magic wand",          "AT: +10; IN: +1",                                 "Волшебный жезл",          "АТ: +10; ИН: +1",                                   one_line},
    {sheet_weapon,       12, "Enchanted wand",      "AT: +10; IN: +2",                                 "Зачарованный жезл",       "АТ: +10; ИН: +2",                                   one_line},
    {sheet_weapon,       13, "Sanctified wand",     "AT: +10; IN: +2#Against undead (1lv)",            "Освященный жезл",         "АТ: +10; ИН: +2#Против нежити (1lv)",               two_line},
    {sheet_weapon,       14, "Heavy hammer",        "AT: +15; ST: +1; AG: -2#Chance of stun (1lv)",    "Тяжелый молот",           "АТ: +15; СЛ: +1; ЛВ: -2#Шанс оглушения (1lv)",      two_line},
    {sheet_weapon,       15, "Battle hammer",       "AT: +20; ST: +2; AG: -2#Chance of stun (1lv)",    "Боевой молот",            "АТ: +20; СЛ: +2; ЛВ: -2#Шанс оглушения (1lv)",      two_line},
    {sheet_weapon,       16, "Weak knife",          "AT: +10",                                         "Слабый нож",              "АТ: +10",                                           one_line},
    {sheet_weapon,       17, "Small blade",         "AT: +10; AG: +1",                                 "Малый клинок",            "АТ: +10; ЛВ: +1",                                   one_line},
    {sheet_weapon,       18, "Flat dagger",         "AT: +15; AG: +2",                                 "Плоский кинжал",          "АТ: +15; ЛВ: +2",                                   one_line},
    {sheet_weapon,       19, "Knife",               "AT: +15; AG: +1",                                 "Нож",                     "АТ: +15; ЛВ: +1",                                   one_line},
    {sheet_weapon,       20, "Stinger",             "AT: +15; ST: +1; AG: +1",                         "Жало",                    "АТ: +15; СЛ: +1; ЛВ: +1",                           one_line},
    {sheet_weapon,       21, "Bloodletter",         "AT: +10; AG: +2#Additional damage (1lv)",         "Кровопускатель",          "АТ: +10; ЛВ: +2#Дополнительный урон (1lv)",         two_line},
    {sheet_weapon,       22, "Needle",              "AT: +10; AG: +3",                                 "Игла",                    "АТ: +10; ЛВ: +3",                                   one_line},
    {sheet_weapon,       23, "Wide blade",          "AT: +15; ST: +1; AG: +2",                         "Широкий клинок",          "АТ: +15; СЛ: +1; ЛВ: +2",                           one_line},
    {sheet_weapon,       24, "Splinter",            "AT: +10; AG: +4",                                 "Осколок",                 "АТ: +10; ЛВ: +4",                                   one_line},
    {sheet_weapon,       25, "Battle Axe",          "AT: +20; ST: +2; AG: -1",                         "Боевой топор",            "АТ: +20; СЛ: +2; ЛВ: -1",                           one_line},
    {sheet_weapon,       26, "Axe",                 "AT: +15; ST: +2; AG: -1",                         "Топор",                   "АТ: +15; СЛ: +2; ЛВ: -1",                           one_line},
    {sheet_weapon,       27, "Lumberjack axe",      "AT: +15; ST: +1",                                 "Топор дровосека",         "АТ: +15; СЛ: +1",                                   one_line},
    {sheet_weapon,       28, "Strengthened axe",    "AT: +25; ST: +3; AG: -3",                         "Усиленный топор",         "АТ: +25; СЛ: +3; ЛВ: -3",                           one_line},
    {sheet_weapon,       29, "Fortified cudgel",    "AT: +15#Chance of stun (1lv)",                    "Укрепленная дубина",      "АТ: +15#Шанс оглушения (1lv)",                      two_line},
    {sheet_weapon2,      0,  "Simple rapier",       "AT: +20; AG: +4",                                 "Простая рапира",          "АТ: +20; ЛВ: +4",                                   one_line},
    {sheet_weapon2,      1,  "Pirate saber",        "AT: +30",                                         "Сабля пирата",            "АТ: +30",                                           one_line},
    {sheet_weapon2,      2,  "Rapier Musketeers",   "AT: +25; AG: +5",                                 "Рапира мушкетера",        "АТ: +25; ЛВ: +5",                                   one_line},
    {sheet_weapon2,      3,  "Bewitched saber",     "AT: +25#Poison damage (2lv)",                     "Зачарованная сабля",      "АТ: +25#Урон ядом (2lv)",                           two_line},
    {sheet_weapon2,      4,  "Dirk of the Samurai", "AT: +25; AG: +3#Double damage (2lv)",             "Кортик самурая",          "АТ: +25; ЛВ: +3#Двойной урон (2lv)",                two_line},
    {sheet_weapon2,      5,  "Brigand's dagger",    "AT: +25; ST: +2",                                 "Кинжал разбойника",       "АТ: +25; СЛ: +2",                                   one_line},
    {sheet_weapon2,      6,  "Warrior hammer",      "AT: +35; ST: +4; AG: -2#Chance of stun (2lv)",    "Молот война",             "АТ: +35; СЛ: +4; ЛВ: -2#Шанс оглушения (2lv)",      two_line},
    {sheet_weapon2,      7,  "Simple mace",         "AT: +25#Chance of stun (2lv)",                    "Простая булава",          "АТ: +25#Шанс оглушения (2lv)",                      two_line},
    {sheet_weapon2,      8,  "Improved mace",       "АТ: +30; ST: +2#Chance of stun (2lv)",            "Улучшенная  булава",      "АТ: +30; СЛ: +2#Шанс оглушения (2lv)",              two_line},
    {sheet_weapon2,      9,  "Witches wand",        "AT: +20; IN: +6#Cold damage (2lv)",               "Жезл ведьмы",             "АТ: +20; ИН: +6#Урон холодом (2lv)",                two_line},
    {sheet_weapon2,      10, "Small chain",         "AT: +25#Chance of stun (2lv)",                    "Малая цепь",              "АТ: +25#Шанс оглушения (2lv)",                      two_line},
    {sheet_weapon2,      11, "Witches wand",        "AT: +25; IN: +8#Cold damage (2lv)",               "Жезл ведьмы",             "АТ: +25; ИН: +8#Урон холодом (2lv)",                two_line},
    {sheet_weapon2,      12, "Barbarian chain",     "AT: +30; RS: +4#Chance of stun (2lv)",            "Цепь варвара",            "АТ: +30; СП: +4#Шанс оглушения (2lv)",              two_line},
    {sheet_weapon2,      13, "Paladin's chain",     "AT: +35; DR: +4#Chance of stun (2lv)",            "Цепь паладина",           "АТ: +35; ЗЩ: +4#Шанс оглушения (2lv)",              two_line},
    {sheet_weapon2,      14, "Wand of Red lizard",  "AT: +25; ST: +2; IN: +4#Fire damage (2lv)",       "Жезл красного ящера",     "АТ: +25; СЛ: +2; ИН: +4#Урон огнём (2lv)",          two_line},
    {sheet_weapon2,      15, "Whimsical sword",     "AT: +30; ST: +2; AG: +2",                         "Причудливый меч",         "АТ: +30; СЛ: +2; ЛВ: +2",                           one_line},
    {sheet_weapon2,      16, "Orc sword",           "AT: +35; ST: +3; AG: +1",                         "Меч орка",                "АТ: +35; СЛ: +3; ЛВ: +1",                           one_line},
    {sheet_weapon2,      17, "Sai",                 "AT: +20; AG: +4; DR: +3",                         "Саи",                     "АТ: +20; ЛВ: +4; ЗЩ: +3",                           one_line},
    {sheet_weapon2,      18, "Poisoned ripper",     "AT: +25; AG: +4#Poison damage (2lv)",             "Отравленный потрошитель", "АТ: +25; ЛВ: +4#Урон ядом (2lv)",                   two_line},
    {sheet_weapon2,      19, "Stylish knife",       "AT: +20; AG: +6",                                 "Стильный нож",            "АТ: +20; ЛВ: +6",                                   one_line},
    {sheet_weapon2,      20, "Massive hatchet",     "AT: +40; ST: +8; AG: -2",                         "Массивный тесак",         "АТ: +40; СЛ: +8; ЛВ: -2",                           one_line},
    {sheet_weapon2,      21, "Stylish hatchet",     "AT: +30; ST: +8; AG: -2#Additional damage (2lv)", "Стильный топор",          "АТ: +30; СЛ: +8; ЛВ: -2#Дополнительный урон (2lv)", two_line},
    {sheet_weapon2,      22, "Staff of fire",       "AT: +25; IN: +4#Fire damage (2lv)",               "Посох огня",              "АТ: +25; ИН: +4#Урон огнём (2lv)",                  two_line},
    {sheet_weapon2,      23, "Sword of hero",       "AT: +40; ST: +4; AG: +2",                         "Меч героя",               "АТ: +40; СЛ: +4; ЛВ: +2",                           one_line},
    {sheet_weapon2,      24, "Rogue sword",         "AT: +30; ST: +2; AG: +4",                         "Меч разбойника",          "АТ: +30; СЛ: +2; ЛВ: +4",                           one_line},
    {sheet_weapon_craft, 1,  "Boneblade",           "AT: +50; ST: +7#Chance to pull health",           "Костяной меч",            "АТ: +50; СЛ: +7#Шанс вытянуть здоровье",            two_line},
    {sheet_weapon_craft, 3,  "Lightning rod",       "AT: +50; IN: +7#Damage electricity",              "Жезл молний",             "АТ: +50; ИН: +7#Урон электричеством",               two_line},
    {sheet_weapon_craft, 5,  "Divine punisher",     "AT: +50; RS: +10#Against undead",                 "Божественный каратель",   "АТ: +50; СП: +10#Против нежети",                    two_line},
    {sheet_weapon_craft, 7,  "Axe greatness",       "AT: +50; DR: +7#Chance of stun",                  "Cекира величия",          "АТ: +50; ЗЩ: +7#Шанс оглушить",                     two_line},
};
// clang-format on

}  // namespace

// Unlike the two sheets before it, the crafted sheet has gaps in its ids: 1, 3, 5 and 7 take
// indexes 55 to 58, after 30 rows of `sheet_weapon` and 25 of `sheet_weapon2`. An id is therefore
// no offset into its block; "Divine punisher", id 5, is at index 57. Match the sheet and the id
// instead. Names are no key either, since "Witches wand" stands at ids 9 and 11 of `sheet_weapon2`
// with different stats. As the layout is stored and not worked out from the text, a row that gains
// or loses its '#' needs its layout changed too.
std::span<const CatalogueRow> weapon_rows() { return rows; }

}  // namespace catalogue
