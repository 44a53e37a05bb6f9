/*
 * Resolves one blow of an enemy against the hero and decides who acts next. The enemy first pays
 * for its own poison and burning, then the blow misses or lands, and a landed one may trigger an
 * ability from a table. After that either a hold books another enemy strike or a short timer gives
 * the hero his turn. Both ways set `hod` to -1, so the hero's step cannot start a second strike
 * before an alarm in hero_fight::fight_timer changes it.
 */
#include "combat/enemy_strike.hpp"

#include "combat/arena.hpp"
#include "combat/combat_rules.hpp"
#include "combat/enemy_roster.hpp"
#include "combat/fight_feedback.hpp"
#include "combat/hero_fight.hpp"
#include "combat/hero_status.hpp"
#include "combat/obj_effect_balance.hpp"
#include "combat/obj_effect_brain.hpp"
#include "combat/obj_effect_fire.hpp"
#include "combat/obj_effect_gold_vor.hpp"
#include "combat/obj_effect_poison.hpp"
#include "combat/obj_effect_proklyat.hpp"
#include "combat/obj_effect_web.hpp"
#include "combat/obj_enemy.hpp"
#include "platform/assets.hpp"
#include "platform/particles.hpp"
#include "platform/random.hpp"
#include "platform/reals.hpp"
#include "platform/runtime.hpp"
#include "platform/sound.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"
#include "state/record_queries.hpp"
#include "ui/obj_text_up.hpp"
#include "ui/screen_kit.hpp"

namespace combat {

namespace {

using G = state::obj_global_controll;

// Protections of the worn items, applied once for each slot holding them.
constexpr int protect_beasts = 18, protect_undead = 17, protect_all = 24;

void tick_enemy(obj_enemy& e, int fill) {
  const double t = static_cast<double>(plat::irandom_range(3, 9));
  // With t = 8 and e.re = 25 the tick is 8 - 2 = 6; a resistance of 100 gives 0, which the next
  // line raises to 1.
  double d = plat::R(t - t * plat::R(e.re) / 100);
  if (d == 0) d = 1;
  e.hp -= d;
  damage_text(e, d, fill);
}

void poisoning(hero_fight& h, G&) {
  give_hero_status<obj_effect_poison>(h, 1, 3);
  scatter(&G::poisonmain, &G::poison, h.x, h.y, 20);
}

void fire_strike(hero_fight& h, G&) {
  give_hero_status<obj_effect_fire>(h, 1, 4);
  for (int i = 0; i < 3; ++i) burst(&G::fireballudarmain, &G::fireballudar, h.x, h.y, 5);
}

void curse(hero_fight& h, G& g) {
  if (plat::instance_exists<obj_effect_proklyat>()) return;
  give_hero_status<obj_effect_proklyat>(h, 1, 3);
  // Each stat loses 30 % of itself; the same amount goes into its battle
  // buff, which the next kill takes back.
  for (int k : state::battle_buff_groups) {
    const state::StatGroup& s = state::stat_groups[k];
    const double loss = plat::R(0.3 * (g.*s.base));
    g.*s.base -= loss;
    // A stat of 100 drops to 70 with a buff of -30; end_battle_buffs subtracts that buff, so the
    // stat returns to 100.
    g.*s.buff -= loss;
  }
}

void mind_lock(hero_fight& h, G&) { give_hero_status<obj_effect_brain>(h, 1, 3); }
void mana_burn(hero_fight& h, G&) { give_hero_status<obj_effect_balance>(h, 1, 5); }

void gold_theft(hero_fight& h, G& g) {
  if (!(g.gold > 0)) return;
  plat::instance_create<obj_effect_gold_vor>(h.x, h.y);
  g.gold -= 1;
}

// What a landed strike does when its ability's roll succeeds.
struct StrikeAbility {
  int code;
  void (*act)(hero_fight&, G&);
};
constexpr StrikeAbility strike_abilities[] = {
    {ability_poison, poisoning},    {ability_venom_web, poisoning},
    {ability_fire, fire_strike},    {ability_curse, curse},
    {ability_mind_lock, mind_lock}, {ability_gold_theft, gold_theft},
    {ability_mana_burn, mana_burn},
};

// Slots compound, each cutting what the earlier ones left: two beast items against a beast take
// 100 to 80, then to 64.
double protect(double u, const obj_enemy& e, const G& g) {
  for (int n = 1; n <= state::equipment_slot_count; ++n) {
    const double code = g.spec[n];
    if ((code == protect_beasts && e.type == type_beast) ||
        (code == protect_undead && e.type == type_undead))
      u = plat::R(u - 0.2 * u);
    else if (code == protect_all)
      u = u - plat::R(0.1 * u);
  }
  return u;
}

void land(hero_fight& h, obj_enemy& e, G& g) {
  // Worked out before the abilities run, so a curse from this blow cannot change its damage.
  double u = enemy_strike_damage(e.at, g.df, g.dfp, g.brn);
  plat::sound_play(plat::sound_find("snd_attak"));
  u = protect(u, e, g);
  for (const StrikeAbility& a : strike_abilities)
    if (a.code == e.special && ability_fires(e.specialver)) a.act(h, g);
  if (u <= 0) u = 1;
  // The minimum of 1 is set before this cut, so it bounds the uncut damage; 30 becomes 10.
  if (g.char_ == state::class_paladin && h.brs > 0) u = plat::R(u / 3);
  if (arena().portrait_hurt) arena().portrait_hurt();
  // A mana burn given by the ability loop above already counts here, so the strike that brings it
  // costs mana too.
  if (plat::instance_exists<obj_effect_balance>()) g.mana -= u;
  g.hp -= u;
  h.uron = u;
  damage_text(h, u);
}

void hold(hero_fight& h, bool visible_web, int steps) {
  h.hod = -1;
  obj_effect_web::start(h, visible_web);
  // When alarm 4 runs out, fight_timer sets `hod` to 0 and `attack` to 1, so the enemy strikes
  // again without a hero turn in between.
  h.alarm[4] = steps;
  h.press = 1;
  h.attack = 0;
}

// Alarm 1 adds the same offset back, so `st` must stay unchanged until then. The view stops
// following meanwhile, or it would move with the jolt.
void nudge(hero_fight& h) {
  double dx, dy;
  toward_enemy(h.st, dx, dy);
  h.x -= hero_fight::recoil * dx;
  h.y -= hero_fight::recoil * dy;
  plat::view(0).follow = plat::noone;
  h.alarm[1] = hand_back_steps;
}

}  // namespace

void enemy_strike(hero_fight& h, obj_enemy& e) {
  G* g = state::record();
  if (!g) return;
  h.effect = effect_struck;
  if (e.has_status(status_poisoned)) tick_enemy(e, ui::text_green);
  if (e.has_status(status_burning)) tick_enemy(e, ui::text_orange);

  h.miss = 0;
  if (agility_contest(g->ag + g->agp, e.ag) > 0)
    h.miss = static_cast<double>(plat::irandom_range(0, 2));
  if (h.miss == 1 || h.miss == 2) {
    plat::sound_play(plat::sound_find("snd_miss"));
    notice_text(h, "MISS");
  } else {
    land(h, e, *g);
  }
  h.miss = 0;

  // Rolled after a miss as well as after a hit. `special` holds one code, so at most one of these
  // rolls is made, and a failed one falls through to the hand-back.
  if (e.special == ability_stun && ability_fires(e.specialver)) {
    hold(h, false, stun_hold_steps);
    h.effect = effect_stunned;
  } else if (e.special == ability_paralysis && ability_fires(e.specialver)) {
    hold(h, false, paralysis_hold_steps);
    h.effect = effect_paralysed;
  } else if (e.special == ability_venom_web && ability_fires(e.specialver)) {
    hold(h, true, web_hold_steps);
  } else {
    obj_effect_web::end_all();
    h.hod = -1;
    h.alarm[5] = hand_back_steps;
  }
  nudge(h);
}

}  // namespace combat
