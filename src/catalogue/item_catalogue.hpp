// The item catalogue: the shown name and stat text of every equipment item
// and ingredient, in English and Russian. It is display data: nothing reads
// a stat text, and what wearing an item does is the inventory's bonus table,
// which may say otherwise.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace catalogue {

// Where the tooltip puts the texts. The two-line places suit a stat text
// with a property line; a row says which it takes.
enum class Layout { one_line, two_line };

// One row per item key. Texts are kept letter for letter as the design
// gives them: look-alike letters of the other alphabet, double spaces and
// odd spellings are part of the data. '#' breaks a line.
struct CatalogueRow {
  int sheet;  // item sheet code (state::sheet_*)
  int id;     // item id, the frame on that sheet
  const char* name_en;
  const char* stats_en;
  const char* name_ru;
  const char* stats_ru;
  Layout layout;
};

// Each kind's table, its sheets in order and each sheet by id.
std::span<const CatalogueRow> weapon_rows();
std::span<const CatalogueRow> armor_rows();
std::span<const CatalogueRow> helmet_rows();
std::span<const CatalogueRow> amulet_rows();
std::span<const CatalogueRow> ring_rows();
std::span<const CatalogueRow> gloves_rows();

// Ingredients have one sheet, so the id alone keys a name; every
// ingredient shares one description line.
struct IngredientRow {
  int id;
  const char* name_en;
  const char* name_ru;
};
std::span<const IngredientRow> ingredient_rows();
extern const char* const ingredient_line_en;
extern const char* const ingredient_line_ru;

// The table an icon of an item type code looks in; empty for potions and
// anything else that has none (ingredients included: see ingredient_rows).
std::span<const CatalogueRow> catalogue_of(double item_type);

// What a tooltip shows for one item, in one language.
struct ItemText {
  std::string_view name;
  std::string_view stats;
  Layout layout;
};

// English while `lang` is 0, Russian for any other value. The item type
// picks the catalogue, then the sheet and the id pick the row; nothing when
// there is none (another kind's sheet, an id past the sheet's rows, a
// fraction). Ingredients are looked up by id alone.
std::optional<ItemText> item_text(double item_type, double sheet, double id, double lang);

}  // namespace catalogue
