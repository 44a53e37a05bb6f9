#include "dungeon/obj_bochka_oskolki.hpp"

#include "platform/assets.hpp"
#include "platform/random.hpp"
#include "platform/reals.hpp"
#include "platform/runtime.hpp"

namespace dungeon {

namespace {
constexpr double gravity_pull = 0.2;
}  // namespace

void obj_bochka_oskolki::on_create() {
  sprite_index = plat::sprite_find("spr_bochka_oskolki");
  image_speed = 0;
  depth = -y - 5;
  // Up and to the right, or up and to the left.
  direction = plat::irandom_range(0, 1) == 0 ? static_cast<double>(plat::irandom_range(30, 60))
                                             : static_cast<double>(plat::irandom_range(120, 150));
  speed = static_cast<double>(plat::irandom_range(2, 4));
  gravity = gravity_pull;
  gravity_direction = 270;
  if (direction > 90) image_xscale = -1;
}

void obj_bochka_oskolki::on_step() {
  image_alpha -= speed / 100;
  // Mirrored pieces turn the other way.
  image_angle += image_xscale < 0 ? speed : -speed;
  if (plat::real_le(image_alpha, 0)) plat::instance_destroy(this);
}

}  // namespace dungeon
