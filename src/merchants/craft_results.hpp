// What each recipe makes, as the crafting screen describes it: the name
// and stat line of every crafted result in English and Russian.
#pragma once

#include <optional>
#include <string_view>

namespace merchants {

struct CraftResult {
  int crafter;    // crafter_weaponsmith or crafter_alchemist
  int result_id;  // 1, 3, 5, 7: the item id on the crafter's result sheet
  const char* name_en;
  const char* stats_en;
  const char* name_ru;
  const char* stats_ru;
};

struct CraftText {
  std::string_view name, stats;  // '#' breaks the stat line
};

// English while `lang` is 0, Russian otherwise; nothing for an id that no
// recipe of the crafter makes.
std::optional<CraftText> craft_text(int crafter, double result_id, double lang);

// The crafter's result: its item type code and item sheet code.
int result_item_type(int crafter);
int result_sheet(int crafter);

}  // namespace merchants
