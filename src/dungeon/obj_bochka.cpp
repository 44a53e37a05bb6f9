#include "dungeon/obj_bochka.hpp"

#include "platform/assets.hpp"

namespace dungeon {

void obj_bochka::on_create() {
  sprite_index = plat::sprite_find("spr_bochka");
  image_index = 0;
  feature_setup();
}

void obj_bochka::on_step() { feature_step(); }

}  // namespace dungeon
