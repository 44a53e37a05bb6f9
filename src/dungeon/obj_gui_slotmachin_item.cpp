/*
 * Moves a face down the column and removes it past the window, which lets the reel's timer feed in
 * the next one.
 */
#include "dungeon/obj_gui_slotmachin_item.hpp"

#include "platform/assets.hpp"
#include "platform/runtime.hpp"

namespace dungeon {

namespace {
constexpr double vanish_below = 478;
}

void obj_gui_slotmachin_item::on_create() {
  sprite_index = plat::sprite_find("spr_gui_slotmachin_item");
  image_speed = 0;
  depth = -350002;
}

void obj_gui_slotmachin_item::on_step() {
  if (y > top + vanish_below) plat::instance_destroy(this);
}

}  // namespace dungeon
