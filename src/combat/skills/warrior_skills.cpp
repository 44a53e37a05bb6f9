// The warrior's casts: Furious kick, Berserker, Fear, Broken shield and
// Whirlwind.
#include <cmath>

#include "combat/arena.hpp"
#include "combat/fight_feedback.hpp"
#include "combat/hero_fight.hpp"
#include "combat/obj_enemy.hpp"
#include "combat/skills/obj_effect_vihr.hpp"
#include "combat/skills/skill_rules.hpp"
#include "combat/skills/skill_table.hpp"
#include "platform/draw.hpp"
#include "platform/particles.hpp"
#include "platform/reals.hpp"
#include "platform/runtime.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"

namespace combat {

using G = state::obj_global_controll;

namespace {
constexpr double kick_cell_half = 10;
constexpr int kick_burst = 10;
constexpr double shield_break = 40;  // per cent of durability
}  // namespace

void cast_furious_kick(const Cast& c) {
  obj_enemy& e = *c.target;
  const double away = away_from_hero(e);
  if (away < 0) return;
  e.eff = control_knocked_back;
  e.direction = away;
  burst(&G::smash2main, &G::smash2, e.x, e.y, kick_burst);
  free_cell(e.x, e.y, kick_cell_half);
  const double u = plat::R(c.g.at + c.g.atp + std::pow(2.5, cast_level(state::skill_furious_kick)));
  e.hp -= u;
  damage_text(e, u);
  c.charge();
}

void cast_berserker(const Cast& c) {
  c.hero.brs = 1;
  // Doubled until the next kill takes the buff back.
  c.g.ateff += c.g.at;
  c.g.at += c.g.at;
  c.charge();
}

void cast_fear(const Cast& c) {
  strah_ring(c.g, plat::make_colour(192, 192, 192), plat::make_colour(0, 0, 0),
             plat::make_colour(255, 128, 128));
  plat::with_each<obj_enemy>([](obj_enemy& e) { e.give_status(status_afraid); });
  c.charge();
}

void cast_broken_shield(const Cast& c) {
  obj_enemy& e = *c.target;
  // Only a shield not broken yet breaks, while a status slot is free.
  if (e.give_status(status_defence_broken)) e.df -= plat::R(e.df * shield_break / 100);
  c.charge();
}

void cast_whirlwind(const Cast& c) {
  plat::instance_create<obj_effect_vihr>(c.hero.x, c.hero.y);
  c.charge();
}

}  // namespace combat
