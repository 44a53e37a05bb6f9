/*
 * Deals four area strikes around a fixed point, driven by one alarm that rearms itself. Creation
 * reads the level and rolls the first strike's damage; the alarm then counts strikes and passes
 * the count on to pick the tile. The same count sets how opaque the swirl is drawn.
 */
#include "combat/skills/obj_effect_vihr.hpp"

#include "combat/fight_feedback.hpp"
#include "combat/obj_enemy.hpp"
#include "combat/skills/skill_rules.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/reals.hpp"
#include "platform/runtime.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"

namespace combat {

using G = state::obj_global_controll;

namespace {
constexpr int last_strike = 4;
constexpr double reach = 84;
// Strike k looks right, above, left, below.
constexpr double strike_dx[] = {1, 0, -1, 0}, strike_dy[] = {0, -1, 0, 1};
constexpr int swirl_burst = 3;
constexpr double swirl_dx = 20, swirl_dy = 84;
constexpr double turn = 24;  // degrees a step of its drawn swirl
}  // namespace

void obj_effect_vihr::on_create() {
  sprite_index = plat::sprite_find("spr_effect_vihr");
  image_speed = 0;
  depth = -y - 2;
  level = cast_level(state::skill_whirlwind);
  // Only the first strike uses this roll and the level; without a record it stays 0.
  if (state::obj_global_controll* g = state::record())
    uron = whirlwind_first_damage(g->at + g->atp, g->atk, level);
  alarm[0] = strike_steps;
}

void obj_effect_vihr::on_step() {
  image_angle += turn;
  burst(&G::vihrmain, &G::vihr, x + swirl_dx, y + swirl_dy, swirl_burst);
}

void obj_effect_vihr::on_timer(int n) {
  if (n != 0) return;
  strikes += 1;
  // The alarm fires at steps 5, 10, 15 and 20 to strike; the fifth firing, at step 25, only ends
  // the object.
  if (strikes > last_strike) {
    plat::instance_destroy(this);
    return;
  }
  strike(static_cast<int>(strikes));
  alarm[0] = strike_steps;
}

// k must be 1..4, since k - 1 indexes the direction tables. A tile with no enemy on it uses up its
// strike.
void obj_effect_vihr::strike(int k) {
  auto* e = static_cast<obj_enemy*>(plat::instance_position(
      x + reach * strike_dx[k - 1], y + reach * strike_dy[k - 1], obj_enemy::kind_id()));
  state::obj_global_controll* g = state::record();
  if (!e || !g) return;
  const double u = k == 1 ? uron : whirlwind_later_damage(g->at + g->atp, g->atk);
  // Defence counts as a percentage: 50 damage against a defence of 20 takes 50 - 10 = 40 health.
  const double d = plat::R(u - u * e->df / 100);
  e->hp -= d;
  damage_text(*e, d);
}

void obj_effect_vihr::on_draw() {
  // It turns once round while it lasts and fades at its end.
  const double left = (last_strike + 1 - strikes) / (last_strike + 1.0);
  plat::draw_sprite_ext(sprite_index, 0, x, y, 1, 1, image_angle, plat::c_white, 0.55 * left + 0.2);
}

void obj_effect_vihr::list_fields(std::vector<Field>& out) {
  out.insert(out.end(), {{"strikes", &strikes}, {"level", &level}, {"uron", &uron}});
}

}  // namespace combat
