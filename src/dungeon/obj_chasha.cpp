#include "dungeon/obj_chasha.hpp"

#include "dungeon/wall_autotile.hpp"
#include "platform/assets.hpp"
#include "platform/random.hpp"
#include "platform/runtime.hpp"
#include "state/code_tables.hpp"

namespace dungeon {

void obj_chasha::on_create() {
  sprite_index = plat::sprite_find("spr_chasha");
  image_index = static_cast<double>(plat::irandom_range(0, 1));
  feature_setup();
  pusto = 10;
  walls_retile_around(x, y);
}

void obj_chasha::on_step() { feature_step(); }

int obj_chasha::map_code() const {
  if (image_index == 0) return state::map_health_chalice;
  if (image_index == 1) return state::map_mana_chalice;
  return 0;
}

void obj_chasha::on_outside_view() { plat::instance_deactivate(this); }

void obj_chasha::list_fields(std::vector<Field>& out) {
  obj_obj::list_fields(out);
  out.push_back({"pusto", &pusto});
}

}  // namespace dungeon
