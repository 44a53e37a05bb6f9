// The game-state record: the one instance that outlives every room. Every
// value that must survive a room change lives here as a public field, read
// and written in place by the rest of the game. Arrays count from 1 (index
// 0 is unused) except the recipes, which count from 0.
#pragma once

#include <span>
#include <vector>

#include "platform/instance.hpp"

namespace state {

class obj_global_controll : public plat::Kind<obj_global_controll> {
 public:
  static constexpr const char* kind_name = "obj_global_controll";

  // ---- Hero and progress ------------------------------------------------
  double char_ = 0;  // hero class; listed as "char" (a C++ keyword)
  double dunge = 1;
  double killer = 0;
  double level = 0;
  double ex = 0;
  double exup = 0;
  double point = 0;
  double gold = 0;
  double key = 0;

  // ---- Health and mana --------------------------------------------------
  double hp = 0, maxhp = 0;
  double mana = 0, maxmana = 0;

  // ---- Attributes -------------------------------------------------------
  double at = 0, df = 0, en = 0, in = 0, ag = 0, re = 0;                    // base stats
  double atp = 0, dfp = 0, enp = 0, inp = 0, agp = 0, rep = 0;              // equipment bonus
  double ateff = 0, dfeff = 0, eneff = 0, ineff = 0, ageff = 0, reeff = 0;  // battle buff
  double atk = 0;                                                           // weapon attack
  double brn = 0;                                                           // armor

  // ---- Inventory grid [row 1..10][column 1..3] --------------------------
  double inv[11][4] = {};
  double invtype[11][4] = {};
  double invcol[11][4] = {};
  double invspr[11][4] = {};  // item sheet code (state::sheet_*), -1 none

  // ---- Quick slots [1..3] -----------------------------------------------
  double invset[4] = {};
  double invsettype[4] = {};
  double invsetcol[4] = {};
  double invsetspr[4] = {};

  // ---- Equipment slots [1..6]: weapon, helmet, gloves, amulet, armor, ring
  double invekip[7] = {};
  double invetype[7] = {};
  double invespr[7] = {};
  double spec[7] = {};  // special property code of the worn item, 0 none

  // ---- Spell slots [1..6] -----------------------------------------------
  double spell[7] = {};
  double spellcena[7] = {};
  double spelllevel[7] = {};

  // ---- Skill tree [row 1..30][column 1..4] ------------------------------
  double pro[31][5] = {};
  double protype[31][5] = {};
  double proopen[31][5] = {};
  double prolevel[31][5] = {};
  double prolevelmax[31][5] = {};

  // ---- Recipes [0..3] ---------------------------------------------------
  double craft1[4] = {}, craft2[4] = {};    // weapon recipes
  double craft1z[4] = {}, craft2z[4] = {};  // potion recipes

  // ---- World and options ------------------------------------------------
  double dungeon1 = 0, dungeon2 = 1, dungeon3 = 0;
  double dungeongame = -1;
  double chall[16] = {};  // [1..15]
  double lang = 0;

  // ---- Work values ------------------------------------------------------
  double uron = 0, rashod = 0;   // empty heights of the HUD orbs
  double K = 0, XX = 0, YY = 0;  // letterboxing

  // ---- Shared particle presets: system (…main) and type handles, -1 none
  double prevrmain = -1, prevr = -1;
  double smash1main = -1, smash1 = -1;
  double smash2main = -1, smash2 = -1;
  double oglushenmain = -1, oglushen = -1;
  double poisonmain = -1, poison = -1;
  double fireballudarmain = -1, fireballudar = -1;
  double sundukmain = -1, sunduk = -1;
  double cubokhpmain = -1, cubokhp = -1;
  double psmain = -1, pt1 = -1;  // obelisk sparks
  double levelupmain = -1, levelup = -1;
  double manaupmain = -1, manaup = -1;
  double hpupmain = -1, hpup = -1;
  double magshitmain = -1, magshit = -1;
  double firebombmain = -1, firebomb = -1;
  double strahmain = -1, strah = -1;
  double fireballmain = -1, fireball = -1;
  double coldudarmain = -1, coldudar = -1;
  double zamorozmain = -1, zamoroz = -1;
  double bossmain = -1, boss = -1;
  double vihrmain = -1, vihr = -1;
  double luchmain = -1, luch = -1;

  // ---- Handlers ---------------------------------------------------------
  // Fills every field with its default: seeds the random generator, the
  // skill tree and the particle presets.
  void on_create() override;
  // Keeps health and mana within their maxima, in the dungeon room only.
  void on_step() override;
  // Letterboxes the output; in the dungeon room then starts the arrival
  // and writes the save slot.
  void on_room_start() override;
  // In the dungeon: the health and mana orbs over the bottom HUD panel.
  void on_draw() override;
  // Releases the shared particle presets.
  void on_destroy() override;
  void list_fields(std::vector<Field>& out) override;
};

// The record's fields of the 21 shared particle presets, by name.
struct SharedPresetFields {
  const char* system_name;
  const char* type_name;
  double obj_global_controll::*system;
  double obj_global_controll::*type;
};
std::span<const SharedPresetFields> shared_preset_fields();

// Makes the persistent record (the boot room, and New game after the old
// one is destroyed). Its creation runs in full.
obj_global_controll* create_record();
// The live record, nullptr when none. Look it up each time; New game
// replaces it.
obj_global_controll* record();

// Health and mana cut to their maxima (the dungeon room's per-step clamp).
void clamp_health(obj_global_controll& g);
// Letterboxing for the current display size: sets K, XX, YY, the outer
// view's port and the play view's port.
void letterbox(obj_global_controll& g);

}  // namespace state
