/*
 * Finds the name and stats of a ware and draws them in the shop window. Potions come from the
 * table here, equipment from the item catalogue in the player's language; a ware without a text
 * draws nothing.
 */
#include "merchants/ware_text.hpp"

#include "catalogue/item_catalogue.hpp"
#include "merchants/shop_rules.hpp"
#include "platform/draw.hpp"
#include "state/code_tables.hpp"
#include "ui/under_copy.hpp"

namespace merchants {

namespace {

// ware_text() uses the id as the index into the table, so the entries must stay in id order
// without gaps.
struct PotionWare {
  int id;
  const char* name;
  const char* stats;
};

// The shop's potions (spr_zeliy), English whatever the language.
// clang-format off
constexpr PotionWare potion_wares[] = {
    {0, "Health potion (B)", "Restores 50% health."},
    {1, "Magic potion (B)",  "Restores 50% mana."},
    {2, "Strength potion",   "Strength +50%#One battle"},
    {3, "Potion stone skin", "Durability +50%#One battle"},
    {4, "Potion cats",       "Agility +50%#One battle"},
    {5, "Potion resistance", "Resistance +50%#One battle"},
    {6, "Health potion (S)", "Restores 30% health."},
    {7, "Health potion (M)", "Restores 40% health."},
    {8, "Magic potion (S)",  "Restores 30% mana."},
    {9, "Magic potion",      "Restores 40% mana."},
};
// clang-format on

// Places of the top copies, from the window's anchor; every text is
// centred on x.
constexpr double text_x = 220;
// Two-line stats start a little higher than a single line, which keeps them centred in about the
// same place.
struct Places {
  double name_y, one_line_y, two_line_y;
};
constexpr Places potion_places{350, 375, 370};
constexpr Places equipment_places{346, 370, 370};
constexpr double line_sep = 16;

// '#' is the line break inside a text.
bool has_line_break(std::string_view s) { return s.find('#') != std::string_view::npos; }

}  // namespace

std::optional<WareText> ware_text(double ware_type, double id, double lang) {
  const int t = state::whole_in(ware_type, ware_potion, ware_gloves);
  // A sold ware (-1) ends here, before any table is read.
  if (t < 0) return std::nullopt;
  if (t == ware_potion) {
    const int i = state::whole_in(id, 0, static_cast<int>(std::size(potion_wares)) - 1);
    if (i < 0) return std::nullopt;
    const PotionWare& p = potion_wares[i];
    return WareText{p.name, p.stats, has_line_break(p.stats)};
  }
  // The sheet follows from the type alone, so id and lang are what tell texts of one type apart.
  const auto text = catalogue::item_text(ware_item_type(t), ware_sheet(t), id, lang);
  if (!text) return std::nullopt;
  return WareText{text->name, text->stats, has_line_break(text->stats)};
}

void draw_ware_text(double ax, double ay, double ware_type, double id, double lang) {
  const auto text = ware_text(ware_type, id, lang);
  if (!text) return;
  const Places& at = ware_type == ware_potion ? potion_places : equipment_places;
  // With ay at 144, potion 0 has its name at 494 and its single line of stats at 519; potion 2 has
  // a '#' in its stats, which start at 514.
  ui::draw_name_and_stats(ax + text_x, ay + at.name_y,
                          ay + (text->two_lines ? at.two_line_y : at.one_line_y),
                          std::string(text->name), std::string(text->stats), line_sep);
}

}  // namespace merchants
