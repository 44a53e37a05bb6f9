#include "dungeon/obj_totem.hpp"

#include "platform/assets.hpp"
#include "platform/random.hpp"

namespace dungeon {

void obj_totem::on_create() {
  sprite_index = plat::sprite_find("spr_totem");
  image_index = static_cast<double>(plat::irandom_range(0, 2));
  feature_setup();
}

void obj_totem::on_step() { feature_step(); }

}  // namespace dungeon
