#include "dungeon/obj_sunduk2.hpp"

#include "platform/assets.hpp"

namespace dungeon {

void obj_sunduk2::on_create() {
  sprite_index = plat::sprite_find("spr_sunduk2");
  image_index = 0;
  feature_setup();
}

void obj_sunduk2::on_step() { feature_step(); }

void obj_sunduk2::list_fields(std::vector<Field>& out) {
  obj_obj::list_fields(out);
  out.push_back({"i", &i});
}

}  // namespace dungeon
