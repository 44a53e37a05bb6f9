// The mage's casts: Fireball, Teleportation, Meditation, Transform,
// Silence, Fiery explosion, Lightning and Frostbolt.
#include <algorithm>

#include "combat/arena.hpp"
#include "combat/hero_fight.hpp"
#include "combat/obj_enemy.hpp"
#include "combat/skills/launch.hpp"
#include "combat/skills/obj_effect_fireball.hpp"
#include "combat/skills/obj_effect_molniya.hpp"
#include "combat/skills/obj_effect_port.hpp"
#include "combat/skills/obj_effect_zamoroz.hpp"
#include "combat/skills/skill_rules.hpp"
#include "combat/skills/skill_table.hpp"
#include "platform/assets.hpp"
#include "platform/particles.hpp"
#include "platform/reals.hpp"
#include "platform/runtime.hpp"
#include "platform/sound.hpp"
#include "state/obj_global_controll.hpp"

namespace combat {

namespace {
constexpr double meditation_hp = 5, meditation_mana = 10;
constexpr int transform_life_min = 10, transform_life_max = 40;
constexpr int bolts_per_enemy = 3;
constexpr double bolt_life = 40;
// The fiery explosion's fireballs fly right, up, left and down.
constexpr double explosion_back[] = {180, 270, 0, 90};

void play(const char* sound) { plat::sound_play(plat::sound_find(sound)); }
}  // namespace

// The hero only launches the fireball here. The hit, and the hand-off of the turn that follows it,
// happen later in the projectile's touch_enemy. A dead target, or one out of line, returns before
// the charge.
void cast_fireball(const Cast& c) {
  if (!(c.target->hp > 0) || !in_line(*c.target)) return;
  launch_at<obj_effect_fireball>(c.hero, *c.target);
  c.charge();
}

void cast_teleport(const Cast& c) {
  play("snd_magick");
  auto* port = plat::instance_create<obj_effect_port>(c.hero.x, c.hero.y);
  port->xcell = tile_corner(c.x);
  port->ycell = tile_corner(c.y);
  c.charge();
}

// The effect is set even when the cast is then refused. Health must be strictly above 5, so paying
// 5 cannot bring the hero to 0. The gain stops at the maximum: 45 mana of 50 becomes 50, not 55.
void cast_meditation(const Cast& c) {
  c.hero.effect = effect_meditation;
  state::obj_global_controll& g = c.g;
  if (!(g.hp > meditation_hp) || !(g.mana < g.maxmana)) return;
  play("snd_magick");
  g.hp -= meditation_hp;
  g.mana = std::min(g.mana + meditation_mana, g.maxmana);
  cast_hand_off(false);
}

// Frame 0 doubles as the mark of an enemy already transformed, so the halving below cannot be
// applied twice to one enemy.
void cast_transform(const Cast& c) {
  obj_enemy& e = *c.target;
  state::obj_global_controll& g = c.g;
  if (!(e.hp > 0) || !(e.at < g.in + g.inp) || e.image_index == 0 || e.is_boss()) return;
  // The shared preset keeps the look of the last one transformed.
  prevr_burst(g, e, transform_life_min, transform_life_max);
  play("snd_magick");
  e.image_index = 0;
  // Attack, defence and health each lose their rounded half: 10 becomes 5.
  for (double* stat : {&e.at, &e.df, &e.hp}) *stat -= plat::R(*stat / 2);
  c.charge();
  cast_hand_off(false);
}

// A status that does not take ends the cast before the charge and the hand-off, leaving the turn
// with the hero.
void cast_silence(const Cast& c) {
  obj_enemy& e = *c.target;
  if (!e.give_status(status_silenced)) return;
  e.special = 0;
  c.charge();
  cast_hand_off(false);
}

// No fireball is made here; fiery_explosion_fireballs makes the four.
void cast_fiery_explosion(const Cast& c) {
  c.hero.effect = effect_fiery_explosion;
  c.charge();
}

void fiery_explosion_fireballs(hero_fight& h) {
  for (double back : explosion_back) {
    auto* f = plat::instance_create<obj_effect_fireball>(h.x, h.y);
    f->direction = back;
    // none
    f->t = 1;
  }
}

// Every enemy gets three bolts, but the cast is charged once. Bolts for one enemy start alike and
// part through their random turns.
void cast_lightning(const Cast& c) {
  play("snd_molniya");
  plat::with_each<obj_enemy>([&](obj_enemy& e) {
    for (int i = 0; i < bolts_per_enemy; ++i)
      obj_effect_molniya::send(c.hero.x, c.hero.y, e, bolt_life);
  });
  c.charge();
}

void cast_frostbolt(const Cast& c) {
  if (!(c.target->hp > 0) || !in_line(*c.target)) return;
  launch_at<obj_effect_zamoroz>(c.hero, *c.target);
  c.charge();
}

}  // namespace combat
