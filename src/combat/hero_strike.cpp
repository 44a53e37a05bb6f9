/*
 * Carries out the hero's blow on a pressed enemy and passes the turn on. A gate of conditions
 * comes first, then his own poison and fire hurt him, then the blow misses or lands. A landed one
 * builds up its damage from the base, criticals and worn specials, and takes it from the enemy's
 * health only at the end. A dead enemy starts its fade; a living one gets the turn unless a
 * control effect holds it.
 */
#include "combat/hero_strike.hpp"

#include "combat/combat_rules.hpp"
#include "combat/enemy_roster.hpp"
#include "combat/fight_feedback.hpp"
#include "combat/hero_fight.hpp"
#include "combat/obj_effect_fire.hpp"
#include "combat/obj_effect_poison.hpp"
#include "combat/obj_enemy.hpp"
#include "combat/obj_light_udar.hpp"
#include "combat/obj_tryaska.hpp"
#include "platform/assets.hpp"
#include "platform/particles.hpp"
#include "platform/random.hpp"
#include "platform/reals.hpp"
#include "platform/runtime.hpp"
#include "platform/sound.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"
#include "state/record_queries.hpp"
#include "ui/modal.hpp"
#include "ui/obj_text_up.hpp"
#include "ui/particle_presets.hpp"
#include "ui/screen_kit.hpp"

namespace combat {

namespace {

using G = state::obj_global_controll;

constexpr int protect_fire = 13, protect_poison = 14;

// The hero's own poison or burn at the start of his strike.
void tick_hero(const hero_fight& h, G& g, int protection, int fill) {
  // For n = 100 the roll is 30 to 50, or 10 to 30 with the protection worn; a resistance of 20
  // then turns 40 into 32. Unlike the enemy's tick, this one has no minimum.
  const double n = g.en + g.enp;
  const bool guarded = state::specials_worn(protection) > 0;
  double u = static_cast<double>(
      plat::irandom_range(static_cast<long long>(plat::R((guarded ? 0.1 : 0.3) * n)),
                          static_cast<long long>(plat::R((guarded ? 0.3 : 0.5) * n))));
  u = plat::R(u - u * plat::R(g.re + g.rep) / 100);
  g.hp -= u;
  damage_text(h, u, fill);
}

void poison_enemy(obj_enemy& e) {
  e.give_status(status_poisoned);
  scatter(&G::poisonmain, &G::poison, e.x, e.y, 20);
}

// The worn items' specials, slot by slot, on the damage u.
void specials(obj_enemy& e, G& g, double& u) {
  // Slot order matters, because `u` carries over: with u = 50 and strength 100, code 25 before
  // code 3 gives (50 + 10) * 2 = 120, the reverse 110. Two slots with the same rolled code each
  // make their own roll.
  const double strength = g.at + g.atp;
  for (int n = 1; n <= state::equipment_slot_count; ++n) {
    switch (static_cast<int>(g.spec[n])) {
      case 1:  // health drain, from the health before this blow
        if (one_in(6, 2)) {
          // The drain only adds to the hero; e.hp drops later, in land, by `u` alone.
          g.hp += plat::R(0.1 * e.hp);
          ui::scr_hp_visosal(e, e.x, e.y);
        }
        break;
      case 2:  // mana drain
        if (one_in(6, 2)) {
          g.mana += plat::R(0.1 * e.hp);
          ui::scr_mana_visosal(e, e.x, e.y);
        }
        break;
      case 3:  // damage doubling
        if (one_in(6, 2)) u *= 2;
        break;
      case 4:  // stun chance
        if (one_in(6, 1)) {
          e.eff = control_stunned;
          burst(&G::oglushenmain, &G::oglushen, e.x, e.y - 30, 1);
          e.alarm[3] = enemy_star_steps;
        }
        break;
      case 6:  // fire damage
        if (one_in(6, 2)) {
          e.give_status(status_burning);
          for (int i = 0; i < 3; ++i) burst(&G::fireballudarmain, &G::fireballudar, e.x, e.y, 5);
        }
        break;
      case 7:  // poison damage
        if (one_in(6, 2)) poison_enemy(e);
        break;
      case 8:  // cold damage
        if (one_in(6, 1)) {
          u += plat::R(0.2 * strength);
          for (int i = 0; i < 3; ++i) burst(&G::coldudarmain, &G::coldudar, e.x, e.y, 5);
          e.eff = control_frozen;
        }
        break;
      case 12:  // against undead
        if (e.type == type_undead) {
          u += plat::R(0.2 * strength);
          plat::instance_create<obj_light_udar>(e.x, e.y - 80);
        }
        break;
      case 25:  // additional damage
        u += plat::R(0.1 * strength);
        break;
      default:
        break;
    }
  }
}

// May run twice in one blow, and then compounds: 100 becomes 130, then 169. `krit` lasts just
// until land has shown the damage text.
void critical(obj_enemy& e, double& u) {
  plat::instance_create<obj_tryaska>(e.x, e.y);
  u += plat::R(0.3 * u);
  e.krit = 1;
}

void land(obj_enemy& e, G& g) {
  // A landed strike ends a stun, a freeze or a flight, which lands where it is.
  if (e.eff == control_knocked_back)
    e.land();
  else if (e.eff > 0)
    e.eff = control_none;
  // Old control effects are cleared above, before the specials run, so a stun or freeze rolled by
  // this blow outlasts it.
  double u = hero_strike_damage(g.at, g.atp, g.atk, e.df);
  if (agility_contest(e.ag, g.ag + g.agp) < 0 && plat::irandom_range(0, 1) == 1) critical(e, u);
  if (!e.is_boss() && state::hero_has_skill(state::class_warrior, state::skill_furious_blows) &&
      one_in(3))
    critical(e, u);
  plat::sound_play(plat::sound_find("snd_attak"));
  specials(e, g, u);
  if (!e.is_boss()) {
    if (state::hero_has_skill(state::class_thief, state::skill_thief_poison) && one_in(6, 2))
      poison_enemy(e);
    e.clear_status(status_afraid);
  }
  e.hp -= u;
  damage_text(e, u, ui::text_maroon, e.krit == 1);
  e.krit = 0;
}

}  // namespace

void hero_strike(obj_enemy& e) {
  // Either may be absent; the condition below tests both before it reads through them.
  hero_fight* h = hero();
  G* g = state::record();
  // A press on a window lying over the enemy is the window's.
  const bool allowed = h && g && plat::box_gap(e.bbox(), h->bbox()) < strike_reach &&
                       h->spell == 0 && e.dead == 0 && h->boy == 1 && h->hod == 1 &&
                       !ui::window_takes_press();
  if (!allowed) {
    e.miss = 0;
    return;
  }
  if (plat::real_eq(h->image_alpha, stealth_alpha)) h->image_alpha = 1;
  e.ud = 1;
  e.alarm[4] = enemy_slash_steps;
  // Paid before the miss roll, so a missed blow costs health too. The hero's death is not tested
  // here; his own fight_step does that.
  if (plat::instance_exists<obj_effect_poison>()) tick_hero(*h, *g, protect_poison, ui::text_green);
  if (plat::instance_exists<obj_effect_fire>()) tick_hero(*h, *g, protect_fire, ui::text_orange);

  e.miss = 0;
  // Both 1 and 2 mean a miss, so once the contest favours the enemy, a boss dodges one roll in two
  // and others two in three.
  if (agility_contest(e.ag, g->ag + g->agp) > 0)
    e.miss = static_cast<double>(plat::irandom_range(0, e.is_boss() ? 1 : 2));
  if (e.miss == 1 || e.miss == 2) {
    plat::sound_play(plat::sound_find("snd_miss"));
    notice_text(e, "MISS");
  } else {
    land(e, *g);
  }
  e.miss = 0;

  if (e.hp <= 0) {
    e.dead = 1;
    e.alarm[2] = enemy_fade_steps;
    // `hod` stays 1 and no enemy turn is booked.
    return;
  }
  e.recoil_from(h->bbox(), 58);
  // An enemy under a control effect gets no turn: `hod` stays 1, so the hero may strike again.
  if (e.eff == control_none) {
    e.alarm[0] = handoff_turn_steps;
    h->hod = 2;
  }
}

}  // namespace combat
