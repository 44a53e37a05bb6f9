// The active skills of the four classes: which press each takes, which
// floor tiles it lights while armed, and its cast.
#pragma once

namespace state {
class obj_global_controll;
}

namespace combat {

class hero_fight;
class obj_enemy;

// Which press casts an armed skill; every other press outside the bottom
// panel cancels it, except where the level controller's casting block
// ignores one (the free point and the meditation point).
enum class Target {
  hero,        // a press on the hero
  enemy,       // a press on an enemy: the target, whose further conditions the cast tests
  free_point,  // floor on none of enemy, panels, wall, feature, hero (the hero cancels)
  meditation,  // a point on no enemy, panel or wall (a feature cancels)
  none,        // armed but never cast: any press outside the bottom panel clears it
};

// Which floor tiles light while the skill is armed.
enum class TileTest { none, hero, free, enemy, line, reach, undead_reach };

// What a cast gets: the hero, the record, the enemy under the press (enemy
// rules) and the press point.
struct Cast {
  hero_fight& hero;
  state::obj_global_controll& g;
  obj_enemy* target;
  double x, y;
  // The armed cost leaves the record's mana, which may go below 0.
  void charge() const;
};

struct SkillRow {
  int hero_class;
  int code;
  Target target;
  TileTest tile;
  void (*cast)(const Cast&);  // nullptr for a skill that is never cast
};

// The row of an active skill; nullptr for a passive code, a code outside
// 1..10 or a class outside 1..4.
const SkillRow* active_skill(double hero_class, double code);

// The casts, by class.
void cast_stealth(const Cast&);
void cast_throw_dagger(const Cast&);
void cast_theft(const Cast&);
void cast_shadow_blow(const Cast&);
void cast_fireball(const Cast&);
void cast_teleport(const Cast&);
void cast_meditation(const Cast&);
void cast_transform(const Cast&);
void cast_silence(const Cast&);
void cast_fiery_explosion(const Cast&);
void cast_lightning(const Cast&);
void cast_frostbolt(const Cast&);
void cast_furious_kick(const Cast&);
void cast_berserker(const Cast&);
void cast_fear(const Cast&);
void cast_broken_shield(const Cast&);
void cast_whirlwind(const Cast&);
void cast_healing(const Cast&);
void cast_prayer(const Cast&);
void cast_light_ray(const Cast&);
void cast_exile_undead(const Cast&);
void cast_heavenly_punishment(const Cast&);
void cast_double_damage(const Cast&);

// The four fireballs that leave the hero when his fiery explosion ends.
void fiery_explosion_fireballs(hero_fight& h);

}  // namespace combat
