// Armor: the tier-1 sheet spr_armor and the tier-2 sheet spr_armor2. Two
// tier-1 rows label resistance "RE"; two tier-2 English names begin with a
// Cyrillic letter.
#include "catalogue/item_catalogue.hpp"
#include "state/code_tables.hpp"

namespace catalogue {
namespace {

using namespace state;
using enum Layout;

// clang-format off
constexpr CatalogueRow rows[] = {
    // sheet, id, English name, English stat text, Russian name, Russian stat text, layout
    {sheet_armor,  0,  "Barbarian armor",              "AR: +15",                                               "Броня варвара",               "БР: +15",                                           one_line},
    {sheet_armor,  1,  "Azure shell",                  "AR: +25",                                               "Лазурный панцирь",            "БР: +25",                                           one_line},
    {sheet_armor,  2,  "Orc armor",                    "AR: +20; RS: +2",                                       "Доспех орка",                 "БР: +20; СП: +2",                                   one_line},
    {sheet_armor,  3,  "Emerald shell",                "AR: +20; DR: +1",                                       "Изумрудный панцирь",          "БР: +20; ЗЩ: +1",                                   one_line},
    {sheet_armor,  4,  "Resistance shirt",             "AR: +10; RS: +3",                                       "Рубашка сопротивления",       "БР: +10; СП: +3",                                   one_line},
    {sheet_armor,  5,  "Healer shirt",                 "AR: +10; EN: +2",                                       "Рубашка лекаря",              "БР: +10; ЭН: +2",                                   one_line},
    {sheet_armor,  6,  "Shirt wisdom",                 "AR: +10; IN: +2",                                       "Рубашка мудрости",            "БР: +10; ИН: +2",                                   one_line},
    {sheet_armor,  7,  "Shirt health",                 "AR: +10; EN: +3",                                       "Рубашка здоровья",            "БР: +10; ЭН: +3",                                   one_line},
    {sheet_armor,  8,  "Antidote shirt",               "AR: +10; RS: +2#Protection from poison (1lv)",          "Рубашка противоядия",         "БР: +10; СП: +2#Защита от яда (1lv)",               two_line},
    {sheet_armor,  9,  "Azure armor",                  "AR: +25; RS: +1; DR: +1",                               "Лазурные доспехи",            "БР: +25; СП: +1; ЗЩ: +1",                           one_line},
    {sheet_armor,  10, "Battle armor",                 "AR: +35; DR: +3",                                       "Боевые доспехи",              "БР: +35; ЗЩ: +3",                                   one_line},
    {sheet_armor,  11, "Wisdom armor",                 "AR: +20; DR: +1; IN: +2",                               "Доспехи мудрости",            "БР: +20; ЗЩ: +1; ИН: +2",                           one_line},
    {sheet_armor,  12, "Scout shirt",                  "AR: +10; AG: +3",                                       "Рубашка разведчика",          "БР: +10; ЛВ: +3",                                   one_line},
    {sheet_armor,  13, "Work shirt",                   "AR: +10; DR: +2",                                       "Рабочая рубашка",             "БР: +10; ЗЩ: +2",                                   one_line},
    {sheet_armor,  14, "Weak shirt",                   "AR: +10",                                               "Слабая рубашка",              "БР: +10",                                           one_line},
    {sheet_armor,  15, "Bonded shell",                 "AR: +25; DR: +2; RE: +1",                               "Скрепленный панцирь",         "БР: +25; ЗЩ: +2; СП: +1",                           one_line},
    {sheet_armor,  16, "Barbarian shirt",              "AR: +15; DR: +2",                                       "Рубашка варвара",             "БР: +15; ЗЩ: +2",                                   one_line},
    {sheet_armor,  17, "Barbarian scapular",           "AR: +10; AG: +2",                                       "Наплечник варвара",           "БР: +10; ЛВ: +2",                                   one_line},
    {sheet_armor,  18, "Azure shirt",                  "AR: +20; RS: +3",                                       "Лазурная рубашка",            "БР: +20; СП: +3",                                   one_line},
    {sheet_armor,  19, "Forged shirt",                 "AR: +15; DR: +2",                                       "Лазурная рубашка",            "БР: +15; ЗЩ: +2",                                   one_line},
    {sheet_armor,  20, "Shirt merchant",               "AR: +15#Goods cheaper (1lv)",                           "Рубашка купца",               "БР: +15#Товары дешевле (1lv)",                      two_line},
    {sheet_armor,  21, "Expensive shirt",              "AR: +10#Goods cheaper (1lv)",                           "Дорогая рубашка",             "БР: +10#Товары дешевле (1lv)",                      two_line},
    {sheet_armor,  22, "Shirt alchemist",              "AR: +10#Potions stronger (1lv)",                        "Рубашка алхимика",            "БР: +10#Зелья сильнее (1lv)",                       two_line},
    {sheet_armor,  23, "Fairy armor",                  "AR: +30; IN: +3",                                       "Сказочная броня",             "БР: +30; ИН: +3",                                   one_line},
    {sheet_armor,  24, "Apprentice shirt",             "AR: +10; IN: +1; AG: +1",                               "Рубашка ученика",             "БР: +10; ИН: +1; ЛВ: +1",                           one_line},
    {sheet_armor,  25, "Rogue shirt",                  "AR: +10; AG: +2",                                       "Рубашка бродяги",             "БР: +10; ЛВ: +2",                                   one_line},
    {sheet_armor,  26, "Shirt thief",                  "AR: +10; AG: +4",                                       "Рубашка вора",                "БР: +10; ЛВ: +4",                                   one_line},
    {sheet_armor,  27, "Archer shirt",                 "AR: +15; AG: +3",                                       "Рубашка лучника",             "БР: +15; ЛВ: +3",                                   one_line},
    {sheet_armor,  28, "Strengthened shell",           "AR: +30; DR: +2",                                       "Рубашка лучника",             "БР: +30; ЗЩ: +2",                                   one_line},
    {sheet_armor,  29, "Shirt spellcaster",            "AR: +15; IN: +2; RE: +2",                               "Рубашка заклинателя",         "БР: +15; ИН: +2; СП: +2",                           one_line},
    {sheet_armor2, 0,  "Emerald defender",             "AR: +40; RS: +3",                                       "Изумрудный защитник",         "БР: +40; СП: +3",                                   one_line},
    {sheet_armor2, 1,  "Strong azure shell",           "AR: +40; DR: +4",                                       "Крепкий лазурный панцирь",    "БР: +40; ЗЩ: +4",                                   one_line},
    {sheet_armor2, 2,  "Bloody shell",                 "AR: +35; EN: +3",                                       "Кровавая оболочка",           "БР: +35; ЭН: +3",                                   one_line},
    {sheet_armor2, 3,  "Combat shirt",                 "AR: +20; DR: +3; AG: +3",                               "Боевая рубашка",              "БР: +20; ЗЩ: +3; ЛВ: +3",                           one_line},
    {sheet_armor2, 4,  "Combat chain armor",           "AR: +35; DR: +4; AG: +2",                               "Боевая кольчуга",             "БР: +35; ЗЩ: +4; ЛВ: +2",                           one_line},
    {sheet_armor2, 5,  "Shirt senior healer",          "AR: +20; EN: +5",                                       "Рубашка старшего лекаря",     "БР: +20; ЭН: +5",                                   one_line},
    {sheet_armor2, 6,  "Strong combat shirt",          "AR: +25; DR: +4; AG: +4",                               "Крепкая боевая рубашка",      "БР: +25; ЗЩ: +4; ЛВ: +4",                           one_line},
    {sheet_armor2, 7,  "Сhain armor",                  "AR: +35; AG: +4",                                       "Кольчуга",                    "БР: +35; ЛВ: +4",                                   one_line},
    {sheet_armor2, 8,  "Heavy shell",                  "AR: +45; DR: +4#Protection from poison (2lv)",          "Тяжелый панцарь",             "БР: +45; ЗЩ: +4#Защита от яда (2lv)",               two_line},
    {sheet_armor2, 9,  "Battle vest",                  "AR: +25; RS: +4; DR: +3",                               "Боевой Нагрудник",            "БР: +25; СП: +4; ЗЩ: +3",                           one_line},
    {sheet_armor2, 10, "Heavy Battle vest",            "AR: +35; RS: +4; DR: +3",                               "Тжелый боевой Нагрудник",     "БР: +35; СП: +6; ЗЩ: +3",                           one_line},
    {sheet_armor2, 11, "Officer chain armor",          "AR: +40; AG: +5",                                       "Кольчуга офицера",            "БР: +40; ЛВ: +5",                                   one_line},
    {sheet_armor2, 12, "Heavy Scout shirt",            "AR: +20; AG: +3; DR: +3",                               "Крепкая рубашка разведчика",  "БР: +20; ЛВ: +3; ЗЩ: +3",                           one_line},
    {sheet_armor2, 13, "Small shoulderplates",         "AR: +25; RS: +5; DR: +2",                               "Малые наплечники",            "БР: +25; СП: +5; ЗЩ: +2",                           one_line},
    {sheet_armor2, 14, "Strong warrior shirt",         "AR: +30; DR: +2; AG: +5",                               "Крепкая рубашка война",       "БР: +30; ЗЩ: +2; ЛВ: +5",                           one_line},
    {sheet_armor2, 15, "Scout officer shirt",          "AR: +25; IN: +2; AG: +6#Protection from poison (2lv)",  "Рубашка офицера разведчика",  "БР: +25; ИН: +2; ЛВ: +6#Защита от яда (2lv)",       two_line},
    {sheet_armor2, 16, "Shoulderplates of warrior",    "AR: +30; ST: +5; DR: +2",                               "Наплечники война",            "БР: +30; СЛ: +5; ЗЩ: +2",                           one_line},
    {sheet_armor2, 17, "Heavy battle shell",           "AR: +45; DR: +8; AG: -2",                               "Тяжелый боевой панцерь",      "БР: +45; ЗЩ: +8; ЛВ: -2",                           one_line},
    {sheet_armor2, 18, "Сhain armor assassin",         "AR: +30; ST: +3; AG: +6#Protection from fire (2lv)",    "Кольчуга убийцы",             "БР: +30; СЛ: +3; ЛВ: +6#Защита от огня (2lv)",      two_line},
    {sheet_armor2, 19, "Armor merchant",               "AR: +30#Goods cheaper (2lv)",                           "Броня купца",                 "БР: +30#Товары дешевле (2lv)",                      two_line},
    {sheet_armor2, 20, "Light armor",                  "AR: +40; DR: +4#Protection from physical damage (2lv)", "Легкие латы",                 "БР: +40; ЗЩ: +4#Защита от физического урона (2lv)", two_line},
    {sheet_armor2, 21, "Elite chain armor",            "AR: +35; EN: +3; DR: +4",                               "Элитная кольчуга",            "БР: +35; ЭН: +3; ЗЩ: +4",                           one_line},
    {sheet_armor2, 22, "Light magic Vest",             "AR: +20; IN: +6",                                       "Лёгкий магический нагрудник", "БР: +20; ИН: +6",                                   one_line},
    {sheet_armor2, 23, "Cloak of Sorcerer apprentice", "AR: +20; IN: +4; RS: +4",                               "Плащ ученика Чародея",        "БР: +20; ИН: +4; СП: +4",                           one_line},
    {sheet_armor2, 24, "Cloak of the Sorcerer",        "AR: +20; IN: +8#Fire damage (2lv)",                     "Плащ Чародея",                "БР: +20; ИН: +8#Урон огнём (2lv)",                  two_line},
};
// clang-format on

}  // namespace

// Returns a non-owning view of static rows, valid for the whole program. An id alone is ambiguous,
// as both sheets count from 0: 30 rows of sheet_armor are followed by 25 of sheet_armor2, so
// sheet_armor2 id 8 sits at index 38 of 55. In this table each stat text with a '#' is marked
// two_line and each without one is one_line, even with three bonuses joined by "; ", so adding an
// effect after a '#' means changing the layout too. Bonuses are plain text here, written
// separately for each language, so a new value has to be entered in both stat columns.
std::span<const CatalogueRow> armor_rows() { return rows; }

}  // namespace catalogue
