/*
 * Finds a random tile centre for a new object by drawing tiles until place_allowed accepts one.
 */
#include "dungeon/place_object.hpp"

#include "dungeon/dungeon_globals.hpp"
#include "dungeon/obj_luck.hpp"
#include "dungeon/obj_obj.hpp"
#include "dungeon/path.hpp"
#include "dungeon/player.hpp"
#include "platform/random.hpp"
#include "platform/runtime.hpp"

namespace dungeon {

namespace {
// More than one 84 px tile, so straight neighbours at 84 px are refused while diagonal ones at
// about 119 px pass.
constexpr double keep_off = 100;
}

bool place_allowed(double cx, double cy) {
  // Floor tiles stand on their top-left corner, 42 px up and left of the centre.
  if (!plat::instance_position(cx - 42, cy - 42, path::kind_id())) return false;
  if (plat::instance_position(cx, cy, obj_obj::kind_id())) return false;
  if (plat::instance_position(cx, cy, player::kind_id())) return false;
  player* hero = plat::find<player>(hero_id);
  obj_luck* hatch = plat::instance_first<obj_luck>();
  if (!hero || !hatch) return true;
  return plat::point_distance(cx, cy, hero->x, hero->y) > keep_off &&
         plat::point_distance(cx, cy, hatch->x, hatch->y) > keep_off;
}

void place_pick(int maze_width, int /*maze_height*/, double& cx, double& cy) {
  // Rows use the width as well: a width of 10 gives 0..20 both ways. The loop ends only when a
  // tile passes, so the level must hold a free one.
  const int last = 2 * maze_width;
  for (;;) {
    int c = static_cast<int>(plat::irandom_range(0, last));
    int r = static_cast<int>(plat::irandom_range(0, last));
    cx = tile_cx(c);
    cy = tile_cy(r);
    if (place_allowed(cx, cy)) return;
  }
}

}  // namespace dungeon
