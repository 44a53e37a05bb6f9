// Amulets: the tier-1 sheet spr_ojerel and the tier-2 sheet spr_ojerel2.
// "Emerald mirror" keeps the one-line places although its text breaks.
#include "catalogue/item_catalogue.hpp"
#include "state/code_tables.hpp"

namespace catalogue {
namespace {

using namespace state;
using enum Layout;

// clang-format off
constexpr CatalogueRow rows[] = {
    // sheet, id, English name, English stat text, Russian name, Russian stat text, layout
    {sheet_ojerel,  0,  "Steel coin",          "DR: +1",                                      "Стальная монета",          "ЗЩ: +1",                                        one_line},
    {sheet_ojerel,  1,  "Golden amulet",       "ST: +1",                                      "Золотой амулет",           "CЛ: +1",                                        one_line},
    {sheet_ojerel,  2,  "Azure star",          "AG: +1",                                      "Лазурная звезда",          "ЛВ: +1",                                        one_line},
    {sheet_ojerel,  3,  "Silver spike",        "AG: +2",                                      "Серебряный щип",           "ЛВ: +2",                                        one_line},
    {sheet_ojerel,  4,  "Golden comet",        "IN: +1#Larger radius lighting (1lv)",         "Золотая комета",           "ИН: +1#Больший радиус освещения (1lv)",         two_line},
    {sheet_ojerel,  5,  "Silver sun",          "AG: +2; RS: +1",                              "Серебряное солнце",        "ЛВ: +2; СП: +1",                                one_line},
    {sheet_ojerel,  6,  "Golden sun",          "IN: +2; RS: +1#Larger radius lighting (1lv)", "Золотое солнце",           "ИН: +2; СП: +1#Больший радиус освещения (1lv)", two_line},
    {sheet_ojerel,  7,  "Sharp cube",          "ST: +2#Additional damage (1lv)",              "Острый куб",               "CЛ: +2#Дополнительный урон (1lv)",              two_line},
    {sheet_ojerel,  8,  "Krisla amulet",       "DR: +3",                                      "Амулет Крисла",            "ЗЩ: +3",                                        one_line},
    {sheet_ojerel,  9,  "Golden flash",        "AG: +2#Protection from cold (1lv)",           "Золотая вспышка",          "ЛВ: +2#Защита от холода (1lv)",                 two_line},
    {sheet_ojerel,  10, "Blank pendant",       "DR: +2; AG: +1",                              "Пустой кулон",             "ЗЩ: +2; ЛВ: +1",                                one_line},
    {sheet_ojerel,  11, "Blank coin",          "EN: +1; DR: +1",                              "Пустая монета",            "ЭН: +1; ЗЩ: +1",                                one_line},
    {sheet_ojerel,  12, "Silver emerald",      "Protection from water (1lv)",                 "Серебряный изумруд",       "Защита от воды (1lv)",                          one_line},
    {sheet_ojerel,  13, "Golden drop",         "Fire protection (1lv)",                       "Золотая капля",            "Защита от огня (1lv)",                          one_line},
    {sheet_ojerel,  14, "Heavenly emerald",    "IN: +2; DR: +1",                              "Небесный изумруд",         "ИН: +2; ЗЩ: +1",                                one_line},
    {sheet_ojerel,  15, "Vampire amulet",      "ST: +1#Chance to pull health (1lv)",          "Амулет вампира",           "CЛ: +1#Шанс вытянуть здоровье (1lv)",           two_line},
    {sheet_ojerel,  16, "Silver bloods",       "DR: +1; EN: +3",                              "Серебряная кровь",         "ЗЩ: +1; ЭН: +3",                                one_line},
    {sheet_ojerel,  17, "Celestial Eye",       "IN: +2",                                      "Небесное око",             "ИН: +2",                                        one_line},
    {sheet_ojerel,  18, "Silver tear",         "IN: +1; AG: +3",                              "Серебряная слеза",         "ИН: +1; ЛВ: +3",                                one_line},
    {sheet_ojerel,  19, "Evil skull",          "DR: +2#Protection from undead (1lv)",         "Череп зла",                "ЗЩ: +2#Защита от нежетие (1lv)",                two_line},
    {sheet_ojerel2, 0,  "Veteran steel medal", "DR: +4",                                      "Стальная медаль ветерана", "ЗЩ: +4",                                        one_line},
    {sheet_ojerel2, 1,  "Veteran medal",       "ST: +4",                                      "Медаль ветерана",          "CЛ: +4",                                        one_line},
    {sheet_ojerel2, 2,  "Gold Medal",          "AG: +4",                                      "Золотая медаль",           "ЛВ: +4",                                        one_line},
    {sheet_ojerel2, 3,  "Steel snowflake",     "IN: +4#Cold damage (2lv)",                    "Стальная снежинка",        "ИН: +4#Урон холодом (2lv)",                     two_line},
    {sheet_ojerel2, 4,  "Resistance cross",    "RS: +4#Protection from poison (2lv)",         "Крест сопротивления",      "СП: +4#Защита от яда (2lv)",                    two_line},
    {sheet_ojerel2, 5,  "Emerald courage",     "AG: +4; ST: +2",                              "Изумруд отваги",           "ЛВ: +4; СЛ: +2",                                one_line},
    {sheet_ojerel2, 6,  "Brilliant courage",   "AG: +2; ST: +4",                              "Бриллиант отваги",         "ЛВ: +2; СЛ: +4",                                one_line},
    {sheet_ojerel2, 7,  "White sun",           "DR: +4#Protection from cold (2lv)",           "Белое солнце",             "ЗЩ: +4#Защита от холода (2lv)",                 two_line},
    {sheet_ojerel2, 8,  "Fire cross",          "DR: +4#Protection from fire (2lv)",           "Крест огня",               "ЗЩ: +4#Защита от огня (2lv)",                   two_line},
    {sheet_ojerel2, 9,  "Mirkfallon",          "IN: +5#Protection from water (2lv)",          "Мутное озеро",             "ИН: +5#Защита от воды (2lv)",                   two_line},
    {sheet_ojerel2, 10, "Gold sapphire",       "DR: +4; EN: +3",                              "Золотой сапфир",           "ЗЩ: +4; ЭН: +3",                                one_line},
    {sheet_ojerel2, 11, "Small sun",           "DR: +6#Larger radius lighting (2lv)",         "Малое солнце",             "ЗЩ: +6#Больший радиус освещения (2lv)",         two_line},
    {sheet_ojerel2, 12, "Emerald mirror",      "DR: +2#Protection from undead (2lv)",         "Изумрудное зеркало",       "ЗЩ: +2#Защита от нежити (2lv)",                 one_line},
    {sheet_ojerel2, 13, "Fire opal",           "EN: +5#Protection from fire (2lv)",           "Огненный опал",            "ЭН: +5#Защита от огня (2lv)",                   two_line},
    {sheet_ojerel2, 14, "Golden eye",          "IN: +6; DR: +3",                              "Золотое око",              "ИН: +6; ЗЩ: +3",                                one_line},
    {sheet_ojerel2, 15, "Shining skull",       "ST: +6#Сhance to pull health (2lv)",          "Сияющий череп",            "CЛ: +6#Шанс вытянуть здоровье (2lv)",           two_line},
};
// clang-format on

}  // namespace

// Hands out a view of the constant table, with no copy; the rows have static storage, so the span
// stays valid for the whole program. Ids start again at 0 on the second sheet, so a row is
// identified by sheet and id together: ids 0 to 19 of sheet_ojerel come first, then 0 to 15 of
// sheet_ojerel2, which puts sheet_ojerel2 id 5 at index 25 of 36. Fields are filled by position,
// so a new row must keep the column order. The layout is stated per row and not worked out from
// the '#' that breaks a text.
std::span<const CatalogueRow> amulet_rows() { return rows; }

}  // namespace catalogue
