/*
 * Sets up a still map sprite at depth 20, nothing more.
 */
#include "flow/obj_worldmap_dungeon3.hpp"

#include "platform/assets.hpp"

namespace flow {

void obj_worldmap_dungeon3::on_create() {
  sprite_index = plat::sprite_find("spr_worldmap_dungeon3");
  image_speed = 0;
  depth = 20;
}

}  // namespace flow
