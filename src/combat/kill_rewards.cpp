/*
 * Pays out a kill: experience and regeneration go into the record first, then the level is tested
 * once, and last the battle buffs and the hero's `brs` count are settled. Without a hero object,
 * the record is still updated.
 */
#include "combat/kill_rewards.hpp"

#include "combat/combat_rules.hpp"
#include "combat/hero_fight.hpp"
#include "platform/reals.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"
#include "state/record_queries.hpp"

namespace combat {

namespace {
using G = state::obj_global_controll;
constexpr int double_experience = 5, health_regeneration = 27, mana_regeneration = 28;
}  // namespace

bool level_up(G& g, hero_fight* h, bool boss) {
  if (!(g.ex >= g.exup)) return false;
  if (boss && !(g.level < boss_level_cap)) return false;
  g.level += 1;
  // From 100 the next threshold is 175, or 150 after a boss kill.
  g.exup += plat::R((boss ? 0.5 : 0.75) * g.exup);
  g.ex = 0;  // the surplus is lost
  g.point += 1;
  if (h) h->effect = effect_level_up;
  if (!boss && g.level > 1) g.chall[1] = 1;
  return true;
}

void end_battle_buffs(G& g) {
  for (int k : state::battle_buff_groups) {
    const state::StatGroup& s = state::stat_groups[k];
    if (g.*s.buff != 0) {
      // Negative buffs left by a curse work too: 70 - (-30) = 100.
      g.*s.base -= g.*s.buff;
      g.*s.buff = 0;
    }
  }
}

void grant_kill(G& g, hero_fight* h, const Kill& kill) {
  g.ex += kill.ex;
  if (!kill.boss && state::hero_has_skill(state::class_warrior, state::skill_experienced_warrior))
    g.ex += plat::R(0.5 * kill.ex);
  const double regen = kill.boss ? 0.05 : 0.02;
  for (int n = 1; n <= state::equipment_slot_count; ++n) {
    // Bonuses are taken from kill.ex, not from the running sum: 100 with the warrior's skill and
    // one doubling gives 250.
    if (g.spec[n] == double_experience && one_in(4)) g.ex += kill.ex;
    if (g.spec[n] == health_regeneration) g.hp += plat::R(regen * g.maxhp);
    if (g.spec[n] == mana_regeneration) g.mana += plat::R(regen * g.maxmana);
  }
  level_up(g, h, kill.boss);
  end_battle_buffs(g);
  if (h) {
    if (kill.boss)
      h->brs = 0;
    else if (h->brs > 0)
      h->brs -= 1;
  }
}

}  // namespace combat
