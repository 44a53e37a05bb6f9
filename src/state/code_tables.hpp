// The small code sets the record's fields hold: hero class, item type,
// equipment slot, special property, skill code, and the numbers item
// sheets are stored by.
#pragma once

#include <span>
#include <string_view>

namespace state {

// ---- Hero class (`char`) ------------------------------------------------
constexpr int class_none = 0, class_thief = 1, class_mage = 2, class_warrior = 3, class_paladin = 4,
              class_fifth = 5;

struct HeroClassRow {
  int code;
  const char* name;
  const char* hero_sheet;    // "" none
  const char* spell_button;  // kind of its spell buttons, "" none
  int art_frame;
};
std::span<const HeroClassRow> hero_classes();
// Art frame of a class in the hero art and the map figure; classes 0, 5
// and anything unknown show frame 0.
int art_frame(double char_code);

// ---- Item type code -----------------------------------------------------
constexpr int type_empty = 0, type_potion = 1, type_weapon = 2, type_armor = 3, type_helmet = 4,
              type_amulet = 5, type_ring = 6, type_gloves = 7, type_ingredient = 8;

struct ItemTypeRow {
  int code;
  const char* kind;
  int equipment_slot;  // 0 none
};
std::span<const ItemTypeRow> item_types();
// Equipment slot an item type is worn in, 0 for none or an unknown code.
int equipment_slot_of(double item_type);

// ---- Equipment slot (index of invekip, invetype, invespr, spec) ---------
constexpr int slot_weapon = 1, slot_helmet = 2, slot_gloves = 3, slot_amulet = 4, slot_armor = 5,
              slot_ring = 6;
constexpr int equipment_slot_count = 6;  // invekip [1..6], by slot_*

// ---- Item sheets --------------------------------------------------------
// Sheets are stored (invspr, invsetspr, invespr, the save slot) by these
// fixed numbers, never by the runtime's sprite ids, which depend on the
// order the catalogue was loaded in. -1 means no sheet.
constexpr int sheet_none = -1;
constexpr int sheet_zeliy = 1, sheet_zeliy_craft = 2, sheet_weapon = 3, sheet_weapon2 = 4,
              sheet_weapon_craft = 5, sheet_armor = 6, sheet_armor2 = 7, sheet_shlem = 8,
              sheet_shlem2 = 9, sheet_ojerel = 10, sheet_ojerel2 = 11, sheet_ring = 12,
              sheet_ring2 = 13, sheet_perchat = 14, sheet_perchat2 = 15, sheet_craft = 16;

struct ItemSheetRow {
  int code;
  const char* name;
  int item_type;
  int ids;  // item ids 0 .. ids - 1 name the frames of the sheet
};
std::span<const ItemSheetRow> item_sheets();
// The code of a sheet by name, sheet_none when it is no item sheet.
int sheet_code(std::string_view name);
// The name of a sheet code, nullptr for anything that is not one (a
// fraction, -1, a value from a damaged file).
const char* sheet_name(double code);
// The item type code of a sheet's items, type_empty for anything that is no
// sheet.
int sheet_item_type(double code);
// The number of item ids a sheet code holds, 0 for anything that is no sheet.
int sheet_ids(double code);
// True when the id is a whole number naming a frame of a known sheet.
bool item_key_valid(double sheet, double id);
// True when an item of this type code has a picture: the type is one of
// 1..8 and the id names a frame of the sheet (the ingredient sheet for an
// ingredient, whatever the record holds). Its sheet may be another kind's:
// such an item still shows, with an empty tooltip.
bool item_shown(double item_type, double sheet, double id);
// Runtime sprite id of a sheet code, -1 when the code is unknown or the
// catalogue lacks the sheet: the caller then draws nothing.
int sheet_sprite(double code);
// Sprite and frame of an item key, false (draw nothing) unless the sheet
// is known and the id is a whole number naming one of its frames.
bool item_picture(double sheet, double id, int& sprite, int& frame);

// ---- Special property code (spec) ---------------------------------------
struct SpecialRow {
  int code;
  const char* name;
  bool carried;  // false: no item carries it
};
std::span<const SpecialRow> special_properties();
// nullptr for 0, an unused code or anything else.
const char* special_name(double code);
// Codes the game looks for.
constexpr int special_cheaper_goods = 26;  // the shop's price falls

// ---- Skill code ---------------------------------------------------------
constexpr int skill_code_count = 10;
// Codes the game looks for; each names the skill of one class.
constexpr int skill_furious_kick = 1;         // warrior
constexpr int skill_greed = 5;                // thief
constexpr int skill_detect_evil = 6;          // paladin
constexpr int skill_master_smith = 6;         // warrior
constexpr int skill_thief_poison = 6;         // thief: Poison
constexpr int skill_furious_blows = 7;        // warrior
constexpr int skill_traps_detection = 7;      // thief
constexpr int skill_experienced_warrior = 8;  // warrior
constexpr int skill_fraud = 8;                // thief
constexpr int skill_seeing_eye = 9;           // thief
constexpr int skill_shadow_blow = 10;         // thief: Blow of the shadows
constexpr int skill_throw_dagger = 2;         // thief
constexpr int skill_fireball = 1;             // mage
constexpr int skill_fiery_explosion = 7;      // mage
constexpr int skill_lightning = 8;            // mage (the paladin's bolts use it too)
constexpr int skill_frostbolt = 10;           // mage
constexpr int skill_whirlwind = 10;           // warrior
constexpr int skill_healing = 1;              // paladin
struct SkillRow {
  int code;
  const char* title[4];  // thief, mage, warrior, paladin
  bool passive[4];
};
std::span<const SkillRow> skills();
// Title of a skill code within a class 1..4, nullptr otherwise.
const char* skill_title(double char_code, double skill_code);
bool skill_passive(double char_code, double skill_code);

// ---- Location map cell code (the dungeon's dmap) ------------------------
constexpr int map_unseen = 0, map_wall = 1, map_floor = 2, map_hero = 3, map_enemy = 4,
              map_chest = 5, map_alchemist = 6, map_card_player = 7, map_weaponsmith = 8,
              map_seller = 9, map_exit = 10, map_health_chalice = 11, map_mana_chalice = 12;

// A value from the record is a whole number within [lo, hi].
bool is_whole_in(double value, int lo, int hi);
// A value from the record used as a table index: its whole number when it
// is one within [lo, hi], else -1.
int whole_in(double value, int lo, int hi);

// The one conversion of a record value to a whole number for counting and
// comparing: its whole part toward zero, as a cast gives it, but safe for
// any value: NaN gives 0 and values stop at +-record_int_max.
constexpr int record_int_max = 1000000000;
int record_int(double value);

}  // namespace state
