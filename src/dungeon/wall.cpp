/*
 * Runs a wall tile from creation to removal. Creation blocks the path grid and rolls t; the timer
 * later reads the frame that autotiling has set by then and may add a decoration. Removal takes
 * back the grid block and the map mark.
 */
#include "dungeon/wall.hpp"

#include "dungeon/dungeon_globals.hpp"
#include "dungeon/dungeon_record.hpp"
#include "dungeon/obj_decor.hpp"
#include "dungeon/obj_torch_light.hpp"
#include "dungeon/wall_autotile.hpp"
#include "platform/assets.hpp"
#include "platform/random.hpp"
#include "platform/runtime.hpp"
#include "state/code_tables.hpp"

namespace dungeon {

namespace {
constexpr int decor_delay = 5;  // lets re-tiling in the same build settle the frames
}

void wall::on_create() {
  sprite_index = plat::sprite_find("s_wall1");
  switch (dungeon_art()) {
    case 2:
      sprite_index = plat::sprite_find("s_wall3");
      break;
    case 3:
      sprite_index = plat::sprite_find("s_wall2");
      break;
    default:
      break;
  }
  image_speed = 0;
  // Half a tile of 84 each way, so neighbouring walls meet without a gap.
  set_box(-42, -42, 42, 42);
  depth = -y;
  t = static_cast<double>(plat::irandom_range(0, 4));
  alarm[0] = decor_delay;
  grid.add_instance(*this);
}

void wall::on_step() {
  if (near_hero(*this)) dmap_mark_centre(x, y, state::map_wall);
}

void wall::on_timer(int n) {
  if (n != 0) return;
  // On a south face, rolls 1 and 3 give a decoration, 2 a torch, 0 and 4 nothing.
  if (is_south_face(static_cast<int>(image_index))) {
    if (t == 1 || t == 3) plat::instance_create<obj_decor>(x, y);
    if (t == 2) plat::instance_create<obj_torch_light>(x, y);
  }
  t = 0;
}

void wall::on_outside_view() { plat::instance_deactivate(this); }

void wall::on_destroy() {
  // Without this, paths would still go round a wall that is gone.
  grid_free_around(x, y, 10);
  dmap_mark_centre(x, y, state::map_unseen);
}

void wall::list_fields(std::vector<Field>& out) { out.push_back({"t", &t}); }

}  // namespace dungeon
