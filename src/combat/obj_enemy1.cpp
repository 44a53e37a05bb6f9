/*
 * Sets up a regular enemy once, at creation: a random frame from the dungeon's range picks the
 * kind, the shared base prepares pictures and grid, and the roster row of that frame supplies the
 * stats.
 */
#include "combat/obj_enemy1.hpp"

#include "combat/arena.hpp"
#include "combat/enemy_roster.hpp"
#include "platform/random.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"
#include "state/record_queries.hpp"

namespace combat {

void obj_enemy1::on_create() {
  state::obj_global_controll* g = state::record();
  if (state::hero_has_skill(state::class_paladin, state::skill_detect_evil))
    mark_map(x, y, state::map_enemy);
  long long lo, hi;
  enemy_kind_range(g ? state::record_int(g->dunge) : 1, lo, hi);
  image_index = static_cast<double>(plat::irandom_range(lo, hi));
  enemy_setup("spr_enemy1", "spr_enemy1_flash", "spr_enemy1_ice", "spr_enemy1_dead");
  // The frame doubles as the roster key, so it must be drawn first.
  const auto row = roster_row(enemy_roster, static_cast<int>(image_index));
  if (!row) return;
  const Attributes a = roll_attributes(*row, g ? state::record_int(g->level) : 0);
  take_attributes(a);
  type = a.type;
}

}  // namespace combat
