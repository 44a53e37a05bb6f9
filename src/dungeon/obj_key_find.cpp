/*
 * Gives the pick-up a random key frame and, when it ends, adds one key to the hero's record.
 */
#include "dungeon/obj_key_find.hpp"

#include "dungeon/path.hpp"
#include "platform/assets.hpp"
#include "state/obj_global_controll.hpp"

namespace dungeon {

void obj_key_find::roll() {
  sprite_index = plat::sprite_find("spr_key_find");
  image_index = roll_frame(frame_count());
}

void obj_key_find::collect() {
  if (state::obj_global_controll* g = state::record()) g->key += 1;
}

}  // namespace dungeon
