/*
 * Draws a floor tile, records it on the map when the hero comes near and lights it as a target of
 * the armed skill. The highlight d is worked out while drawing, from the hero's spell and the
 * skill's tile rule. roll_frame also serves other sprites that start on a random frame.
 */
#include "dungeon/path.hpp"

#include "combat/skills/target_tiles.hpp"
#include "dungeon/dungeon_globals.hpp"
#include "dungeon/dungeon_record.hpp"
#include "dungeon/player.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/random.hpp"
#include "platform/runtime.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"

namespace dungeon {

// The roll includes `frames` itself, so with 4 frames a roll of 4 wraps to 0 and frame 0 comes up
// twice as often as another. A count of 0 gives frame 0.
int roll_frame(int frames) {
  int roll = static_cast<int>(plat::irandom_range(0, frames));
  return roll % (frames > 0 ? frames : 1);
}

void path::on_create() {
  sprite_index = plat::sprite_find("s_path1");
  // Art 2 takes s_path3 and art 3 takes s_path2; other values keep s_path1.
  switch (dungeon_art()) {
    case 2:
      sprite_index = plat::sprite_find("s_path3");
      break;
    case 3:
      sprite_index = plat::sprite_find("s_path2");
      break;
    default:
      break;
  }
  image_speed = 0;
  set_box(0, 0, 84, 84);
  depth = floor_depth;
  int frames = frame_count();
  a = static_cast<double>(plat::irandom_range(0, frames));
  image_index = static_cast<int>(a) % frames;
}

void path::on_step() {
  // Only an unseen cell is written, so marks of the hero or of features stay.
  if (near_hero(*this) && dmap_get(dmap_index_corner(x), dmap_index_corner(y)) == state::map_unseen)
    dmap_mark_corner(x, y, state::map_floor);
}

void path::on_draw() {
  Instance::on_draw();
  const player* hero = plat::find<player>(hero_id);
  if (!hero || hero->spell == 0) {
    d = 0;
    return;
  }
  // Once lit, a tile stays lit for as long as any skill is armed.
  const state::obj_global_controll* g = state::record();
  if (const combat::SkillRow* skill = g ? combat::active_skill(g->char_, hero->spell) : nullptr) {
    const combat::TileMark mark = combat::tile_mark(skill->tile, x, y);
    // A keep mark leaves d as the last draw set it.
    if (mark != combat::TileMark::keep) d = mark == combat::TileMark::lit ? 1 : 0;
  }
  if (d == 1) plat::draw_sprite(plat::sprite_find("spr_select"), 0, x, y);
}

void path::on_outside_view() { plat::instance_deactivate(this); }

void path::list_fields(std::vector<Field>& out) {
  out.push_back({"a", &a});
  out.push_back({"d", &d});
}

}  // namespace dungeon
