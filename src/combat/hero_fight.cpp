/*
 * Drives the hero's part of a fight from his own step. While `stop` is 0, each step probes around
 * him for an enemy; contact arms a timer, and from then on `boy`, `hod` and `attack` together
 * decide when the enemy may strike. Alarms, handled in one switch, move these flags on, bring him
 * back from a recoil and end the effect shown on him. The step closes with a health test, which
 * may revive him or delete his save slot and raise a veil.
 */
#include "combat/hero_fight.hpp"

#include <cmath>
#include <numbers>

#include "combat/arena.hpp"
#include "combat/combat_rules.hpp"
#include "combat/enemy_strike.hpp"
#include "combat/fight_feedback.hpp"
#include "combat/obj_enemy.hpp"
#include "combat/skills/skill_table.hpp"
#include "platform/particles.hpp"
#include "platform/random.hpp"
#include "platform/reals.hpp"
#include "platform/runtime.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"
#include "state/record_queries.hpp"
#include "state/save_slot.hpp"
#include "ui/modal.hpp"
#include "ui/obj_black.hpp"
#include "ui/obj_text_up.hpp"

namespace combat {

plat::InstanceId hero_id = plat::noone;

namespace {

constexpr double scan_reach = 58;
constexpr int second_chance = 22;  // special property code
constexpr double game_over_alpha = 0.1;

// The contact scan's points: left, above, own position, below, right.
struct ScanPoint {
  int i, j;
  double side;  // `st`, 0 leaves it unchanged
};
// The scan does not stop at the first enemy, so with several around him a later point overwrites
// `obj` and `st`.
constexpr ScanPoint scan_points[] = {{-1, 0, 4}, {0, -1, 2}, {0, 0, 0}, {0, 1, 1}, {1, 0, 3}};

// What each effect code shows every step: bursts of a shared preset at an
// offset from the hero.
struct EffectBurst {
  int code;
  PresetField system, type;
  int count;
  double dx, dy;
};
using G = state::obj_global_controll;
// effect_display walks the whole table without stopping at a match, so effect_struck fires three
// bursts a step.
constexpr EffectBurst effect_bursts[] = {
    {effect_heal, &G::hpupmain, &G::hpup, 10, 0, 0},
    {effect_mana, &G::manaupmain, &G::manaup, 10, 0, 0},
    {effect_meditation, &G::magshitmain, &G::magshit, 1, 0, 0},
    {effect_fiery_explosion, &G::firebombmain, &G::firebomb, 2, 0, -100},
    {effect_light_ray, &G::luchmain, &G::luch, 5, 0, 0},
    {effect_struck, &G::smash1main, &G::smash1, 10, 20, -30},
    {effect_struck, &G::smash1main, &G::smash1, 10, 30, -20},
    {effect_struck, &G::smash1main, &G::smash1, 10, 20, 0},
};

// How long an effect shows once its timer starts.
struct EffectLength {
  int code;
  int steps;
};
constexpr EffectLength effect_lengths[] = {
    {effect_fiery_explosion, 30}, {effect_light_ray, 60}, {effect_struck, 10}};
constexpr int effect_default_steps = 20;
constexpr int stun_star_steps = 10;
constexpr int paralysis_steps = 60;

}  // namespace

hero_fight* hero() { return plat::find<hero_fight>(hero_id); }

obj_enemy* engaged_enemy(const hero_fight& h) { return plat::find_by_field<obj_enemy>(h.obj); }

void hand_off(hero_fight& h, obj_enemy& e) {
  // The value 2 blocks both sides: hero_strike needs 1, and the enemy's strike in fight_step needs
  // 0.
  h.hod = 2;
  e.alarm[1] = handoff_home_steps;
  e.alarm[0] = handoff_turn_steps;
}

void toward_enemy(double st, double& dx, double& dy) {
  // By `st`: 1 below, 2 above, 3 right, 4 left; anything else, no way.
  constexpr double ux[] = {0, 0, 0, 1, -1}, uy[] = {0, 1, -1, 0, 0};
  // A value outside 1 to 4 falls to entry 0, which keeps the index inside both arrays; 2 gives (0,
  // -1), up the screen.
  const int side = st >= 1 && st <= 4 ? static_cast<int>(st) : 0;
  dx = ux[side];
  dy = uy[side];
}

void turn_to_hero(hero_fight& h) {
  h.hod = 1;
  h.attack = 0;
  h.press = 0;
}

bool hero_fight::fight_step() {
  if (stop == 0 && !contact_scan()) return false;
  // Looked up after the scan, which may just have changed `obj`.
  obj_enemy* e = engaged_enemy(*this);
  if (boy == 1 && hod == 0 && attack == 1 && !hero_walking() && e) enemy_strike(*this, *e);
  if (effect != effect_none) effect_display();
  state::obj_global_controll* g = state::record();
  if (g && g->hp <= 0) return death_check();
  // Health above 0 rearms the second-chance roll for the next death.
  death_rolled_ = false;
  return true;
}

bool hero_fight::contact_scan() {
  boy = 0;
  for (const ScanPoint& p : scan_points) {
    auto* e = static_cast<obj_enemy*>(
        plat::instance_position(x + scan_reach * p.i, y + scan_reach * p.j, obj_enemy::kind_id()));
    if (!e) continue;
    obj = static_cast<double>(e->id);
    if (e->dead == 1) return false;
    // A stunned, frozen or afraid enemy, or a hidden hero, gives him the turn at once. `stop`
    // stays 0, so the scan runs again next step, and the false result skips the effect display and
    // the death check of this one.
    if (e->eff == control_stunned || e->eff == control_frozen || e->has_status(status_afraid) ||
        plat::real_eq(image_alpha, stealth_alpha)) {
      boy = 1;
      hod = 1;
      return false;
    }
    if (p.side != 0) st = p.side;
    // The target is one tile from the enemy on the hero's side: for an enemy on the left, p.i is
    // -1 and he goes to e->x + tile. The fight opens only once he is not walking.
    if (arena().walk_hero_to) arena().walk_hero_to(e->x - tile * p.i, e->y - tile * p.j);
    if (!hero_walking()) {
      press = 1;
      stop = 1;
      boy = 1;
      alarm[0] = opening_steps;
    }
  }
  return true;
}

void hero_fight::effect_display() {
  state::obj_global_controll* g = state::record();
  if (!g) return;
  for (const EffectBurst& b : effect_bursts)
    if (b.code == effect) burst(b.system, b.type, x + b.dx, y + b.dy, b.count);
  if (effect == effect_level_up) {
    // A negative alarm 3 means no effect timer is running, and the end of this method starts one,
    // so the notice and the refill come once instead of every step.
    if (alarm[3] < 0) {
      notice_text(*this, "LEVEL UP");
      g->hp = g->maxhp;
      g->mana = g->maxmana;
    }
    for (int n = 0; n < 10; ++n) {
      const double a = plat::random_range_unscripted(0, 2 * std::numbers::pi);
      const double r1 = plat::random_range_unscripted(0, 24);
      const double r2 = plat::random_range_unscripted(0, 16);
      burst(&G::levelupmain, &G::levelup, x + r1 * std::cos(a), y - r2 * std::sin(a), 1);
    }
  }
  if (effect == effect_stunned && attack == 0 && alarm[3] < 0) {
    burst(&G::smash2main, &G::smash2, x, y - 20, 10);
    // Timer 3 then fires almost at once and renews itself every 10 steps with a star while
    // `attack` is 0; after the hold ends and sets `attack` to 1, its next firing clears the
    // effect.
    alarm[3] = 1;
  }
  if (effect == effect_paralysed && attack == 0 && alarm[3] < 0) alarm[3] = paralysis_steps;
  if (alarm[3] < 0) {
    int steps = effect_default_steps;
    for (const EffectLength& l : effect_lengths)
      if (l.code == effect) steps = l.steps;
    alarm[3] = steps;
  }
}

bool hero_fight::death_check() {
  state::obj_global_controll* g = state::record();
  // The flag lets the worn items roll once per death; without it every step at 0 health would roll
  // again.
  if (!death_rolled_) {
    death_rolled_ = true;
    for (int n = 1; n <= state::equipment_slot_count; ++n)
      if (g->spec[n] == second_chance && one_in(3)) {
        // The first slot to succeed ends the rolls; a maximum of 80 gives 40 health.
        g->hp = plat::R(0.5 * g->maxhp);
        return false;
      }
  }
  if (veil_made_ || ui::dimmer_exists()) return true;
  // The slot goes only with the veil: no later roll can bring back a hero
  // whose slot is gone.
  state::save_slot_delete(g->char_);
  boy = 0;
  auto* veil = plat::instance_create<ui::obj_black>(x, y);
  veil->image_alpha = game_over_alpha;
  // This is no longer an enemy's id, so engaged_enemy finds nothing and no strike can follow.
  obj = static_cast<double>(veil->id);
  veil_made_ = true;
  return true;
}

void hero_fight::fight_timer(int n) {
  switch (n) {
    case 0:  // the opening ends, or a feature's tap lock
      press = 0;
      attack = 1;
      break;
    case 1: {  // back from the recoil toward the enemy's side
      double dx, dy;
      toward_enemy(st, dx, dy);
      // Undoes the offset that nudge subtracted: an enemy on the right pushed him 8 px left, and
      // this adds the 8 back.
      x += recoil * dx;
      y += recoil * dy;
      plat::view(0).follow = id;
      break;
    }
    case 3:
      if (effect == effect_stunned && attack == 0) {
        burst(&G::oglushenmain, &G::oglushen, x, y - 30, 1);
        alarm[3] = stun_star_steps;
        break;
      }
      if (effect == effect_fiery_explosion) fiery_explosion_fireballs(*this);
      effect = effect_none;
      break;
    case 4:  // a hold ends: the enemy strikes again
      hod = 0;
      attack = 1;
      break;
    case 5:
      turn_to_hero(*this);
      break;
    default:
      break;
  }
}

// The list holds pointers into this object, so it must not outlive it.
void hero_fight::list_fight_fields(std::vector<Field>& out) {
  out.insert(out.end(), {{"stop", &stop},
                         {"boy", &boy},
                         {"hod", &hod},
                         {"attack", &attack},
                         {"press", &press},
                         {"go", &go},
                         {"obj", &obj},
                         {"st", &st},
                         {"effect", &effect},
                         {"spell", &spell},
                         {"spellcena", &spellcena},
                         {"brs", &brs},
                         {"uron", &uron},
                         {"miss", &miss},
                         {"eff", &eff}});
}

}  // namespace combat
