#include "dungeon/obj_lovushka.hpp"

#include "platform/assets.hpp"

namespace dungeon {

void obj_lovushka::on_create() {
  sprite_index = plat::sprite_find("spr_lovushka");
  image_speed = 0.2;
  set_box(-42, -42, 42, 42);
  depth = -y + 42;  // lies on the floor, under what stands on its tile
}

void obj_lovushka::list_fields(std::vector<Field>& out) { out.push_back({"a", &a}); }

}  // namespace dungeon
