#include "dungeon/obj_lovushka.hpp"

#include "dungeon/path.hpp"
#include "platform/assets.hpp"

namespace dungeon {

void obj_lovushka::on_create() {
  sprite_index = plat::sprite_find("spr_lovushka");
  image_speed = 0.2;
  set_box(-42, -42, 42, 42);
  depth = on_floor_depth;
}

void obj_lovushka::list_fields(std::vector<Field>& out) { out.push_back({"a", &a}); }

}  // namespace dungeon
