/*
 * Turns an item's type, sheet, id and language, all passed as doubles, into its display name, stat
 * text and layout. Equipment types are first mapped to their table, which is then searched for a
 * row matching both sheet and id. Ingredients take a separate path that ignores the sheet and
 * gives every row the same description line. Codes are converted to whole numbers before they are
 * compared with table values, and a lookup that finds no row yields an empty optional instead of
 * placeholder text. Nothing here keeps state between calls, so the functions can be called in any
 * order.
 */
#include "catalogue/item_catalogue.hpp"

#include <limits>

#include "state/code_tables.hpp"

namespace catalogue {

// Picks the table for one equipment type. Ingredients have no case here because their rows are of
// a different type, IngredientRow, and item_text deals with them before it calls this function.
std::span<const CatalogueRow> catalogue_of(double item_type) {
  // The two bounds span the equipment types handled below. A new type needs its own case and, if
  // its code lies outside type_weapon to type_gloves, wider bounds as well.
  switch (state::whole_in(item_type, state::type_weapon, state::type_gloves)) {
    case state::type_weapon:
      return weapon_rows();
    case state::type_armor:
      return armor_rows();
    case state::type_helmet:
      return helmet_rows();
    case state::type_amulet:
      return amulet_rows();
    case state::type_ring:
      return ring_rows();
    case state::type_gloves:
      return gloves_rows();
    default:
      // An empty span lets callers loop without a special check: an unknown type gives zero
      // iterations and so no match.
      return {};
  }
}

// The search is linear and the first matching row wins. For example, type_gloves, sheet_perchat2,
// id 3 and lang 0 pass over the 20 sheet_perchat rows and three more, then return "Glove of fiery
// power" with "AR: +15; ST: +2#Fire damage (2lv)" and two_line. The caller must handle an empty
// result, which covers an unusable id, an unknown type and a pair of sheet and id that no row has.
std::optional<ItemText> item_text(double item_type, double sheet, double id, double lang) {
  // Only 0 selects English; any other value, NaN included, falls through to Russian.
  const bool english = lang == 0;
  // The id is converted once, ahead of the type test, because both the ingredient and the
  // equipment search compare against it. The upper bound is the largest int, so no per-table limit
  // is applied here; an id that is too high simply matches no row.
  const int n = state::whole_in(id, 0, std::numeric_limits<int>::max());
  // A negative result stands for an id that cannot be used, which cannot clash with a real one
  // since table ids start at 0.
  if (n < 0) return std::nullopt;
  // This branch has to return on its own: catalogue_of has no table for ingredients, and the sheet
  // argument plays no part in finding them.
  if (item_type == state::type_ingredient) {
    // Ingredient ids run from 0 to 11, so id 5 gives "Bone" or "Кость" while id 12 leaves the loop
    // without a match.
    for (const IngredientRow& row : ingredient_rows())
      if (row.id == n)
        return ItemText{english ? row.name_en : row.name_ru,
                        english ? ingredient_line_en : ingredient_line_ru, Layout::one_line};
    return std::nullopt;
  }
  // The sheet is not tested separately as the id is; a value that no row carries just fails the
  // comparison in the loop below.
  const int s = state::whole_in(sheet, state::sheet_zeliy, state::sheet_craft);
  // Both parts of the key are needed, since each sheet numbers its items from 0 in the glove and
  // helmet tables. The layout is taken from the row whichever language is chosen.
  for (const CatalogueRow& row : catalogue_of(item_type))
    if (row.sheet == s && row.id == n)
      return ItemText{english ? row.name_en : row.name_ru, english ? row.stats_en : row.stats_ru,
                      row.layout};
  return std::nullopt;
}

}  // namespace catalogue
