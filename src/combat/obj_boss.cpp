/*
 * Builds the boss on the shared enemy code. Creation derives its frame and stats from the dungeon
 * level. A press made while the hero is not beside it may start a chain: timer 6 re-arms itself,
 * and each pulse draws a ring and lowers specialver2, until at one count the quake or the poison
 * blast hits the hero. That same number feeds the chance of starting, so the chain resets it when
 * it ends.
 */
#include "combat/obj_boss.hpp"

#include <algorithm>
#include <cmath>

#include "combat/arena.hpp"
#include "combat/combat_rules.hpp"
#include "combat/enemy_roster.hpp"
#include "combat/fight_feedback.hpp"
#include "combat/hero_fight.hpp"
#include "combat/hero_status.hpp"
#include "combat/obj_effect_poison.hpp"
#include "combat/obj_enemy1.hpp"
#include "combat/obj_enemy_create.hpp"
#include "combat/obj_tryaska.hpp"
#include "platform/draw.hpp"
#include "platform/particles.hpp"
#include "platform/random.hpp"
#include "platform/reals.hpp"
#include "platform/runtime.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"
#include "ui/modal.hpp"
#include "ui/obj_text_up.hpp"
#include "ui/screen_kit.hpp"

namespace combat {

namespace {

using G = state::obj_global_controll;
constexpr int trigger_steps = 5, pulse_steps = 10;
// Compared after the decrement. The first cycle counts from 5 and gets here on its first timed
// pulse, 5 steps after the press; later ones count from 6 and get here on their second, 15 steps
// after.
constexpr double acts_at = 4;  // the cycle's second pulse
// The green ring of the poisonous bosses, kept for the rest of the game.
constexpr int green_ring[] = {plat::make_colour(0, 255, 0), plat::make_colour(0, 128, 0),
                              plat::make_colour(128, 255, 128)};

void ring_at(const plat::Instance& at) { burst(&G::bossmain, &G::boss, at.x, at.y, 1); }

// The hero loses half the boss's strength, wherever he stands.
void blast_hero(double at) {
  const double u = plat::R(at / 2);
  // Health lives in the record, so it is lost even without a hero instance, which only the number
  // shown needs.
  if (state::obj_global_controll* g = state::record()) g->hp -= u;
  if (hero_fight* h = hero()) damage_text(*h, u);
}

}  // namespace

void obj_boss::on_create() {
  state::obj_global_controll* g = state::record();
  const double d = g ? state::record_int(g->dunge) : 5;
  // Levels 5 to 9 give frame 0 and level 10 gives frame 1; the frame also selects the roster row.
  image_index = std::floor(d / 5) - 1;
  boss = 1;
  key = 0;
  enemy_setup("spr_boss", "spr_boss_flash", "spr_boss_ice", "spr_boss_dead");
  const auto row = roster_row(boss_roster, static_cast<int>(image_index));
  if (!row) return;
  const Attributes a = roll_attributes(*row, g ? state::record_int(g->level) : 0);
  take_attributes(a);
  type = 0;
  special2 = a.special2;
  specialver2 = boss_cycle_start;
  if (image_index >= 1 && g)
    plat::part_type_colour3(static_cast<int>(g->boss), green_ring[0], green_ring[1], green_ring[2]);
}

void obj_boss::on_global_press() {
  // A timer still running means a cycle is under way, which a press must not restart.
  if (alarm[ability_timer] >= 0 || ui::dimmer_exists() || ui::window_takes_press()) return;
  if (hero_fight* h = hero()) {
    // Tests one tile left, right, up and down of the boss; a hero standing diagonally does not
    // stop the cycle.
    const plat::Box b = h->bbox();
    if (b.contains(x - tile, y) || b.contains(x + tile, y) || b.contains(x, y - tile) ||
        b.contains(x, y + tile))
      return;
  }
  if (ability_fires(specialver2)) {
    ring_at(*this);
    alarm[ability_timer] = trigger_steps;
  }
}

void obj_boss::on_timer(int n) {
  if (n == ability_timer)
    pulse();
  else
    obj_enemy::on_timer(n);
}

void obj_boss::pulse() {
  // The count has run out: no alarm is set, so the chain ends and presses can start another.
  if (!(specialver2 > 0)) {
    specialver2 = boss_cycle_again;
    return;
  }
  ring_at(*this);
  specialver2 -= 1;
  alarm[ability_timer] = pulse_steps;
  if (specialver2 != acts_at) return;
  if (special2 == boss_quake) quake();
  if (special2 == boss_poison_blast) poison_blast();
}

void obj_boss::quake() {
  plat::instance_create<obj_tryaska>(x, y);
  blast_hero(at);
  hero_fight* h = hero();
  if (!h || !one_in(5) || hero_walking()) return;
  const double around[4][2] = {{-tile, 0}, {0, -tile}, {0, tile}, {tile, 0}};
  for (const auto& d : around) {
    const double px = h->x + d[0], py = h->y + d[1];
    const Arena& hooks = arena();
    // The first free side in the order left, up, down, right gets the summon; with all four taken
    // nothing appears. An unset hook counts the tile as free.
    if ((hooks.tile_taken && hooks.tile_taken(px, py)) ||
        plat::instance_position(px, py, obj_enemy::kind_id()))
      continue;
    const double cx = tile_centre(px), cy = tile_centre(py);
    plat::instance_create<obj_enemy_create>(cx, cy);
    plat::instance_create<obj_enemy1>(cx, cy);  // not counted among the level's enemies
    return;
  }
}

void obj_boss::poison_blast() {
  blast_hero(at);
  // A poisoned hero gets a second poison status.
  if (one_in(4)) plat::instance_create<obj_effect_poison>(x, y)->step = 1;
}

void obj_boss::list_fields(std::vector<Field>& out) {
  obj_enemy::list_fields(out);
  out.push_back({"special2", &special2});
  out.push_back({"specialver2", &specialver2});
}

}  // namespace combat
