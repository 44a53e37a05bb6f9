#include "flow/obj_worldmap_cloud.hpp"

#include "platform/assets.hpp"
#include "platform/random.hpp"
#include "platform/runtime.hpp"

namespace flow {

void obj_worldmap_cloud::on_create() {
  sprite_index = plat::sprite_find("spr_worldmap_cloud");
  image_speed = 0;
  depth = 50;
  image_alpha = plat::random_range(0.4, 0.8);
  image_index = static_cast<double>(plat::irandom_range(0, frame_count() - 1));
  set_hspeed(plat::random_range(1, 2));
}

void obj_worldmap_cloud::on_step() {
  // Moving right, it has left the room once its box starts past the edge.
  plat::Box b = bbox();
  double left = b.empty() ? x : b.left;
  if (left >= plat::room_width()) plat::instance_destroy(this);
}

}  // namespace flow
