/*
 * Waits five steps on a single alarm, then goes on to the next room.
 */
#include "flow/obj_go.hpp"

#include "platform/assets.hpp"
#include "platform/runtime.hpp"

namespace flow {

void obj_go::on_create() {
  sprite_index = plat::sprite_find("spr_go");
  image_speed = 0;
  alarm[0] = wait_steps;
}

void obj_go::on_timer(int n) {
  if (n == 0) plat::room_goto_next();
}

}  // namespace flow
