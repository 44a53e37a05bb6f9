#include "dungeon/obj_obelisk.hpp"

#include "platform/assets.hpp"
#include "platform/random.hpp"
#include "platform/runtime.hpp"

namespace dungeon {

void obj_obelisk::on_create() {
  sprite_index = plat::sprite_find("spr_obelisk");
  image_index = static_cast<double>(plat::irandom_range(0, 5));
  feature_setup();
  a = 0;
}

void obj_obelisk::on_step() { feature_step(); }

void obj_obelisk::on_outside_view() { plat::instance_deactivate(this); }

void obj_obelisk::list_fields(std::vector<Field>& out) {
  obj_obj::list_fields(out);
  out.push_back({"a", &a});
}

}  // namespace dungeon
