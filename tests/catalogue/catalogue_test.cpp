// The item catalogue's rows: how many each sheet has, how a row is found,
// which tooltip layout each takes, and the letters that must survive as the
// design wrote them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>

#include "catalogue/item_catalogue.hpp"
#include "stat_text.hpp"
#include "state/code_tables.hpp"
#include "support/equipment_sheets.hpp"

using namespace catalogue;
using namespace state;
using catalogue_test::equipment_labels;
using catalogue_test::equipment_wordings;
using catalogue_test::gloves_labels;
using catalogue_test::gloves_wordings;
using catalogue_test::russian_of;

namespace {

// Ties an item type to the function that returns its rows, so that the loops below treat the
// equipment kinds alike; the name serves to label a failure.
struct KindTable {
  const char* name;
  int item_type;
  std::span<const CatalogueRow> (*rows)();
};
// Ingredients are left out because their rows are of another type, IngredientRow, and get checks
// of their own.
const KindTable kinds[] = {
    {"weapons", type_weapon, weapon_rows}, {"armor", type_armor, armor_rows},
    {"helmets", type_helmet, helmet_rows}, {"amulets", type_amulet, amulet_rows},
    {"rings", type_ring, ring_rows},       {"gloves", type_gloves, gloves_rows},
};

std::string text(double type, double sheet, double id, double lang, bool name) {
  auto t = item_text(type, sheet, id, lang);
  if (!t) return "<none>";
  return std::string(name ? t->name : t->stats);
}

// Code points of a UTF-8 string.
std::vector<char32_t> code_points(const std::string& s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) {
    // Where plain char is signed, a lead byte such as 0xD0 would be negative and pass the c < 0x80
    // test as a single byte.
    const unsigned char c = s[i];
    // The lead byte tells the sequence's length: 0xD0 starts two bytes, 0xE2 three. The text has
    // to be well-formed UTF-8, as continuation bytes are not verified.
    const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    // The shift leaves the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four. Cyrillic Es is D0 A1: 0xD0 & 0x1F is 0x10, and the loop below makes it (0x10 << 6) |
    // 0x21 = 0x421.
    char32_t cp = n == 1 ? c : c & (0x7F >> n);
    // The size test ends a sequence cut short at the end of the string instead of reading beyond
    // it.
    for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
    out.push_back(cp);
    i += n;
  }
  return out;
}

bool is_latin_letter(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
// Takes the whole Cyrillic block, not just the run from А to я, because ё (0x451) lies after я
// (0x44F).
bool is_cyrillic(char32_t c) { return c >= 0x400 && c <= 0x4FF; }

}  // namespace

// Checks the tables from two sides: the ids found on each expected sheet, then the size of each
// kind's whole table. The first shows that the expected rows are there, the second that nothing
// else is.
TEST(ItemCatalogue, EachSheetHoldsItsRowsInIdOrder) {
  std::map<int, size_t> per_kind;
  for (const test::EquipmentSheet& s : test::equipment_sheets()) {
    SCOPED_TRACE(sheet_name(s.sheet));
    std::vector<int> ids;
    for (const CatalogueRow& row : catalogue_of(s.item_type))
      if (row.sheet == s.sheet) ids.push_back(row.id);
    // Compared as vectors in table order, so a missing, doubled or misplaced row fails as well as
    // a wrong id.
    EXPECT_EQ(ids, s.ids);
    per_kind[s.item_type] += ids.size();
  }
  const std::map<int, size_t>& totals = test::equipment_per_kind();
  for (const KindTable& k : kinds) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(k.rows().size(), totals.at(k.item_type)) << "no rows on other sheets";
    // The sum counts rows on the expected sheets, the check above counts the whole table. Both
    // must reach the same total, so an extra row on an unlisted sheet raises the table's size but
    // not this sum.
    EXPECT_EQ(per_kind[k.item_type], totals.at(k.item_type));
  }
  EXPECT_EQ(ingredient_rows().size(), 12u);
  // An ingredient's id equals its position, 0 to 11, so inserting a row in the middle would
  // renumber those after it.
  for (size_t i = 0; i < ingredient_rows().size(); ++i)
    EXPECT_EQ(ingredient_rows()[i].id, static_cast<int>(i));
  // Ingredients do have texts, but in ingredient_rows; catalogue_of covers the equipment and must
  // answer with nothing for them, as for potions.
  EXPECT_TRUE(catalogue_of(type_potion).empty());
  EXPECT_TRUE(catalogue_of(type_ingredient).empty());
}

// One id names different items on different sheets: 7 is the ice staff on sheet_weapon, the simple
// mace on sheet_weapon2 and an axe on sheet_weapon_craft. The cases pair such keys up, so a lookup
// that ignored the sheet would fail here.
TEST(ItemCatalogue, LooksUpByTheIconsKindThenSheetThenId) {
  struct Case {
    int type, sheet;
    double id;
    const char* name;
    const char* stats;
  };
  const Case cases[] = {
      {type_weapon, sheet_weapon, 0, "Simple sword", "AT: +15"},
      {type_weapon, sheet_weapon, 7, "Ice staff", "AT: +15; IN: +1#Cold damage (1lv)"},
      {type_weapon, sheet_weapon2, 7, "Simple mace", "AT: +25#Chance of stun (2lv)"},
      {type_weapon, sheet_weapon_craft, 7, "Axe greatness", "AT: +50; DR: +7#Chance of stun"},
      {type_weapon, sheet_weapon_craft, 3, "Lightning rod", "AT: +50; IN: +7#Damage electricity"},
      {type_armor, sheet_armor, 0, "Barbarian armor", "AR: +15"},
      {type_armor, sheet_armor2, 17, "Heavy battle shell", "AR: +45; DR: +8; AG: -2"},
      {type_helmet, sheet_shlem, 12, "Steel bowler hat",
       "AR: +15; DR: +2#Protection from Stun (1lv)"},
      {type_helmet, sheet_shlem2, 12, "Improved azure helmet",
       "AR: +30; DR: +4#Protection from poison (2lv)"},
      {type_amulet, sheet_ojerel, 9, "Golden flash", "AG: +2#Protection from cold (1lv)"},
      {type_amulet, sheet_ojerel2, 9, "Mirkfallon", "IN: +5#Protection from water (2lv)"},
      {type_ring, sheet_ring, 0, "Emerald ring", "ST: +1"},
      {type_ring, sheet_ring2, 0, "Poison skull", "AG: +3#Poison damage (2lv)"},
      {type_gloves, sheet_perchat, 4, "Glove ash", "AR: +10#Protection from fire (1lv)"},
      {type_gloves, sheet_perchat2, 8, "Guards glove", "AR: +25"},
      {type_ingredient, sheet_craft, 0, "Iron ore", "Ingredient for making items"},
      {type_ingredient, sheet_craft, 11, "Chicken paw", "Ingredient for making items"},
      // The class start weapons.
      {type_weapon, sheet_weapon, 11, "Magic wand", "AT: +10; IN: +1"},
      {type_weapon, sheet_weapon, 16, "Weak knife", "AT: +10"},
      {type_weapon, sheet_weapon, 27, "Lumberjack axe", "AT: +15; ST: +1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(sheet_name(c.sheet)) + " " + std::to_string(c.id));
    // The helper's last argument selects the text: true for the name, false for the stats.
    // Language 0 is English.
    EXPECT_EQ(text(c.type, c.sheet, c.id, 0, true), c.name);
    EXPECT_EQ(text(c.type, c.sheet, c.id, 0, false), c.stats);
  }
}

TEST(ItemCatalogue, AnyLanguageButZeroIsRussian) {
  // English needs a language equal to 0. Truncating 0.5 to an integer would wrongly give English,
  // and NaN compares unequal to 0, so both belong to the Russian side.
  for (double lang : {1.0, 2.0, -1.0, 0.5, std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(lang);
    EXPECT_EQ(text(type_weapon, sheet_weapon, 0, lang, true), "Простой меч");
    // The А and Т here are Cyrillic. The look-alike test below lists no Latin letter for this row,
    // so retyping them in Latin would break both tests.
    EXPECT_EQ(text(type_weapon, sheet_weapon, 0, lang, false), "АТ: +15");
    EXPECT_EQ(text(type_ingredient, sheet_craft, 5, lang, true), "Кость");
    EXPECT_EQ(text(type_ingredient, sheet_craft, 5, lang, false),
              "Ингредиент для создания предметов");
  }
  // Negative zero compares equal to 0 and so is still English.
  EXPECT_EQ(text(type_weapon, sheet_weapon, 0, -0.0, true), "Simple sword");
}

// A key must match in type, sheet and id together. Armor id 0 exists on sheet_armor, for example,
// yet asking for it as a weapon has to give nothing.
TEST(ItemCatalogue, KeysWithoutARowHaveNoTexts) {
  struct Case {
    const char* why;
    // The sheet is a double too, so that NaN can stand in that place as well as in the id.
    double type, sheet, id;
  };
  // Converting NaN or 1e300 to int is undefined behaviour in C++, so a lookup has to reject such
  // values before any cast. The fractional ids guard against rounding: 2.5 must not find row 2.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Ids on a sheet may have gaps: sheet_weapon_craft has rows at 3 and 7 but none at 2, so
  // comparing an id with the highest one is not enough.
  const Case cases[] = {
      {"past the tier-1 weapons", type_weapon, sheet_weapon, 30},
      {"past the tier-2 weapons", type_weapon, sheet_weapon2, 25},
      {"a recipe picture", type_weapon, sheet_weapon_craft, 2},
      {"past the crafted weapons", type_weapon, sheet_weapon_craft, 9},
      {"past the tier-1 armor", type_armor, sheet_armor, 30},
      {"past the tier-2 armor", type_armor, sheet_armor2, 25},
      {"past the tier-1 helmets", type_helmet, sheet_shlem, 30},
      {"past the tier-2 helmets", type_helmet, sheet_shlem2, 25},
      {"past the tier-1 amulets", type_amulet, sheet_ojerel, 20},
      {"past the tier-2 amulets", type_amulet, sheet_ojerel2, 16},
      {"past the tier-1 rings", type_ring, sheet_ring, 20},
      {"past the tier-2 rings", type_ring, sheet_ring2, 16},
      {"past the tier-1 gloves", type_gloves, sheet_perchat, 20},
      {"past the tier-2 gloves", type_gloves, sheet_perchat2, 16},
      {"past the ingredients", type_ingredient, sheet_craft, 12},
      {"a weapon icon on an armor sheet", type_weapon, sheet_armor, 0},
      {"a gloves icon on a ring sheet", type_gloves, sheet_ring, 0},
      {"a ring icon on a weapon sheet", type_ring, sheet_weapon, 0},
      {"no sheet", type_weapon, sheet_none, 0},
      {"a potion", type_potion, sheet_zeliy, 0},
      {"no item type", 0, sheet_weapon, 0},
      {"a negative id", type_weapon, sheet_weapon, -1},
      {"a fractional id", type_weapon, sheet_weapon, 2.5},
      {"a fractional ingredient", type_ingredient, sheet_craft, 0.5},
      {"an id that is not a number", type_armor, sheet_armor, nan},
      {"a sheet that is not a number", type_armor, nan, 0},
      {"a huge id", type_ring, sheet_ring, 1e300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Tests that the optional is empty. A row with empty texts would still count as found and fail
    // here.
    EXPECT_FALSE(item_text(c.type, c.sheet, c.id, 0));
    EXPECT_FALSE(item_text(c.type, c.sheet, c.id, 1));
  }
}

// Ties the stored layout to the text: '#' is the line break, and a row whose stats contain one
// takes two lines. The layout is stored separately from the text, so editing one without the other
// fails here, apart from the single named exception.
TEST(ItemCatalogue, TwoLineLayoutExactlyWhenTheStatTextBreaksSaveEmeraldMirror) {
  for (const KindTable& k : kinds)
    for (const CatalogueRow& row : k.rows()) {
      SCOPED_TRACE(std::string(sheet_name(row.sheet)) + " " + std::to_string(row.id));
      const bool breaks = std::string(row.stats_en).find('#') != std::string::npos;
      // A row has one layout for both languages, so its two stat texts must either both break or
      // both stay whole.
      EXPECT_EQ(breaks, std::string(row.stats_ru).find('#') != std::string::npos);
      const bool mirror = row.sheet == sheet_ojerel2 && row.id == 12;
      // The equality works in both directions: a two-line layout without a break fails just like a
      // break without the layout.
      EXPECT_EQ(row.layout == Layout::two_line, breaks && !mirror);
    }
  auto mirror = item_text(type_amulet, sheet_ojerel2, 12, 0);
  // The lines below dereference the result, so a missing row has to end the test here.
  ASSERT_TRUE(mirror);
  EXPECT_EQ(mirror->name, "Emerald mirror");
  EXPECT_EQ(mirror->layout, Layout::one_line);
  // The mirror's text does hold a '#'. Its exception lies in the layout, not in the wording, and
  // id 11 on the same sheet shows that the neighbouring row follows the rule.
  EXPECT_EQ(item_text(type_amulet, sheet_ojerel2, 12, 1)->stats, "ЗЩ: +2#Защита от нежити (2lv)");
  EXPECT_EQ(item_text(type_amulet, sheet_ojerel2, 11, 0)->layout, Layout::two_line);

  // The gloves rows that take two lines, as listed with them.
  std::set<std::pair<int, int>> two;
  for (const CatalogueRow& row : gloves_rows())
    if (row.layout == Layout::two_line) two.insert({row.sheet, row.id});
  const std::set<std::pair<int, int>> listed = {
      {sheet_perchat, 4},  {sheet_perchat, 5},  {sheet_perchat, 6},  {sheet_perchat, 13},
      {sheet_perchat, 15}, {sheet_perchat, 16}, {sheet_perchat, 18}, {sheet_perchat2, 3},
      {sheet_perchat2, 4}, {sheet_perchat2, 5}, {sheet_perchat2, 6}, {sheet_perchat2, 13}};
  // Comparing whole sets catches a gloves row that gained the second line as well as one that lost
  // it.
  EXPECT_EQ(two, listed);
  // Texts that are a property alone stay on one line.
  for (auto [type, sheet, id] : {std::tuple{type_ring, sheet_ring, 9},
                                 {type_ring, sheet_ring, 11},
                                 {type_ring, sheet_ring, 18},
                                 {type_amulet, sheet_ojerel, 12},
                                 {type_amulet, sheet_ojerel, 13}})
    EXPECT_EQ(item_text(type, sheet, id, 0)->layout, Layout::one_line) << id;
}

// Latin C and Cyrillic Es look the same on screen but differ as code points, so retyping a text
// can swap them unnoticed. The test first checks the listed letters at their places, then sweeps
// the equipment tables for mixed letters that are not listed.
TEST(ItemCatalogue, LookAlikeLettersAndDoubleSpacesAreKept) {
  // The order is relied on: the sweep at the end uses these values as indices into its array of
  // row texts.
  enum Field { name_en, stats_en, name_ru, stats_ru };
  struct Case {
    int type, sheet, id;
    Field field;
    // Counts code points, not bytes. In "БР: +25; ЗЩ: +2; СЛ: +3" the С is code point 17 but
    // starts at byte 21, as the four Cyrillic letters before it take two bytes each.
    size_t at;  // code point index
    char32_t letter;
  };
  const char32_t latin_c = 0x43, cyrillic_es = 0x421, latin_a = 0x41, cyrillic_a = 0x410;
  const char32_t latin_t = 0x54, cyrillic_te = 0x422;
  // Some entries pin a letter that belongs to its language, such as the Cyrillic С at 9 in a text
  // that begins with a Latin AT. They show where the mixing stops, and are filtered out before the
  // sweep is compared.
  std::vector<Case> cases = {
      {type_armor, sheet_armor2, 7, name_en, 0, cyrillic_es},    // "Сhain armor"
      {type_armor, sheet_armor2, 18, name_en, 0, cyrillic_es},   // "Сhain armor assassin"
      {type_weapon, sheet_weapon2, 8, stats_en, 0, cyrillic_a},  // "АТ: +30; ST: +2#…"
      {type_weapon, sheet_weapon2, 8, stats_en, 1, cyrillic_te},
      {type_weapon, sheet_weapon2, 8, stats_ru, 0, cyrillic_a},
      {type_weapon, sheet_weapon, 3, stats_ru, 0, latin_a},  // "AT: +15; СЛ: +1"
      {type_weapon, sheet_weapon, 3, stats_ru, 1, latin_t},
      {type_weapon, sheet_weapon, 3, stats_ru, 9, cyrillic_es},
      {type_weapon, sheet_weapon_craft, 7, name_ru, 0, latin_c},   // "Cекира величия"
      {type_amulet, sheet_ojerel2, 15, stats_en, 7, cyrillic_es},  // "…#Сhance to pull health"
      {type_ring, sheet_ring2, 12, stats_ru, 8, cyrillic_es},      // "ЛВ: +6; СЛ: +3"
      {type_helmet, sheet_shlem2, 1, stats_ru, 17, cyrillic_es},  // "БР: +25; ЗЩ: +2; СЛ: +3"
  };
  // Strength written with a Latin first letter in Russian.
  struct Latin {
    // Field and letter are not stored because they are the same for the whole list; the loop below
    // adds them.
    int type, sheet, id;
    size_t at;
  };
  const Latin latin_strength[] = {
      {type_helmet, sheet_shlem, 18, 9},  {type_helmet, sheet_shlem, 19, 9},
      {type_helmet, sheet_shlem, 27, 17}, {type_amulet, sheet_ojerel, 1, 0},
      {type_amulet, sheet_ojerel, 7, 0},  {type_amulet, sheet_ojerel, 15, 0},
      {type_amulet, sheet_ojerel2, 1, 0}, {type_amulet, sheet_ojerel2, 15, 0},
      {type_ring, sheet_ring, 0, 0},      {type_ring, sheet_ring, 5, 0},
      {type_ring, sheet_ring, 7, 0},      {type_ring, sheet_ring, 8, 0},
      {type_ring, sheet_ring, 14, 0},     {type_ring, sheet_ring, 15, 0},
      {type_ring, sheet_ring, 17, 0},     {type_ring, sheet_ring2, 1, 0},
      {type_ring, sheet_ring2, 3, 8},     {type_ring, sheet_ring2, 7, 0},
      {type_ring, sheet_ring2, 8, 0},     {type_ring, sheet_ring2, 9, 0},
      {type_ring, sheet_ring2, 10, 0},    {type_ring, sheet_ring2, 15, 0},
  };
  for (const Latin& l : latin_strength)
    cases.push_back({l.type, l.sheet, l.id, stats_ru, l.at, latin_c});
  for (const Case& c : cases) {
    auto en = item_text(c.type, c.sheet, c.id, 0), ru = item_text(c.type, c.sheet, c.id, 1);
    // Both languages are required even though a case reads one, because the choice below may
    // dereference either.
    ASSERT_TRUE(en && ru);
    const std::string_view s = c.field == name_en    ? en->name
                               : c.field == stats_en ? en->stats
                               : c.field == name_ru  ? ru->name
                                                     : ru->stats;
    SCOPED_TRACE(std::string(s));
    const auto cps = code_points(std::string(s));
    // Guards the index below: a text that became shorter fails here instead of being read out of
    // range.
    ASSERT_LT(c.at, cps.size());
    EXPECT_EQ(static_cast<unsigned>(cps[c.at]), static_cast<unsigned>(c.letter));
    // Confined to stat texts, where the Latin C stands in the strength label and Л must follow.
    // The Latin C in the name "Cекира величия" is followed by another letter.
    if (c.letter == latin_c && c.field == stats_ru) {
      EXPECT_EQ(static_cast<unsigned>(cps[c.at + 1]), 0x41Bu) << "then a Cyrillic El";
    }
  }
  // Nowhere else does a text hold a letter of the other alphabet (the level
  // suffix is Latin in both languages).
  using Spot = std::tuple<int, int, int, size_t>;  // sheet, id, field, code point index
  // listed is drawn from the cases above and found from the tables, both in the same form, so that
  // they can be compared whole.
  std::set<Spot> listed, found;
  for (const Case& c : cases) {
    const bool russian = c.field == name_ru || c.field == stats_ru;
    // Keeps the letters foreign to their text's language. Of the three entries for sheet_weapon 3,
    // the Latin A and T are kept and the Cyrillic С is dropped, since the sweep would not report
    // it.
    if (russian ? is_latin_letter(c.letter) : is_cyrillic(c.letter))
      listed.insert({c.sheet, c.id, c.field, c.at});
  }
  for (const KindTable& k : kinds)
    for (const CatalogueRow& row : k.rows()) {
      // Must stay in the order of the Field enum, whose values index it.
      const char* fields[] = {row.name_en, row.stats_en, row.name_ru, row.stats_ru};
      for (int f = name_en; f <= stats_ru; ++f) {
        const bool russian = f == name_ru || f == stats_ru;
        const auto cps = code_points(fields[f]);
        // Stops at the bracket because " (1lv)" is Latin in Russian texts too; going on would
        // report its l and v for the levelled rows.
        for (size_t i = 0; i < cps.size() && cps[i] != '('; ++i)
          if (russian ? is_latin_letter(cps[i]) : is_cyrillic(cps[i]))
            found.insert({row.sheet, row.id, f, i});
      }
    }
  // Fails both for a stray letter that is not listed and for a listed one that has been normalised
  // away.
  EXPECT_EQ(found, listed);

  // The two spaces between the words are part of the expected name; collapsing them would fail.
  EXPECT_EQ(text(type_weapon, sheet_weapon2, 8, 1, true), "Улучшенная  булава");
}

// Builds the Russian stat text from the English one with russian_of and compares it with the
// stored text. Rows in the departures list are held to their own text instead, and many of those
// carry a Latin C in the strength label, so copy them rather than retype them.
TEST(ItemCatalogue, RussianStatTextsSwapTheWordsSaveTheListedRows) {
  // Rows whose Russian text departs from the swap, with their own text.
  const std::map<std::pair<int, int>, std::string> departures = {
      {{sheet_weapon, 3}, "AT: +15; СЛ: +1"},
      {{sheet_weapon_craft, 5}, "АТ: +50; СП: +10#Против нежети"},
      {{sheet_weapon_craft, 7}, "АТ: +50; ЗЩ: +7#Шанс оглушить"},
      {{sheet_armor2, 10}, "БР: +35; СП: +6; ЗЩ: +3"},
      {{sheet_shlem, 18}, "БР: +20; CЛ: +2; ЗЩ: +2"},
      {{sheet_shlem, 19}, "БР: +15; CЛ: +1; ЗЩ: +1"},
      {{sheet_shlem, 27}, "БР: +15; ЛВ: +1; CЛ: +2"},
      {{sheet_ojerel, 1}, "CЛ: +1"},
      {{sheet_ojerel, 7}, "CЛ: +2#Дополнительный урон (1lv)"},
      {{sheet_ojerel, 15}, "CЛ: +1#Шанс вытянуть здоровье (1lv)"},
      {{sheet_ojerel, 19}, "ЗЩ: +2#Защита от нежетие (1lv)"},
      {{sheet_ojerel2, 1}, "CЛ: +4"},
      {{sheet_ojerel2, 15}, "CЛ: +6#Шанс вытянуть здоровье (2lv)"},
      {{sheet_ring, 0}, "CЛ: +1"},
      {{sheet_ring, 5}, "CЛ: +2"},
      {{sheet_ring, 7}, "CЛ: +1; СП: +1"},
      {{sheet_ring, 8}, "CЛ: +1#Защита от нежити (1lv)"},
      {{sheet_ring, 14}, "CЛ: +1; ЭН: +1#Защита от огня (1lv)"},
      {{sheet_ring, 15}, "CЛ: +1; ЭН: +1"},
      {{sheet_ring, 17}, "CЛ: +3; ЛВ: +1"},
      {{sheet_ring2, 1}, "CЛ: +4#Товары дешевле (2lv)"},
      {{sheet_ring2, 3}, "ЗЩ: +2; CЛ: +4"},
      {{sheet_ring2, 7}, "CЛ: +5; СП: +2"},
      {{sheet_ring2, 8}, "CЛ: +8#Защита от нежити (2lv)"},
      {{sheet_ring2, 9}, "CЛ: +6; ЛВ: +4"},
      {{sheet_ring2, 10}, "CЛ: +2; ЛВ: +6#Защита от нежити (2lv)"},
      {{sheet_ring2, 15}, "CЛ: +4; СП: +4"},
  };
  // Counts the listed rows met, to be compared with the list's size at the end.
  size_t departed = 0;
  for (const KindTable& k : kinds) {
    const bool gloves = k.item_type == type_gloves;
    for (const CatalogueRow& row : k.rows()) {
      SCOPED_TRACE(std::string(sheet_name(row.sheet)) + " " + std::to_string(row.id));
      auto it = departures.find({row.sheet, row.id});
      if (it != departures.end()) {
        EXPECT_EQ(row.stats_ru, it->second);
        // A listed row must really differ from the swap, so an entry has to leave the list once
        // its row follows the rule. The equipment words suffice because no gloves sheet is listed.
        EXPECT_NE(std::optional<std::string>(row.stats_ru),
                  russian_of(row.stats_en, equipment_labels(), equipment_wordings()));
        ++departed;
        continue;
      }
      // Gloves use their own words, every other kind those of the equipment.
      auto swapped = gloves ? russian_of(row.stats_en, gloves_labels(), gloves_wordings())
                            : russian_of(row.stats_en, equipment_labels(), equipment_wordings());
      // A text that cannot be swapped ends the test, since the next line dereferences the result.
      ASSERT_TRUE(swapped) << row.stats_en;
      EXPECT_EQ(row.stats_ru, *swapped);
    }
  }
  // An entry whose sheet and id match no row would otherwise go unnoticed; it leaves the count
  // short.
  EXPECT_EQ(departed, departures.size());
}

TEST(ItemCatalogue, LevelSuffixFollowsTheSheetsTier) {
  // The suffix includes its leading space. Crafted weapons name a property without a level, as in
  // "Chance of stun", so theirs is empty.
  const std::map<int, std::string> suffix = {
      {sheet_weapon, " (1lv)"},  {sheet_weapon2, " (2lv)"}, {sheet_weapon_craft, ""},
      {sheet_armor, " (1lv)"},   {sheet_armor2, " (2lv)"},  {sheet_shlem, " (1lv)"},
      {sheet_shlem2, " (2lv)"},  {sheet_ojerel, " (1lv)"},  {sheet_ojerel2, " (2lv)"},
      {sheet_ring, " (1lv)"},    {sheet_ring2, " (2lv)"},   {sheet_perchat, " (1lv)"},
      {sheet_perchat2, " (2lv)"}};
  size_t properties = 0;
  for (const KindTable& k : kinds)
    for (const CatalogueRow& row : k.rows())
      for (const char* stats : {row.stats_en, row.stats_ru}) {
        SCOPED_TRACE(stats);
        auto parsed = catalogue_test::parse_stats(stats);
        ASSERT_TRUE(parsed) << "breaks the stat text grammar";
        // A text with numbers alone, such as "AT: +15", names no property and so has no level to
        // compare.
        if (parsed->wording.empty()) continue;
        EXPECT_EQ(parsed->suffix, suffix.at(row.sheet));
        ++properties;
      }
  // Keeps the test from passing on nothing, as it would if the parser reported an empty wording
  // for every text.
  EXPECT_GT(properties, 0u);
}

// Groups the rows by name across the equipment kinds. A name is not a unique key, least of all in
// Russian; the sheet and id together tell items apart.
TEST(ItemCatalogue, NamesAreSharedOnlyWhereTheDesignSharesThem) {
  std::map<std::string, std::set<std::pair<int, int>>> en, ru;
  for (const KindTable& k : kinds)
    for (const CatalogueRow& row : k.rows()) {
      en[row.name_en].insert({row.sheet, row.id});
      ru[row.name_ru].insert({row.sheet, row.id});
    }
  // Drops the names that belong to one row, leaving the shared ones with the keys that share them.
  auto shared = [](const auto& names) {
    std::map<std::string, std::set<std::pair<int, int>>> out;
    for (const auto& [name, keys] : names)
      if (keys.size() > 1) out[name] = keys;
    return out;
  };
  const std::map<std::string, std::set<std::pair<int, int>>> en_shared = {
      {"Witches wand", {{sheet_weapon2, 9}, {sheet_weapon2, 11}}}};
  // Three of these pairs are distinct in English and coincide in Russian alone; the witch's wand
  // is shared in both.
  const std::map<std::string, std::set<std::pair<int, int>>> ru_shared = {
      {"Жезл ведьмы", {{sheet_weapon2, 9}, {sheet_weapon2, 11}}},
      {"Лазурная рубашка", {{sheet_armor, 18}, {sheet_armor, 19}}},
      {"Рубашка лучника", {{sheet_armor, 27}, {sheet_armor, 28}}},
      {"Деревянная Шляпа", {{sheet_shlem, 0}, {sheet_shlem, 2}}}};
  // The maps are compared whole, so a newly shared name fails, and so does a listed pair that has
  // been given separate names.
  EXPECT_EQ(shared(en), en_shared);
  EXPECT_EQ(shared(ru), ru_shared);
}

// Unlike the equipment, ingredients have no list of permitted look-alikes: one foreign letter in a
// name fails. Digits, spaces and punctuation pass, as neither test counts them as letters.
TEST(ItemCatalogue, IngredientTextsKeepToTheirAlphabet) {
  std::set<std::string> ru_names;
  for (const IngredientRow& row : ingredient_rows()) {
    SCOPED_TRACE(row.name_en);
    for (char32_t c : code_points(row.name_en)) EXPECT_FALSE(is_cyrillic(c));
    for (char32_t c : code_points(row.name_ru)) EXPECT_FALSE(is_latin_letter(c));
    // insert reports false in second when the name is already in the set, which exposes a
    // duplicate at the row that repeats it.
    EXPECT_TRUE(ru_names.insert(row.name_ru).second) << "each its own Russian name";
  }
  // The ingredients' description is one constant per language rather than a text per row, so it is
  // checked once, after the loop.
  for (char32_t c : code_points(ingredient_line_en)) EXPECT_FALSE(is_cyrillic(c));
  for (char32_t c : code_points(ingredient_line_ru)) EXPECT_FALSE(is_latin_letter(c));
}
