/*
 * Springs a floor trap once for each visit of the hero. A step onto it rolls his agility against
 * the trap, then shows either the damage or a save. The flag stays set until he leaves, which arms
 * the trap again.
 */
#include "dungeon/obj_lovushka.hpp"

#include <algorithm>
#include <string>

#include "combat/fight_feedback.hpp"
#include "dungeon/dungeon_globals.hpp"
#include "dungeon/dungeon_record.hpp"
#include "dungeon/hero_hurt.hpp"
#include "dungeon/path.hpp"
#include "dungeon/player.hpp"
#include "platform/assets.hpp"
#include "platform/runtime.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"

namespace dungeon {

namespace {
constexpr long long trap_roll_max = 20;
constexpr long long damage_min = 3, damage_max = 6;
}  // namespace

int trap_damage(double agility, const Roll& roll) {
  const long long bound = state::record_int(agility);
  const long long hero = roll(std::min(0LL, bound), std::max(0LL, bound));
  const long long trap = roll(0, trap_roll_max);
  // A tie saves him, and the damage is rolled only on a hit.
  return hero < trap ? static_cast<int>(roll(damage_min, damage_max)) : 0;
}

void obj_lovushka::on_create() {
  sprite_index = plat::sprite_find("spr_lovushka");
  image_speed = 0.2;
  set_box(-42, -42, 42, 42);
  depth = on_floor_depth;
}

void obj_lovushka::on_step() {
  player* hero = plat::find<player>(hero_id);
  // What counts is the trap's centre point lying in the hero's box, not the two boxes touching.
  if (!hero || !hero->bbox().contains(x, y)) {
    a = 0;
    return;
  }
  if (a != 0) return;  // it strikes once a visit
  a = 1;
  state::obj_global_controll* g = state::record();
  if (!g) return;
  int damage = trap_damage(g->ag + g->agp, game_roll());
  // The skill cancels the damage after the rolls, so he still sees the save notice.
  if (hero_has_skill(state::class_thief, state::skill_traps_detection)) damage = 0;
  if (damage > 0) {
    hero_hurt(damage);
    combat::damage_text(*this, damage);
  } else {
    combat::notice_text(*this, "SAVE");
  }
}

void obj_lovushka::list_fields(std::vector<Field>& out) { out.push_back({"a", &a}); }

}  // namespace dungeon
