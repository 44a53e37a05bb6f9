// Rings: the tier-1 sheet spr_ring and the tier-2 sheet spr_ring2.
#include "catalogue/item_catalogue.hpp"
#include "state/code_tables.hpp"

namespace catalogue {
namespace {

using namespace state;
using enum Layout;

// clang-format off
constexpr CatalogueRow rows[] = {
    // sheet, id, English name, English stat text, Russian name, Russian stat text, layout
    {sheet_ring,  0,  "Emerald ring",      "ST: +1",                                      "Изумрудное кольцо",    "CЛ: +1",                                one_line},
    {sheet_ring,  1,  "Azure ring",        "IN: +1",                                      "Лазурное кольцо",      "ИН: +1",                                one_line},
    {sheet_ring,  2,  "Ruby ring",         "EN: +1",                                      "Рубиновое кольцо",     "ЭН: +1",                                one_line},
    {sheet_ring,  3,  "Bronze ring",       "AG: +1",                                      "Бронзовое кольцо",     "ЛВ: +1",                                one_line},
    {sheet_ring,  4,  "Azure pearl",       "IN: +2",                                      "Лазурная жемчужина",   "ИН: +2",                                one_line},
    {sheet_ring,  5,  "Emerald pearl",     "ST: +2",                                      "Изумрудная жемчужина", "CЛ: +2",                                one_line},
    {sheet_ring,  6,  "Gold tears",        "IN: +1; RS: +1",                              "Золотые слёзы",        "ИН: +1; СП: +1",                        one_line},
    {sheet_ring,  7,  "Emerald tears",     "ST: +1; RS: +1",                              "Изумрудные слёзы",     "CЛ: +1; СП: +1",                        one_line},
    {sheet_ring,  8,  "Silver flame",      "ST: +1#Protection from undead (1lv)",         "Серебряное пламя",     "CЛ: +1#Защита от нежити (1lv)",         two_line},
    {sheet_ring,  9,  "Cold sky",          "Protection from cold (1lv)",                  "Холодное небо",        "Защита от холода (1lv)",                one_line},
    {sheet_ring,  10, "Wedding ring",      "RS: +1",                                      "Свадебное кольцо",     "СП: +1",                                one_line},
    {sheet_ring,  11, "Silver sparks",     "Protection from undead (1lv)",                "Серебряные искры",     "Защита от нежити (1lv)",                one_line},
    {sheet_ring,  12, "Healer ring",       "EN: +5",                                      "Кольцо лекаря",        "ЭН: +5",                                one_line},
    {sheet_ring,  13, "Heavenly drop",     "IN: +3",                                      "Небесная капля",       "ИН: +3",                                one_line},
    {sheet_ring,  14, "Malakuat heart",    "ST: +1; EN: +1#Protection from fire (1lv)",   "Сердце Малакуата",     "CЛ: +1; ЭН: +1#Защита от огня (1lv)",   two_line},
    {sheet_ring,  15, "Malakuat blood",    "ST: +1; EN: +1",                              "Кровь Малакуата",      "CЛ: +1; ЭН: +1",                        one_line},
    {sheet_ring,  16, "Poisonous drop",    "RS: +2#Poison damage (1lv)",                  "Ядовитая капля",       "СП: +2#Урон ядом (1lv)",                two_line},
    {sheet_ring,  17, "Cyclops ring",      "ST: +3; AG: +1",                              "Кольцо циклопа",       "CЛ: +3; ЛВ: +1",                        one_line},
    {sheet_ring,  18, "Vampire ring",      "Chance to pull health (1lv)",                 "Кольцо вампира",       "Шанс вытянуть здоровье (1lv)",          one_line},
    {sheet_ring,  19, "Ring of blood",     "EN: +2#Regeneration health (1lv)",            "Кольцо крови",         "ЭН: +2#Регенерация здоровья (1lv)",     two_line},
    {sheet_ring2, 0,  "Poison skull",      "AG: +3#Poison damage (2lv)",                  "Ядовитый череп",       "ЛВ: +3#Урон ядом (2lv)",                two_line},
    {sheet_ring2, 1,  "Golden curse",      "ST: +4#Goods cheaper (2lv)",                  "Золотое проклятие",    "CЛ: +4#Товары дешевле (2lv)",           two_line},
    {sheet_ring2, 2,  "Silver skull",      "DR: +4",                                      "Серебряный череп",     "ЗЩ: +4",                                one_line},
    {sheet_ring2, 3,  "Minion ring",       "DR: +2; ST: +4",                              "Перстень прислужника", "ЗЩ: +2; CЛ: +4",                        one_line},
    {sheet_ring2, 4,  "Star of the North", "IN: +6",                                      "Звезда севера",        "ИН: +6",                                one_line},
    {sheet_ring2, 5,  "Golden rose",       "EN: +6",                                      "Золотая роза",         "ЭН: +6",                                one_line},
    {sheet_ring2, 6,  "the Green Vault",   "DR: +4; IN: +4",                              "Зелёные своды",        "ЗЩ: +4; ИН: +4",                        one_line},
    {sheet_ring2, 7,  "Glorious hope",     "ST: +5; RS: +2",                              "Светлая надежда",      "CЛ: +5; СП: +2",                        one_line},
    {sheet_ring2, 8,  "Darcy ring",        "ST: +8#Protection from undead (2lv)",         "Перстень Дарсу",       "CЛ: +8#Защита от нежити (2lv)",         two_line},
    {sheet_ring2, 9,  "Dark strike",       "ST: +6; AG: +4",                              "Тёмный удар",          "CЛ: +6; ЛВ: +4",                        one_line},
    {sheet_ring2, 10, "Silver strike",     "ST: +2; AG: +6#Protection from undead (2lv)", "Серебряный удар",      "CЛ: +2; ЛВ: +6#Защита от нежити (2lv)", two_line},
    {sheet_ring2, 11, "Lizard eye",        "AG: +6; EN: +3",                              "Глаз ящера",           "ЛВ: +6; ЭН: +3",                        one_line},
    {sheet_ring2, 12, "Lizard tongue",     "AG: +6; ST: +3",                              "Язык ящера",           "ЛВ: +6; СЛ: +3",                        one_line},
    {sheet_ring2, 13, "Pearls of wisdom",  "IN: +8",                                      "Жемчуг мудрости",      "ИН: +8",                                one_line},
    {sheet_ring2, 14, "Star of defender",  "DR: +8#Protection from fire (2lv)",           "Звезда защитника",     "ЗЩ: +8#Защита от огня (2lv)",           two_line},
    {sheet_ring2, 15, "Star spike",        "ST: +4; RS: +4",                              "Звездный шип",         "CЛ: +4; СП: +4",                        one_line},
};
// clang-format on

}  // namespace

// The view covers static storage, so it stays valid for the whole run and copies nothing. Ids run
// without gaps from 0 on both sheets, 0 to 19 and then 0 to 15, so `sheet_ring2` id 8, "Darcy
// ring", sits at index 20 + 8 = 28. A new row belongs at the end of its own sheet's block to keep
// that order. `two_line` goes with exactly the rows whose stat text holds a '#': "Silver flame"
// breaks after "ST: +1", while "Cold sky" has a property alone and stays `one_line`. Change the
// break and the layout together, in both languages.
std::span<const CatalogueRow> ring_rows() { return rows; }

}  // namespace catalogue
