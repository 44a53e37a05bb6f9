// What the class skills share: the level a cast reads, the damage rolls of
// the projectiles, the hand-off of the turn after a cast or a hit, the
// geometry of the target rules, and the ring of Fear and Prayer.
#pragma once

#include "platform/instance.hpp"

namespace state {
class obj_global_controll;
}

namespace combat {

class hero_fight;
class obj_enemy;

// The level of the first spell slot holding `code` (0 when none does), a
// whole 0..5; a value outside the skill tree's table counts as 0.
double cast_level(int code);
// A level read for arming: false when the slot's level lies outside 0..5.
bool level_in_table(int code);

// Damage rolls, each taken whole.
// The thrown dagger: A +- 10 %, A = agility x 10 / (6 - L).
double dagger_damage(double agility, double level);
// The fireball (fiery = the fiery explosion's) and the frostbolt.
double fireball_damage(double intellect, double level, bool fiery);
// The lightning bolt.
double lightning_damage(double intellect, double level);
// The whirlwind's first strike, and each later one.
double whirlwind_first_damage(double strength, double atk, double level);
double whirlwind_later_damage(double strength, double atk);

// The turn goes to the engaged enemy while the hero fights; `need_alive`
// also asks that enemy's health be above 0 (a projectile's hit).
void cast_hand_off(bool need_alive);

// The hero touches one of the four segments from (x, y): `right` px to the
// right, `down` down, `left` to the left, `up` up.
bool hero_touches_cross(double x, double y, double right, double down, double left, double up);
// No wall lies on the segment from (x, y) to the hero's position.
bool clear_to_hero(double x, double y);
// The target rules measured from an enemy: in line (442 px, no wall
// between) and within reach (84 px).
bool in_line(const obj_enemy& e);
bool within_reach(const obj_enemy& e);
// The hero stands on a tile beside the enemy's (Furious kick, Exile
// undead): the direction pointing away from him, 0 right, 90 up, 180 left,
// 270 down; -1 when he does not.
double away_from_hero(const obj_enemy& e);

// An enemy stands on the 84-px cell that holds (x, y).
bool enemy_on_cell(double x, double y);

// The back direction of a flight from (x1, y1) to (x2, y2): the direction
// reversed, 0..360; the flyer moves with a negative speed.
double back_direction(double x1, double y1, double x2, double y2);
// Degrees brought into 0..360.
double normal_degrees(double degrees);

// The transformation preset takes the look of the enemy's first frame and
// lives life_min..life_max steps; 5 of it at the enemy (Transform, Exile).
void prevr_burst(state::obj_global_controll& g, const obj_enemy& e, int life_min, int life_max);
// The ring of Fear and Prayer: the shared preset recoloured, 5 at the hero.
void strah_ring(state::obj_global_controll& g, int c1, int c2, int c3);

}  // namespace combat
