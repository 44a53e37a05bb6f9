#include "dungeon/obj_sunduk.hpp"

#include "platform/assets.hpp"

namespace dungeon {

void obj_sunduk::on_create() {
  sprite_index = plat::sprite_find("spr_sunduk");
  image_index = 0;
  feature_setup();
}

void obj_sunduk::on_step() { feature_step(); }

}  // namespace dungeon
