// Helmets: the tier-1 sheet spr_shlem and the tier-2 sheet spr_shlem2.
#include "catalogue/item_catalogue.hpp"
#include "state/code_tables.hpp"

namespace catalogue {
namespace {

using namespace state;
using enum Layout;

// clang-format off
constexpr CatalogueRow rows[] = {
    // sheet, id, English name, English stat text, Russian name, Russian stat text, layout
    {sheet_shlem,  0,  "Wooden hat",                 "AR: +10",                                      "Деревянная Шляпа",            "БР: +10",                                  one_line},
    {sheet_shlem,  1,  "Azure helm",                 "AR: +15; DR: +1",                              "Лазурный шлем",               "БР: +15; ЗЩ: +1",                          one_line},
    {sheet_shlem,  2,  "Wooden helm",                "AR: +15; RS: +1",                              "Деревянная Шляпа",            "БР: +15; СП: +1",                          one_line},
    {sheet_shlem,  3,  "The horned toad",            "AR: +15; RS: +2",                              "Рогатая жаба",                "БР: +15; СП: +2",                          one_line},
    {sheet_shlem,  4,  "Azure stork",                "AR: +15; DR: +2; AG: +1",                      "Лазурный аист",               "БР: +15; ЗЩ: +2; ЛВ: +1",                  one_line},
    {sheet_shlem,  5,  "Emerald helm",               "AR: +15; RS: +1; IN: +1",                      "Изумрудный шлем",             "БР: +15; СП: +1; ИН: +1",                  one_line},
    {sheet_shlem,  6,  "Litsius helm",               "AR: +20; DR: +3",                              "Шлем Лициуса",                "БР: +20; ЗЩ: +3",                          one_line},
    {sheet_shlem,  7,  "Small legionnaire",          "AR: +15; RS: +2; DR: +1",                      "Малый легионер",              "БР: +15; СП: +2; ЗЩ: +1",                  one_line},
    {sheet_shlem,  8,  "Dariyts hat",                "AR: +10; RS: +1; DR: +2",                      "Дарийская шляпа",             "БР: +10; СП: +1; ЗЩ: +2",                  one_line},
    {sheet_shlem,  9,  "Archer hat",                 "AR: +15; AG: +1; DR: +1",                      "Шляпа лучника",               "БР: +15; ЛВ: +1; ЗЩ: +1",                  one_line},
    {sheet_shlem,  10, "Steel corer",                "AR: +20; DR: +4",                              "Стальное ядро",               "БР: +20; ЗЩ: +4",                          one_line},
    {sheet_shlem,  11, "Stylish bowler hat",         "AR: +15; IN: +2",                              "Стильный котелок",            "БР: +15; ИН: +2",                          one_line},
    {sheet_shlem,  12, "Steel bowler hat",           "AR: +15; DR: +2#Protection from Stun (1lv)",   "Стальной котелок",            "БР: +15; ЗЩ: +2#Защита от оглушеня (1lv)", two_line},
    {sheet_shlem,  13, "Helm Radaelya",              "AR: +25; DR: +3#Protection from undead (1lv)", "Шлем Радаэля",                "БР: +25; ЗЩ: +3#Защита от нежити (1lv)",   two_line},
    {sheet_shlem,  14, "Small crown",                "AR: +10; RS: +2; IN: +2",                      "Малая корона",                "БР: +10; СП: +2; ИН: +2",                  one_line},
    {sheet_shlem,  15, "Silver helm",                "AR: +20; DR: +2#Protection from undead (1lv)", "Серебряный шлем",             "БР: +20; ЗЩ: +2#Защита от нежити (1lv)",   two_line},
    {sheet_shlem,  16, "Steel helm",                 "AR: +20; DR: +3",                              "Стальной шлем",               "БР: +20; ЗЩ: +3",                          one_line},
    {sheet_shlem,  17, "Angel helm",                 "AR: +25; RS: +1; IN: +3",                      "Шлем ангела",                 "БР: +25; СП: +1; ИН: +3",                  one_line},
    {sheet_shlem,  18, "Horned helm",                "AR: +20; ST: +2; DR: +2",                      "Рогатый шлем",                "БР: +20; CЛ: +2; ЗЩ: +2",                  one_line},
    {sheet_shlem,  19, "Horned hat",                 "AR: +15; ST: +1; DR: +1",                      "Рогатая шляпа",               "БР: +15; CЛ: +1; ЗЩ: +1",                  one_line},
    {sheet_shlem,  20, "Bronze face",                "AR: +20; EN: +1; DR: +2",                      "Бронзовое лицо",              "БР: +20; ЭН: +1; ЗЩ: +2",                  one_line},
    {sheet_shlem,  21, "Ksanktum helm",              "AR: +20; RS: +3; IN: +1",                      "Шлем Ксанктума",              "БР: +20; СП: +3; ИН: +1",                  one_line},
    {sheet_shlem,  22, "Azure face",                 "AR: +15; EN: +2; DR: +3",                      "Лазурное лицо",               "БР: +15; ЭН: +2; ЗЩ: +3",                  one_line},
    {sheet_shlem,  23, "Wooden crown",               "AR: +15; EN: +2; DR: +1",                      "Деревянная корона",           "БР: +15; ЭН: +2; ЗЩ: +1",                  one_line},
    {sheet_shlem,  24, "Antidote helm",              "AR: +15; DR: +2#Protection from poison (1lv)", "Шлем протиавоядия",           "БР: +15; ЗЩ: +2#Защита от яда (1lv)",      two_line},
    {sheet_shlem,  25, "Bronze defender",            "AR: +25; EN: +1; DR: +4",                      "Бронзовый защитник",          "БР: +25; ЭН: +1; ЗЩ: +4",                  one_line},
    {sheet_shlem,  26, "Bronze samurai",             "AR: +15; AG: +2; DR: +1",                      "Бронзовый самурай",           "БР: +15; ЛВ: +2; ЗЩ: +1",                  one_line},
    {sheet_shlem,  27, "Horned rate",                "AR: +15; AG: +1; ST: +2",                      "Рагатая скорость",            "БР: +15; ЛВ: +1; CЛ: +2",                  one_line},
    {sheet_shlem,  28, "Silver samurai",             "AR: +20; AG: +4",                              "Серебряный самурай",          "БР: +20; ЛВ: +4",                          one_line},
    {sheet_shlem,  29, "Barbadosi Helm",             "AR: +20; AG: +2#Protection from poison (1lv)", "Шлем Барбадоса",              "БР: +20; ЛВ: +2#Защита от яда (1lv)",      two_line},
    {sheet_shlem2, 0,  "Helm eastern infantryman",   "AR: +25; DR: +2; AG: +3",                      "Шлем восточного пехотинца",   "БР: +25; ЗЩ: +2; ЛВ: +3",                  one_line},
    {sheet_shlem2, 1,  "Viking helm",                "AR: +25; DR: +2; ST: +3",                      "Шлем викинга",                "БР: +25; ЗЩ: +2; СЛ: +3",                  one_line},
    {sheet_shlem2, 2,  "Bronze crown",               "AR: +20; RS: +2; IN: +2",                      "Бронзовая корона",            "БР: +20; СП: +2; ИН: +2",                  one_line},
    {sheet_shlem2, 3,  "Golden mask",                "AR: +25; RS: +2; IN: +4",                      "Золотая маска",               "БР: +25; СП: +2; ИН: +4",                  one_line},
    {sheet_shlem2, 4,  "Samurai helmet",             "AR: +30; DR: +2; AG: +4",                      "Шлем самурая",                "БР: +30; ЗЩ: +2; ЛВ: +4",                  one_line},
    {sheet_shlem2, 5,  "Light samurai helmet",       "AR: +25; AG: +5",                              "Лёгкий шлем самурая",         "БР: +25; ЛВ: +5",                          one_line},
    {sheet_shlem2, 6,  "Helmet of hangman",          "AR: +35; DR: +4; ST: +3",                      "Шлем палача",                 "БР: +35; ЗЩ: +4; СЛ: +3",                  one_line},
    {sheet_shlem2, 7,  "The Sorcerer's mask",        "AR: +30; RS: +4; IN: +5",                      "Маска Чародея",               "БР: +30; СП: +4; ИН: +5",                  one_line},
    {sheet_shlem2, 8,  "The druid's helm",           "AR: +30; RS: +6; IN: +2",                      "Шлем друида",                 "БР: +30; СП: +6; ИН: +2",                  one_line},
    {sheet_shlem2, 9,  "light bowler",               "AR: +30; ST: +3#Protection from Stun (2lv)",   "Лёгкий котелок",              "БР: +30; СЛ: +3#Защита от оглушеня (2lv)", two_line},
    {sheet_shlem2, 10, "Golden helm of infantryman", "AR: +40; DR: +6",                              "Шлем золотого пехотинца",     "БР: +40; ЗЩ: +6",                          one_line},
    {sheet_shlem2, 11, "Wooden bowler",              "AR: +25; IN: +4",                              "Деревянный котелок",          "БР: +25; ИН: +4",                          one_line},
    {sheet_shlem2, 12, "Improved azure helmet",      "AR: +30; DR: +4#Protection from poison (2lv)", "Улучшенный лазурный шлем",    "БР: +30; ЗЩ: +4#Защита от яда (2lv)",      two_line},
    {sheet_shlem2, 13, "Improved golden helmet",     "AR: +30; DR: +4#Protection from undead (2lv)", "Улучшенный золотой шлем",     "БР: +30; ЗЩ: +4#Защита от нежити (2lv)",   two_line},
    {sheet_shlem2, 14, "Hangman's mask",             "AR: +30; DR: +4; ST: +4",                      "Маска висельника",            "БР: +30; ЗЩ: +4; СЛ: +4",                  one_line},
    {sheet_shlem2, 15, "Barbarian gold helm",        "AR: +40; ST: +6#Protection from undead (2lv)", "Золотой шлем варвара",        "БР: +40; СЛ: +6#Защита от нежити (2lv)",   two_line},
    {sheet_shlem2, 16, "Roman helm of minion",       "AR: +25; DR: +5; ST: +2",                      "Шлем римского прислужника",   "БР: +25; ЗЩ: +5; СЛ: +2",                  one_line},
    {sheet_shlem2, 17, "Heavy ninja helm",           "AR: +35; AG: +6; ST: +4",                      "Тяжелый шлем ниндзя",         "БР: +35; ЛВ: +6; СЛ: +4",                  one_line},
    {sheet_shlem2, 18, "Helm of honorable samurai",  "AR: +35; AG: +8; ST: +2",                      "Шлем почётного самурая",      "БР: +35; ЛВ: +8; СЛ: +2",                  one_line},
    {sheet_shlem2, 19, "Fire bowler",                "AR: +25; DR: +3#Protection from fire (2lv)",   "Огненный котелок",            "БР: +25; ЗЩ: +3#Защита от огня (2lv)",     two_line},
    {sheet_shlem2, 20, "Small paladin helmet",       "AR: +40; DR: +6#Protection from undead (2lv)", "Малый шлем паладина",         "БР: +40; ЗЩ: +6#Защита от нежити (2lv)",   two_line},
    {sheet_shlem2, 21, "Defender of forest people",  "AR: +30; RS: +3; IN: +3",                      "Защитник лесного народа",     "БР: +30; СП: +3; ИН: +3",                  one_line},
    {sheet_shlem2, 22, "Gold hat of resistance",     "AR: +25; EN: +2; RS: +8",                      "Золотая шапка сопротивления", "БР: +25; ЭН: +2; СП: +8",                  one_line},
    {sheet_shlem2, 23, "Bronze crown of riches",     "AR: +20; IN: +4#Goods cheaper (2lv)",          "Бронзовая корона богатств",   "БР: +20; ИН: +4#Товары дешевле (2lv)",     two_line},
    {sheet_shlem2, 24, "Hat of forest mag",          "AR: +20; RS: +2; IN: +8",                      "Шапка лесного мага",          "БР: +20; СП: +2; ИН: +8",                  one_line},
};
// clang-format on

}  // namespace

// The table holds ids 0 to 29 for sheet_shlem, then 0 to 24 for sheet_shlem2, so index and id
// agree only in the first block: sheet_shlem2 id 12, "Improved azure helmet", is at index 42. An
// id valid on one sheet may be absent from the other; id 27 exists on sheet_shlem alone, and
// item_text finds nothing for it on sheet_shlem2. Keep each pair of sheet and id unique, because
// that search stops at the first match and a later duplicate would never be shown. The array has
// internal linkage, which lets the glove table use the same name, so this accessor is the way in
// from other files.
std::span<const CatalogueRow> helmet_rows() { return rows; }

}  // namespace catalogue
