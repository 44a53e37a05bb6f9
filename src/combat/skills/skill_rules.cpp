/*
 * Holds the arithmetic and geometry that the casts and their projectiles share. A cast typically
 * tests its target with the line and tile rules, then takes a level and a damage roll, and passes
 * the turn on through cast_hand_off. The geometry is measured from the enemy towards the hero, and
 * without a hero its tests fail instead of reading a position.
 */
#include "combat/skills/skill_rules.hpp"

#include <algorithm>
#include <cmath>

#include "combat/arena.hpp"
#include "combat/combat_rules.hpp"
#include "combat/fight_feedback.hpp"
#include "combat/hero_fight.hpp"
#include "combat/obj_enemy.hpp"
#include "platform/particles.hpp"
#include "platform/random.hpp"
#include "platform/reals.hpp"
#include "platform/runtime.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"
#include "state/record_queries.hpp"
#include "ui/obj_text_up.hpp"
#include "ui/screen_kit.hpp"

namespace combat {

namespace {
constexpr int max_level = 5;
constexpr double line_reach = 442, kick_reach = tile;

// The enemy's tile from the hero's, and the way pointing away from him.
struct Beside {
  double dc, dr, away;
};
// Screen y grows downwards while angles run anticlockwise, so an enemy one row below is pushed
// along 270.
constexpr Beside beside[] = {{1, 0, 0}, {-1, 0, 180}, {0, 1, 270}, {0, -1, 90}};
}  // namespace

double cast_level(int code) {
  const int level = state::whole_in(state::skill_level(code), 0, max_level);
  return level < 0 ? 0 : level;
}

bool level_in_table(int code) {
  return state::whole_in(state::skill_level(code), 0, max_level) >= 0;
}

// Agility 20 at level 4 gives a base of 100 before the spread. The divisor needs a level below 6,
// which cast_level's limit of 5 ensures.
double dagger_damage(double agility, double level) {
  const double a = agility * 10 / (6 - level);
  return plat::R(a + spread_roll(a, 0.1));
}

// Level 1 with intellect 10 makes p 7.89, so the plain roll lies between 14.89 and 17.69, plus 1
// for the cubed level. At level 0 everything but the power term vanishes, and that term is 1.
double fireball_damage(double intellect, double level, bool fiery) {
  const double p = std::pow(1.7, 2 * level) + intellect / 2 * level;
  const double lo = fiery ? 8 : 7, hi = fiery ? 11.2 : 9.8;
  return plat::R(roll_between(lo * level + p, hi * level + p) + level * level * level);
}

// The exponent is the level squared, so growth is steep: the power term is about 8.35 at level 2
// but over half a million at level 5.
double lightning_damage(double intellect, double level) {
  const double q = std::pow(1.7, level * level) + intellect / 2;
  const double l2 = level * level;
  return plat::R(roll_between(0.25 * l2 + q, 0.35 * l2 + q) + l2 * level);
}

double whirlwind_first_damage(double strength, double atk, double level) {
  const double v = std::pow(2.3, level) + strength + atk / (6 - level);
  return plat::R(roll_between(0.7 * v, 0.8 * v));
}

double whirlwind_later_damage(double strength, double atk) {
  const double w = strength + atk / 2;
  return plat::R(roll_between(0.7 * w, 0.8 * w));
}

// Casts that act at once pass false; hits pass true, so an engaged enemy they have just killed is
// not given the turn.
void cast_hand_off(bool need_alive) {
  hero_fight* h = hero();
  if (!h || h->boy != 1) return;
  obj_enemy* e = engaged_enemy(*h);
  if (e && (!need_alive || e->hp > 0)) hand_off(*h, *e);
}

bool hero_touches_cross(double x, double y, double right, double down, double left, double up) {
  const plat::KindId k = hero_fight::kind_id();
  return plat::collision_line(x, y, x + right, y, k) ||
         plat::collision_line(x, y, x, y + down, k) || plat::collision_line(x, y, x - left, y, k) ||
         plat::collision_line(x, y, x, y - up, k);
}

bool clear_to_hero(double x, double y) {
  hero_fight* h = hero();
  if (!h) return false;
  const plat::KindId wall = arena().wall_kind;
  return wall == plat::no_kind || !plat::collision_line(x, y, h->x, h->y, wall);
}

// The cross has no diagonals: an enemy within 442 px is still refused when none of its four
// segments meets the hero's box.
bool in_line(const obj_enemy& e) {
  return hero_touches_cross(e.x, e.y, line_reach, line_reach, line_reach, line_reach) &&
         clear_to_hero(e.x, e.y);
}

bool within_reach(const obj_enemy& e) {
  return hero_touches_cross(e.x, e.y, kick_reach, kick_reach, kick_reach, kick_reach);
}

double away_from_hero(const obj_enemy& e) {
  hero_fight* h = hero();
  if (!h) return -1;
  // By tiles, not by the 60-px points on his box: a blow's recoil leaves
  // him, or a strike's the enemy, 8 px off the tile's centre for 10 steps.
  const double dc = (tile_corner(e.x) - tile_corner(h->x)) / tile;
  // Both corners lie on the tile grid, so the quotients are whole and the exact comparison below
  // holds. Sharing a tile gives 0, 0, which is not in the table and yields -1.
  const double dr = (tile_corner(e.y) - tile_corner(h->y)) / tile;
  for (const Beside& b : beside)
    if (b.dc == dc && b.dr == dr) return b.away;
  return -1;
}

bool enemy_on_cell(double x, double y) {
  const double left = tile_corner(x), top = tile_corner(y);
  for (plat::Instance* i : plat::instances_of(obj_enemy::kind_id()))
    if (tile_corner(i->x) == left && tile_corner(i->y) == top) return true;
  return false;
}

double normal_degrees(double degrees) {
  // fmod keeps the sign of its input, hence the correction: -90 becomes 270, and 360 becomes 0.
  const double d = std::fmod(degrees, 360);
  return d < 0 ? d + 360 : d;
}

double back_direction(double x1, double y1, double x2, double y2) {
  return normal_degrees(plat::point_direction(x1, y1, x2, y2) + 180);
}

void prevr_burst(state::obj_global_controll& g, const obj_enemy& e, int life_min, int life_max) {
  plat::part_type_life(static_cast<int>(g.prevr), life_min, life_max);
  plat::part_type_sprite(static_cast<int>(g.prevr), e.sprite_index, false, false, false);
  burst(&state::obj_global_controll::prevrmain, &state::obj_global_controll::prevr, e.x, e.y, 5);
}

// The recolouring stays on the shared preset even when there is no hero to draw the ring around.
void strah_ring(state::obj_global_controll& g, int c1, int c2, int c3) {
  plat::part_type_colour3(static_cast<int>(g.strah), c1, c2, c3);
  if (hero_fight* h = hero())
    burst(&state::obj_global_controll::strahmain, &state::obj_global_controll::strah, h->x, h->y,
          5);
}

}  // namespace combat
