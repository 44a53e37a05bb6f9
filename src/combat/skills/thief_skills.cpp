// The thief's casts: Stealth, Throw a dagger, Theft and Blow of the shadows.
#include "combat/arena.hpp"
#include "combat/hero_fight.hpp"
#include "combat/obj_enemy.hpp"
#include "combat/skills/launch.hpp"
#include "combat/skills/obj_effect_noji.hpp"
#include "combat/skills/skill_rules.hpp"
#include "combat/skills/skill_table.hpp"
#include "platform/reals.hpp"
#include "platform/runtime.hpp"
#include "ui/obj_black.hpp"

namespace combat {

namespace {
constexpr double strike_depth = -9000;
}  // namespace

void cast_stealth(const Cast& c) {
  // Already hidden: nothing to pay for.
  if (!plat::real_eq(c.hero.image_alpha, 1)) return;
  c.hero.image_alpha = stealth_alpha;
  c.charge();
}

void cast_throw_dagger(const Cast& c) {
  if (!in_line(*c.target)) return;
  launch_at<obj_effect_noji>(c.hero, *c.target);
  c.charge();
}

void cast_theft(const Cast& c) {
  obj_enemy& e = *c.target;
  if (!within_reach(e) || e.item != 1) return;
  e.item = 0;
  c.charge();
  if (arena().steal) arena().steal(e.x, e.y);
}

void cast_shadow_blow(const Cast& c) {
  // The veil keeps itself on the view; its strike is the fight's.
  const plat::View& v = plat::view(0);
  auto* veil = plat::instance_create<ui::obj_black>(v.x, v.y);
  veil->spell = 1;
  veil->depth = strike_depth;
  veil->image_alpha = 0;
  c.charge();
}

}  // namespace combat
