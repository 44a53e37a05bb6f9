/*
 * Holds a fixed table of craft results with their English and Russian texts, and finds an entry by
 * crafter and result id. The two functions after the lookup give the type and sheet codes under
 * which the crafting screen puts the same result into the bag and draws it.
 */
#include "merchants/craft_results.hpp"

#include "merchants/obj_gui_craft.hpp"
#include "state/code_tables.hpp"

namespace merchants {

namespace {

constexpr int W = crafter_weaponsmith, A = crafter_alchemist;

// clang-format off
constexpr CraftResult results[] = {
    {W, 1, "Boneblade",       "AT: +50; ST: +7#Chance to pull health", "Костяной меч",          "АТ: +50; СЛ: +7#Шанс вытянуть здоровье"},
    {W, 3, "Lightning rod",   "AT: +50; IN: +7#Damage electricity",    "Жезл молний",           "АТ: +50; ИН: +7#Урон электричеством"},
    {W, 5, "Divine punisher", "AT: +50; RS: +10#Against undead",       "Божественный каратель", "АТ: +50; СП: +10#Против нежети"},
    {W, 7, "Axe greatness",   "AT: +50; DR: +7#Chance of stun",        "Секира величия",        "АТ: +50; ЗЩ: +7#Шанс оглушить"},
    {A, 1, "Healing salve",   "Restores 35% health.",                  "Целебная мазь",         "Восстанавливает 35% жизней."},
    {A, 3, "Magic salve",     "Restores 35% mana.",                    "Магическая мазь",       "Восстанавливает 35% маны."},
    {A, 5, "Antidote",        "Treatment of poisoning.",               "Противоядие",           "Лечит отравление."},
    {A, 7, "Brainy potion",   "Removes stupidity.",                    "Мозговитое зелье",      "Снимает тупоумие."},
};
// clang-format on

}  // namespace

std::optional<CraftText> craft_text(int crafter, double result_id, double lang) {
  for (const CraftResult& r : results)
    if (r.crafter == crafter && r.result_id == result_id)
      return lang == 0 ? CraftText{r.name_en, r.stats_en} : CraftText{r.name_ru, r.stats_ru};
  return std::nullopt;
}

// Any code but the alchemist's counts as the weaponsmith, here and in result_sheet.
int result_item_type(int crafter) {
  return crafter == crafter_alchemist ? state::type_potion : state::type_weapon;
}

int result_sheet(int crafter) {
  return crafter == crafter_alchemist ? state::sheet_zeliy_craft : state::sheet_weapon_craft;
}

}  // namespace merchants
