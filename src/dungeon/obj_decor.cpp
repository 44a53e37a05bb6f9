/*
 * Sets up a still wall ornament whose sprite follows the dungeon's art set; sets other than 2 and
 * 3 keep the first sprite.
 */
#include "dungeon/obj_decor.hpp"

#include "dungeon/dungeon_record.hpp"
#include "dungeon/path.hpp"
#include "platform/assets.hpp"
#include "platform/runtime.hpp"

namespace dungeon {

void obj_decor::on_create() {
  sprite_index = plat::sprite_find("spr_decor2");
  switch (dungeon_art()) {
    case 2:
      sprite_index = plat::sprite_find("spr_decor3");
      break;
    case 3:
      sprite_index = plat::sprite_find("spr_decor");
      break;
    default:
      break;
  }
  depth = -y;
  image_speed = 0;
  // Rolled last, because the frame count depends on the sprite chosen above.
  image_index = roll_frame(frame_count());
}

void obj_decor::on_outside_view() { plat::instance_deactivate(this); }

}  // namespace dungeon
