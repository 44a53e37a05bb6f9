/*
 * Translates the numbers stored in the record into table rows, names, sprites and flags, and
 * guards lookups against values that are no valid code. Record fields are doubles, so lookups by
 * code first pass them through whole_in, whose -1 matches no row and ends in a neutral answer such
 * as nullptr, 0 or false. Sheet lookups share sheet_row and skill lookups share skill_row; the
 * picture functions go on from there to the runtime's sprite catalogue. The tables are constant,
 * so only the sprite functions depend on something loaded earlier.
 */
#include "state/code_tables.hpp"

#include <algorithm>
#include <cmath>

#include "platform/assets.hpp"

namespace state {
namespace {

// clang-format off
constexpr HeroClassRow hero_class_rows[] = {
    // code          name        hero sheet    spell button         art frame
    {class_none,    "none",     "",           "",                  0},
    {class_thief,   "thief",    "s_player",   "obj_vor_spell",     2},
    {class_mage,    "mage",     "s_player2",  "obj_mag_spell",     0},
    {class_warrior, "warrior",  "s_player3",  "obj_voin_spell",    1},
    {class_paladin, "paladin",  "s_player4",  "obj_paladin_spell", 3},
    {class_fifth,   "fifth",    "s_player5",  "",                  0},
};

constexpr ItemTypeRow item_type_rows[] = {
    // code            kind          equipment slot
    {type_empty,      "empty",      0},
    {type_potion,     "potion",     0},
    {type_weapon,     "weapon",     slot_weapon},
    {type_armor,      "armor",      slot_armor},
    {type_helmet,     "helmet",     slot_helmet},
    {type_amulet,     "amulet",     slot_amulet},
    {type_ring,       "ring",       slot_ring},
    {type_gloves,     "gloves",     slot_gloves},
    {type_ingredient, "ingredient", 0},
};

// The ids column bounds the valid item ids without asking the sprite catalogue: spr_zeliy with 10
// takes ids 0 to 9. Rows are found by code, so their order is free.
constexpr ItemSheetRow item_sheet_rows[] = {
    // code               name                item type        ids
    {sheet_zeliy,         "spr_zeliy",        type_potion,     10},
    {sheet_zeliy_craft,   "spr_zeliy_craft",  type_potion,      8},
    {sheet_weapon,        "spr_weapon",       type_weapon,     30},
    {sheet_weapon2,       "spr_weapon2",      type_weapon,     25},
    {sheet_weapon_craft,  "spr_weapon_craft", type_weapon,      8},
    {sheet_armor,         "spr_armor",        type_armor,      30},
    {sheet_armor2,        "spr_armor2",       type_armor,      25},
    {sheet_shlem,         "spr_shlem",        type_helmet,     30},
    {sheet_shlem2,        "spr_shlem2",       type_helmet,     25},
    {sheet_ojerel,        "spr_ojerel",       type_amulet,     20},
    {sheet_ojerel2,       "spr_ojerel2",      type_amulet,     16},
    {sheet_ring,          "spr_ring",         type_ring,       20},
    {sheet_ring2,         "spr_ring2",        type_ring,       16},
    {sheet_perchat,       "spr_perchat",      type_gloves,     20},
    {sheet_perchat2,      "spr_perchat2",     type_gloves,     16},
    {sheet_craft,         "spr_craft",        type_ingredient, 12},
};

// Gaps such as 9 and 11 are unused codes; the search by code returns nullptr for them, so rows
// must not be indexed by position.
constexpr SpecialRow special_rows[] = {
    // code  name                   carried
    {1,  "health drain",          true},
    {2,  "mana drain",            false},
    {3,  "damage doubling",       true},
    {4,  "stun chance",           true},
    {5,  "double experience",     false},
    {6,  "fire damage",           true},
    {7,  "poison damage",         true},
    {8,  "cold damage",           true},
    {10, "stronger potions",      true},
    {12, "against undead",        true},
    {13, "fire protection",       true},
    {14, "poison protection",     true},
    {15, "cold protection",       true},
    {16, "water protection",      true},
    {17, "undead protection",     true},
    {18, "type-2 protection",     false},
    {22, "second chance",         false},
    {23, "larger light radius",   true},
    {24, "physical protection",   true},
    {25, "additional damage",     true},
    {26, "cheaper goods",         true},
    {27, "health regeneration",   true},
    {28, "mana regeneration",     false},
    {29, "stun protection",       true},
    {30, "electric damage",       true},
};

// Rows must run from code 1 to skill_code_count without a gap, since skill_row indexes by code - 1
// instead of searching; a moved row would give wrong titles and passive flags.
constexpr SkillRow skill_rows[] = {
    // code  thief                 mage                   warrior                  paladin                  passive: thief mage warrior paladin
    {1,  {"Stealth",             "Fireball",            "Furious kick",          "Healing"},              {false, false, false, false}},
    {2,  {"Throw a dagger",      "Teleportation",       "Berserker",             "Prayer"},               {false, false, false, false}},
    {3,  {"Increased reaction",  "Meditation",          "Fear",                  "Light ray"},            {true,  false, false, false}},
    {4,  {"Theft",               "Transform",           "Intensive trainings",   "Exile undead"},         {false, false, true,  false}},
    {5,  {"Greed",               "Stoneskin",           "Broken shield",         "Morale"},               {true,  true,  false, true}},
    {6,  {"Poison",              "Silence",             "Master smith",          "Detect evil"},          {true,  false, true,  true}},
    {7,  {"Traps detection",     "Fiery explosion",     "Furious blows",         "Multilayer barrier"},   {true,  false, true,  true}},
    {8,  {"Fraud",               "Lightning",           "Experienced warrior",   "Heavenly punishment"},  {true,  false, true,  false}},
    {9,  {"Seeing eye",          "Elemental shield",    "Double damage",         "Double damage"},        {true,  true,  false, false}},
    {10, {"Blow of the shadows", "Frostbolt",           "Whirlwind",             "Whirlwind"},            {false, false, false, false}},
};
// clang-format on

}  // namespace

// The finite test is needed because infinity equals its own floor; NaN fails it too. Both ends of
// the range are included.
bool is_whole_in(double value, int lo, int hi) {
  return std::isfinite(value) && value == std::floor(value) && value >= lo && value <= hi;
}

// The cast runs only after the range test, so it cannot overflow: within 0..5, 3.0 gives 3, while
// 2.5 and 6 give -1. With a negative lo, -1 is ambiguous and is_whole_in is the one to ask.
int whole_in(double value, int lo, int hi) {
  return is_whole_in(value, lo, hi) ? static_cast<int>(value) : -1;
}

int record_int(double value) {
  // NaN goes first: clamp would pass it through, and casting it to int is undefined.
  if (std::isnan(value)) return 0;
  const double limit = record_int_max;
  // Clamping before the cast keeps huge and infinite values in int range: -3.9 becomes -3 and 5e12
  // becomes 1000000000.
  return static_cast<int>(std::trunc(std::clamp(value, -limit, limit)));
}

std::span<const HeroClassRow> hero_classes() { return hero_class_rows; }

int art_frame(double char_code) {
  for (const auto& row : hero_class_rows)
    if (row.code == whole_in(char_code, 0, class_fifth)) return row.art_frame;
  return 0;
}

std::span<const ItemTypeRow> item_types() { return item_type_rows; }

int equipment_slot_of(double item_type) {
  for (const auto& row : item_type_rows)
    if (row.code == whole_in(item_type, 0, type_ingredient)) return row.equipment_slot;
  return 0;
}

std::span<const ItemSheetRow> item_sheets() { return item_sheet_rows; }

int sheet_code(std::string_view name) {
  for (const auto& row : item_sheet_rows)
    if (name == row.name) return row.code;
  return sheet_none;
}

namespace {
const ItemSheetRow* sheet_row(double code) {
  // Sheet codes start at 1, so the -1 of a failed conversion, which sheet_none also gives, finds
  // no row.
  int c = whole_in(code, 1, sheet_craft);
  for (const auto& row : item_sheet_rows)
    if (row.code == c) return &row;
  return nullptr;
}
}  // namespace

const char* sheet_name(double code) {
  const ItemSheetRow* row = sheet_row(code);
  return row ? row->name : nullptr;
}

int sheet_item_type(double code) {
  const ItemSheetRow* row = sheet_row(code);
  return row ? row->item_type : type_empty;
}

int sheet_ids(double code) {
  const ItemSheetRow* row = sheet_row(code);
  return row ? row->ids : 0;
}

// An unknown sheet holds 0 ids, which makes the range 0..-1; nothing lies in it, so no separate
// sheet test is needed.
bool item_key_valid(double sheet, double id) { return whole_in(id, 0, sheet_ids(sheet) - 1) >= 0; }

bool item_shown(double item_type, double sheet, double id) {
  const int type = whole_in(item_type, type_potion, type_ingredient);
  if (type < 0) return false;
  // For an ingredient the stored sheet is ignored: id 11 is shown even with sheet -1, id 12 is
  // not, as spr_craft has 12 ids.
  return item_key_valid(type == type_ingredient ? sheet_craft : sheet, id);
}

int sheet_sprite(double code) {
  const char* name = sheet_name(code);
  return name ? plat::sprite_find(name) : -1;
}

bool item_picture(double sheet, double id, int& sprite, int& frame) {
  sprite = sheet_sprite(sheet);
  const plat::SpriteInfo* info = plat::sprite_info(sprite);
  // The bound here is the loaded sprite's frame count, not the ids column. On failure both outputs
  // end as -1, so a caller never gets a sprite without a frame.
  frame = info ? whole_in(id, 0, info->frames - 1) : -1;
  if (frame < 0) sprite = -1;
  return frame >= 0;
}

std::span<const SpecialRow> special_properties() { return special_rows; }

const char* special_name(double code) {
  int c = whole_in(code, 1, 30);
  for (const auto& row : special_rows)
    if (row.code == c) return row.name;
  return nullptr;
}

std::span<const SkillRow> skills() { return skill_rows; }

namespace {
const SkillRow* skill_row(double char_code, double skill_code, int& column) {
  // Class 1..4 becomes column 0..3; a rejected class gives -2, caught below. The column is written
  // even when nullptr is returned, so it may be used only together with a row.
  column = whole_in(char_code, class_thief, class_paladin) - 1;
  int code = whole_in(skill_code, 1, skill_code_count);
  if (column < 0 || code < 0) return nullptr;
  return &skill_rows[code - 1];
}
}  // namespace

const char* skill_title(double char_code, double skill_code) {
  int column;
  const SkillRow* row = skill_row(char_code, skill_code, column);
  return row ? row->title[column] : nullptr;
}

bool skill_passive(double char_code, double skill_code) {
  int column;
  const SkillRow* row = skill_row(char_code, skill_code, column);
  // The row test short-circuits, so an invalid column is never used as an index. Warrior and code
  // 4 read column 2 of the fourth row, which is true.
  return row && row->passive[column];
}

}  // namespace state
