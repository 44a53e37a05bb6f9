#include "dungeon/hooks.hpp"

#include "combat/arena.hpp"
#include "dungeon/dungeon_globals.hpp"
#include "dungeon/hud_orbs.hpp"
#include "dungeon/maze_ctrl.hpp"
#include "dungeon/obj_enemy.hpp"
#include "dungeon/player.hpp"
#include "inventory/potion_table.hpp"
#include "platform/runtime.hpp"
#include "state/record_hooks.hpp"
#include "ui/modal.hpp"

namespace dungeon {
namespace {

void hold_hero() {
  if (player* hero = plat::find<player>(hero_id)) hero->go = 1;
}

void release_hero() {
  // Held through the release even if the tap re-arm ran out while the
  // window was open.
  hold_hero();
  if (maze_ctrl* ctrl = plat::find<maze_ctrl>(ctrl_id)) ctrl->alarm[1] = ui::release_delay;
}

void each_enemy(const std::function<void(combat::Foe)>& fn) {
  plat::with_each<obj_enemy>([&](obj_enemy& e) { fn({&e, &e.hp}); });
}

combat::Foe fought_enemy() {
  player* hero = plat::instance_first<player>();
  if (!hero || hero->boy != 1 || !(hero->obj > 0 && hero->obj < 1e15)) return {};
  auto* foe = plat::find<obj_enemy>(static_cast<plat::InstanceId>(hero->obj));
  if (!foe) return {};
  return {foe, &foe->hp};
}

void hero_effect(int effect) {
  if (player* hero = plat::find<player>(hero_id)) hero->effect = effect;
}

void hero_yields_turn() {
  if (player* hero = plat::instance_first<player>()) hero->hod = 2;
}

}  // namespace

void install_hooks() {
  state::record_hooks().dungeon_draw = draw_orbs;
  ui::modal_hooks().hold_hero = hold_hero;
  ui::modal_hooks().release_hero = release_hero;
  combat::arena().each_enemy = each_enemy;
  combat::arena().fought_enemy = fought_enemy;
  combat::arena().hero_yields_turn = hero_yields_turn;
  inventory::potion_hooks().hero_effect = hero_effect;
}

}  // namespace dungeon
