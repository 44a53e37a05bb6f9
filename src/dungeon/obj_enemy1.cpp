/*
 * Picks a random enemy kind for the dungeon level and rolls that enemy's attributes. The level
 * gives a range of kinds, and one roll in it sets both the frame and the roster row. The shared
 * setup runs before the row is read, and the hero's level then raises the row's bounds.
 */
#include "dungeon/obj_enemy1.hpp"

#include "dungeon/dungeon_globals.hpp"
#include "dungeon/dungeon_record.hpp"
#include "platform/assets.hpp"
#include "platform/random.hpp"
#include "platform/reals.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"

namespace dungeon {

void enemy_kind_range(int d, long long& lo, long long& hi) {
  using plat::R;
  // Each band restarts the range higher: level 15 gives kinds 14 to 22, level 16 gives 23 to 30.
  if (d <= 15) {
    lo = d - 1;
    hi = static_cast<long long>(R(1 + 1.4 * d));
  } else if (d <= 30) {
    lo = d + 7;
    hi = static_cast<long long>(R(8 + 1.4 * d));
  } else {
    lo = d + 15;
    hi = static_cast<long long>(R(16 + 1.4 * d));
  }
}

void obj_enemy1::on_create() {
  using plat::R;
  sprite_index = plat::sprite_find("spr_enemy1");
  state::obj_global_controll* g = state::record();
  const int d = g ? state::record_int(g->dunge) : 1;
  const double lv = g ? state::record_int(g->level) : 0;
  long long lo, hi;
  enemy_kind_range(d, lo, hi);
  const int kind = static_cast<int>(plat::irandom_range(lo, hi));
  image_index = kind;
  enemy_setup();
  // Detect evil shows the regular enemies from the start; the boss only
  // marks himself once the hero comes near.
  if (hero_has_skill(state::class_paladin, state::skill_detect_evil))
    dmap_mark_centre(x, y, state::map_enemy);
  // Guards the roster index; frame and setup are already done by now.
  if (kind < 0 || kind >= static_cast<int>(std::size(enemy_roster))) return;
  const EnemyRow& row = enemy_roster[kind];
  const double lo_add = R(0.3 * lv), hi_add = R(0.5 * lv);
  // The raised bounds are cut to whole numbers: at hero level 5 a 2..2 row becomes 3.5 and 4.5, so
  // 3..4.
  auto roll = [&](int a, int b, double up) {
    return static_cast<double>(
        plat::irandom_range(static_cast<long long>(a + lo_add), static_cast<long long>(b + up)));
  };
  hp = R(plat::random_range(row.hp_a + lo_add, row.hp_b + hi_add) * 7);
  maxhp = hp;
  at = roll(row.at_a, row.at_b, hi_add);
  df = roll(row.df_a, row.df_b, row.df_steep ? R(0.7 * lv) : hi_add);
  ag = roll(row.ag_a, row.ag_b, hi_add);
  re = static_cast<double>(plat::irandom_range(row.re_a, row.re_b));
  ex = row.x * (R(0.5 * lv) + 1);
  type = row.type;
  special = row.special;
  specialver = row.specialver;
}

}  // namespace dungeon
