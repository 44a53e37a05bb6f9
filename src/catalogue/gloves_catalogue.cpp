// Gloves: the tier-1 sheet spr_perchat and the tier-2 sheet spr_perchat2. Their
// wordings are their own ("Frost damage", "Защита от оглушения"), not
// the other equipment's.
#include "catalogue/item_catalogue.hpp"
#include "state/code_tables.hpp"

namespace catalogue {
namespace {

using namespace state;
using enum Layout;

// clang-format off
constexpr CatalogueRow rows[] = {
    // sheet, id, English name, English stat text, Russian name, Russian stat text, layout
    {sheet_perchat,  0,  "Leather glove",          "AR: +5",                                                "Кожаная перчатка",             "БР: +5",                                            one_line},
    {sheet_perchat,  1,  "Bloody glove",           "AR: +5; EN: +1",                                        "Кровавая перчатка",            "БР: +5; ЭН: +1",                                    one_line},
    {sheet_perchat,  2,  "Azure glove",            "AR: +5; RS: +1",                                        "Лазурная перчатка",            "БР: +5; СП: +1",                                    one_line},
    {sheet_perchat,  3,  "Strengthened glove",     "AR: +10; ST: +1",                                       "Усиленная перчатка",           "БР: +10; СЛ: +1",                                   one_line},
    {sheet_perchat,  4,  "Glove ash",              "AR: +10#Protection from fire (1lv)",                    "Перчатка пепла",               "БР: +10#Защита от огня (1lv)",                      two_line},
    {sheet_perchat,  5,  "Poison glove",           "AR: +10; AG: +1#Poison damage (1lv)",                   "Ядовитая хватка",              "БР: +10; ЛВ: +1#Урон ядом (1lv)",                   two_line},
    {sheet_perchat,  6,  "Frosty touch",           "AR: +10; IN: +1#Frost damage (1lv)",                    "Морозное касание",             "БР: +10; ИН: +1#Урон холодом (1lv)",                two_line},
    {sheet_perchat,  7,  "Thief glove",            "AR: +10; AG: +2",                                       "Перчатка вора",                "БР: +10; ЛВ: +2",                                   one_line},
    {sheet_perchat,  8,  "Emerald glove",          "AR: +10; RS: +1; DR: +1",                               "Изумрудная перчатка",          "БР: +10; СП: +1; ЗЩ: +1",                           one_line},
    {sheet_perchat,  9,  "Rider glove",            "AR: +10; RS: +1; AG: +2",                               "Перчатка всадника",            "БР: +10; СП: +1; ЛВ: +2",                           one_line},
    {sheet_perchat,  10, "Dark grip",              "AR: +10; EN: +2; DR: +2",                               "Тёмная хватка",                "БР: +10; ЭН: +2; ЗЩ: +2",                           one_line},
    {sheet_perchat,  11, "Battle glove",           "AR: +15; DR: +2",                                       "Боевая перчатка",              "БР: +15; ЗЩ: +2",                                   one_line},
    {sheet_perchat,  12, "Warrior glove",          "AR: +15; DR: +3",                                       "Перчатка воина",               "БР: +15; ЗЩ: +3",                                   one_line},
    {sheet_perchat,  13, "Knight glove",           "AR: +15; DR: +3#Protection from Stun (1lv)",            "Перчатка рыцаря",              "БР: +15; ЗЩ: +3#Защита от оглушения (1lv)",         two_line},
    {sheet_perchat,  14, "Apprentice glove",       "AR: +10; RS: +1; IN: +2",                               "Перчатка ученика",             "БР: +10; СП: +1; ИН: +2",                           one_line},
    {sheet_perchat,  15, "Shadows glove",          "AR: +10; EN: +2#Protection from undead (1lv)",          "Перчатка теней",               "БР: +10; ЭН: +2#Защита от нежити (1lv)",            two_line},
    {sheet_perchat,  16, "Poison bracers",         "AR: +10; RS: +1#Protection from poison (1lv)",          "Наручи яда",                   "БР: +10; СП: +1#Защита от яда (1lv)",               two_line},
    {sheet_perchat,  17, "Thief bracers",          "AR: +10; AG: +1",                                       "Наручи вора",                  "БР: +10; ЛВ: +1",                                   one_line},
    {sheet_perchat,  18, "Ice bracers",            "AR: +10; IN: +2#Protection from cold (1lv)",            "Наручи льда",                  "БР: +10; ИН: +2#Защита от холода (1lv)",            two_line},
    {sheet_perchat,  19, "Elf glove",              "AR: +15; ST: +1; AG: +3",                               "Перчатка эльфа",               "БР: +15; СЛ: +1; ЛВ: +3",                           one_line},
    {sheet_perchat2, 0,  "Glove forest hunter",    "AR: +20; AG: +4",                                       "Перчатка лесного охотника",    "БР: +20; ЛВ: +4",                                   one_line},
    {sheet_perchat2, 1,  "Expensive glove",        "AR: +20; EN: +3",                                       "Дорогая перчатка",             "БР: +20; ЭН: +3",                                   one_line},
    {sheet_perchat2, 2,  "Glove rich hunter",      "AR: +20; AG: +3; RS: +2",                               "Перчатка богатого охотника",   "БР: +20; ЛВ: +3; СП: +2",                           one_line},
    {sheet_perchat2, 3,  "Glove of fiery power",   "AR: +15; ST: +2#Fire damage (2lv)",                     "Перчатка огненой власти",      "БР: +15; СЛ: +2#Урон огнём (2lv)",                  two_line},
    {sheet_perchat2, 4,  "Glove of red metal",     "AR: +15; AG: +2#Protection from fire (2lv)",            "Перчатка из красного металла", "БР: +15; ЛВ: +2#Защита от огня (2lv)",              two_line},
    {sheet_perchat2, 5,  "Glove red snake",        "AR: +15; EN: +3#Poison damage (2lv)",                   "Перчатка красного змея",       "БР: +15; ЭН: +3#Урон ядом (2lv)",                   two_line},
    {sheet_perchat2, 6,  "Glove guard",            "AR: +25; DR: +3#Protection from physical damage (2lv)", "Перчатка стражника",           "БР: +25; ЗЩ: +3#Защита от физического урона (2lv)", two_line},
    {sheet_perchat2, 7,  "Golden guard",           "AR: +25; DR: +5",                                       "Золотой гвардеец",             "БР: +25; ЗЩ: +5",                                   one_line},
    {sheet_perchat2, 8,  "Guards glove",           "AR: +25",                                               "Гвардейская перчатка",         "БР: +25",                                           one_line},
    {sheet_perchat2, 9,  "White ghost",            "AR: +25; EN: +2; DR: +4",                               "Белый призрак",                "БР: +25; ЭН: +2; ЗЩ: +4",                           one_line},
    {sheet_perchat2, 10, "Rich guardsman",         "AR: +20; IN: +3; DR: +2",                               "Богатый гвардеец",             "БР: +20; ИН: +3; ЗЩ: +2",                           one_line},
    {sheet_perchat2, 11, "Strong cheapest glove",  "AR: +25; DR: +3; ST: +3",                               "Крепкая дешевая перчатка",     "БР: +25; ЗЩ: +3; СЛ: +3",                           one_line},
    {sheet_perchat2, 12, "Strong expensive glove", "AR: +25; DR: +5; ST: +3",                               "Крепкая дорогая перчатка",     "БР: +25; ЗЩ: +5; СЛ: +3",                           one_line},
    {sheet_perchat2, 13, "Elite Guards Glove",     "AR: +30; DR: +5; IN: +3#Protection from Stun (2lv)",    "Элитная гвардейская перчатка", "БР: +30; ЗЩ: +5; ИН: +3#Защита от оглушения (2lv)", two_line},
    {sheet_perchat2, 14, "Strong glove squire",    "AR: +25; RS: +4; DR: +3",                               "Крепкая перчатка оруженосца",  "БР: +25; СП: +4; ЗЩ: +3",                           one_line},
    {sheet_perchat2, 15, "Elite scout glove",      "AR: +25; RS: +3; AG: +4",                               "Элитная перчатка скаута",      "БР: +25; СП: +3; ЛВ: +4",                           one_line},
};
// clang-format on

}  // namespace

// Hands out a view of the table, not a copy. The array is constexpr at namespace scope, so the
// view stays valid for the whole run, and its length comes from the array, so an added row needs
// no count changed. Ids restart at 0 on the second sheet: id 3 is "Strengthened glove" on
// sheet_perchat but "Glove of fiery power" on sheet_perchat2, which sits at index 23. A row must
// therefore be found by sheet and id together, never by position. Both languages share one layout
// value, so a two_line row carries its '#' in the English and the Russian stat text alike.
std::span<const CatalogueRow> gloves_rows() { return rows; }

}  // namespace catalogue
