/*
 * Decides the highlight of a single floor tile by probing what stands on it. Simple tests look at
 * a point near the tile's corner, while the line and reach tests work from its centre and also ask
 * where the hero is. A test that does not apply leaves the tile's present state alone.
 */
#include "combat/skills/target_tiles.hpp"

#include "combat/arena.hpp"
#include "combat/hero_fight.hpp"
#include "combat/obj_enemy.hpp"
#include "combat/skills/skill_rules.hpp"
#include "platform/runtime.hpp"

namespace combat {

namespace {
constexpr double test_offset = 20, centre_offset = 42;
// Measured from the centre, 42 px in, these end 442 px either side of the tile's corner: 42 + 400
// = 442 and 42 - 484 = -442. The reach pair does the same for 84.
constexpr double line_near = 400, line_far = 484;  // right and down, left and up
constexpr double reach_near = 42, reach_far = 126;

bool on(double px, double py, plat::KindId kind) {
  // An arena without a feature kind passes no_kind, which counts as nothing there, so a free tile
  // can still light.
  return kind != plat::no_kind && plat::instance_position(px, py, kind) != nullptr;
}
}  // namespace

TileMark tile_mark(TileTest test, double left, double top) {
  const double tx = left + test_offset, ty = top + test_offset;
  const double cx = left + centre_offset, cy = top + centre_offset;
  auto lit_if = [](bool b) { return b ? TileMark::lit : TileMark::keep; };
  switch (test) {
    case TileTest::hero:
      return lit_if(on(tx, ty, hero_fight::kind_id()));
    case TileTest::free:
      return lit_if(!on(tx, ty, hero_fight::kind_id()) && !on(tx, ty, arena().feature_kind));
    case TileTest::enemy:
      return lit_if(on(tx, ty, obj_enemy::kind_id()));
    case TileTest::line:
      return lit_if(on(cx, cy, obj_enemy::kind_id()) &&
                    hero_touches_cross(cx, cy, line_near, line_near, line_far, line_far) &&
                    clear_to_hero(cx, cy));
    case TileTest::reach:
    case TileTest::undead_reach: {
      auto* e = static_cast<obj_enemy*>(plat::instance_position(cx, cy, obj_enemy::kind_id()));
      if (!e || !hero_touches_cross(cx, cy, reach_near, reach_near, reach_far, reach_far))
        return TileMark::keep;
      if (test == TileTest::reach) return TileMark::lit;
      // Another kind of enemy in reach puts the tile out; with no enemy, or the hero too far off,
      // it was left as it is above.
      return e->type == type_undead ? TileMark::lit : TileMark::unlit;
    }
    case TileTest::none:
      break;
  }
  return TileMark::keep;
}

}  // namespace combat
