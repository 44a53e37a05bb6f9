// The paladin's casts: Healing, Prayer, Light ray, Exile undead, Heavenly
// punishment and Double damage.
#include <algorithm>

#include "combat/fight_feedback.hpp"
#include "combat/hero_fight.hpp"
#include "combat/obj_enemy.hpp"
#include "combat/skills/obj_effect_luch.hpp"
#include "combat/skills/obj_effect_molniya.hpp"
#include "combat/skills/skill_rules.hpp"
#include "combat/skills/skill_table.hpp"
#include "platform/draw.hpp"
#include "platform/particles.hpp"
#include "platform/runtime.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"

namespace combat {

namespace {
constexpr int exile_life = 50;
constexpr int punishment_bolts = 5;
constexpr double ray_wiggle = 20;
constexpr double double_damage_kills = 3;
}  // namespace

void cast_healing(const Cast& c) {
  c.hero.effect = effect_heal;
  const double level = cast_level(state::skill_healing);
  c.g.hp += 10 * (level * level + 1);
  if (c.g.hp > c.g.maxhp) c.g.hp = c.g.maxhp;
  c.charge();
}

void cast_prayer(const Cast& c) {
  strah_ring(c.g, plat::make_colour(255, 255, 128), plat::make_colour(192, 192, 192),
             plat::make_colour(255, 255, 0));
  const double u = c.g.df + c.g.dfp;
  plat::with_each<obj_enemy>([&](obj_enemy& e) {
    if (e.type != type_undead) return;
    e.hp -= u;
    damage_text(e, u);
    c.charge();  // once for every undead struck
  });
}

void cast_light_ray(const Cast& c) {
  if (!in_line(*c.target)) return;
  const double aim = plat::point_direction(c.hero.x, c.hero.y, c.target->x, c.target->y);
  plat::part_type_direction(static_cast<int>(c.g.luch), aim, aim, 0, 0);
  plat::part_type_orientation(static_cast<int>(c.g.luch), aim, aim, 0, ray_wiggle, false);
  c.hero.effect = effect_light_ray;
  auto* ray = plat::instance_create<obj_effect_luch>(c.hero.x, c.hero.y);
  ray->direction = aim;
  c.charge();
}

void cast_exile_undead(const Cast& c) {
  obj_enemy& e = *c.target;
  if (e.type != type_undead || !(e.df < c.g.df + c.g.dfp) || away_from_hero(e) < 0) return;
  e.item = 0;
  prevr_burst(c.g, e, exile_life, exile_life);
  c.charge();
  // Its destruction runs the kill: experience and counts, a key, no loot.
  plat::instance_destroy(&e);
}

void cast_heavenly_punishment(const Cast& c) {
  // Made above the target and moved up to the view's top edge at once.
  const obj_enemy& e = *c.target;
  const double top = plat::view(0).y;
  for (int i = 0; i < punishment_bolts; ++i)
    obj_effect_molniya::send(e.x, top, e, plat::point_distance(e.x, top, e.x, e.y) / 4);
}

void cast_double_damage(const Cast& c) { c.hero.brs = double_damage_kills; }

}  // namespace combat
