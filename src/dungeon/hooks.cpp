/*
 * Fills the hook tables through which the record, the windows, the skill purchase, the potions,
 * the fight and the merchants reach the level. The small adapters that need the hero or the level
 * controller look it up by id at the moment of the call and skip their own work, or give a
 * default, when it is missing. The hooks therefore hold no pointer to an instance and need no
 * renewal when one is replaced.
 */
#include "dungeon/hooks.hpp"

#include "combat/arena.hpp"
#include "dungeon/compute.hpp"
#include "dungeon/dungeon_globals.hpp"
#include "dungeon/hud_cover.hpp"
#include "dungeon/hud_orbs.hpp"
#include "dungeon/loot.hpp"
#include "dungeon/maze_ctrl.hpp"
#include "dungeon/obj_cell.hpp"
#include "dungeon/obj_gui_prokachbutton.hpp"
#include "dungeon/obj_luck.hpp"
#include "dungeon/obj_obj.hpp"
#include "dungeon/player.hpp"
#include "dungeon/roll.hpp"
#include "dungeon/spell_button.hpp"
#include "dungeon/wall.hpp"
#include "dungeon/wall_autotile.hpp"
#include "inventory/potion_table.hpp"
#include "merchants/merchant_hooks.hpp"
#include "platform/runtime.hpp"
#include "progression/skill_purchase.hpp"
#include "state/record_hooks.hpp"
#include "ui/modal.hpp"

namespace dungeon {
namespace {

void block_cell(plat::Instance& inst) { grid.add_instance(inst); }

void hold_hero() {
  if (player* hero = plat::find<player>(hero_id)) hero->go = 1;
}

// The hero is not let go here: `go` stays 1 and the controller's alarm 1 is started with the
// release delay.
void release_hero() {
  // Held through the release even if the tap re-arm ran out while the
  // window was open.
  hold_hero();
  if (maze_ctrl* ctrl = plat::find<maze_ctrl>(ctrl_id)) ctrl->alarm[1] = ui::release_delay;
}

// The walk target has to be moved first, since compute() searches a path to wherever it stands.
// Whether a path was found is not passed on to the fight.
void walk_hero_to(double x, double y) {
  cell_replace(x, y);
  compute();
}

bool hero_walking() {
  maze_ctrl* ctrl = plat::find<maze_ctrl>(ctrl_id);
  return ctrl && ctrl->pth == 1;
}

// The change is signed: a negative delta takes enemies off the count.
void enemies_left_add(double delta) {
  if (maze_ctrl* ctrl = plat::find<maze_ctrl>(ctrl_id)) ctrl->enemycol += delta;
}

void hero_effect(int effect) {
  if (player* hero = plat::find<player>(hero_id)) hero->effect = effect;
}

void open_exit() {
  if (obj_luck* hatch = plat::instance_first<obj_luck>()) hatch->image_index = 0;
}

// Tests the single point given, not the whole tile, and only for walls and features; an enemy or
// the hero there does not count.
bool tile_taken(double x, double y) {
  return plat::instance_position(x, y, wall::kind_id()) ||
         plat::instance_position(x, y, obj_obj::kind_id());
}

void drop(combat::Loot loot, double x, double y) { drop_loot(loot, x, y); }

// A theft rolls on the same table as a chest, so it yields a coin when no row hits.
void steal(double x, double y) { drop_loot(chest_drop(game_roll()), x, y); }

plat::Instance* hero() { return plat::find<player>(hero_id); }

bool hero_fighting() {
  player* h = plat::find<player>(hero_id);
  return h && h->boy != 0;
}

// Clearing `pth` ends the walk for hero_walking() and for the HUD buttons, which wait for it to be
// 0; the hero himself is then sent to his tile's centre.
void halt_hero() {
  if (maze_ctrl* ctrl = plat::find<maze_ctrl>(ctrl_id)) ctrl->pth = 0;
  hero_halt();
}

double level_number() {
  maze_ctrl* ctrl = plat::find<maze_ctrl>(ctrl_id);
  return ctrl ? ctrl->col : 1;
}

// Points into the controller itself, so the caller can write through it but must test for null and
// must not keep it beyond the controller's life.
double* special_placed() {
  maze_ctrl* ctrl = plat::find<maze_ctrl>(ctrl_id);
  return ctrl ? &ctrl->npc : nullptr;
}

void install_merchant_hooks() {
  merchants::MerchantHooks& m = merchants::merchant_hooks();
  m.block_cell = block_cell;
  m.mark_map = dmap_mark_centre;
  m.open_walls_around = walls_retile_around;
  m.hero = hero;
  m.hero_fighting = hero_fighting;
  m.halt_hero = halt_hero;
  m.level_number = level_number;
  m.special_placed = special_placed;
}

}  // namespace

// Plain assignments, so a second call just sets the same values again. Most entries are functions
// run later, but `wall_kind` and `feature_kind` are ids read right here.
void install_hooks() {
  state::record_hooks().dungeon_draw = draw_orbs;
  ui::modal_hooks().hold_hero = hold_hero;
  ui::modal_hooks().release_hero = release_hero;
  progression::purchase_hooks().rebuild_spell_buttons = rebuild_spell_buttons;
  inventory::potion_hooks().hero_effect = hero_effect;
  combat::Arena& a = combat::arena();
  a.block_cell = block_cell;
  a.free_cell = grid_free_around;
  a.mark_map = dmap_mark_centre;
  a.walk_hero_to = walk_hero_to;
  a.hero_walking = hero_walking;
  a.enemies_left_add = enemies_left_add;
  a.portrait_hurt = [] { portrait_show(expression_hurt); };
  a.drop = drop;
  a.open_exit = open_exit;
  a.tile_taken = tile_taken;
  a.steal = steal;
  a.hud_hides = hud_hides;
  a.wall_kind = wall::kind_id();
  a.feature_kind = obj_obj::kind_id();
  install_merchant_hooks();
}

}  // namespace dungeon
