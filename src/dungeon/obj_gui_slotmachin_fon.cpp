/*
 * Draws the reel's background at the reel's own position.
 */
#include "dungeon/obj_gui_slotmachin_fon.hpp"

#include "dungeon/obj_gui_slotmachin.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/runtime.hpp"

namespace dungeon {

void obj_gui_slotmachin_fon::on_create() {
  sprite_index = plat::sprite_find("spr_gui_slotmachin_fon");
  depth = -350001;
}

void obj_gui_slotmachin_fon::on_draw() {
  // This draws before the reel does, so it places the reel first; otherwise it would copy a
  // position from before the view moved.
  if (obj_gui_slotmachin* reel = plat::instance_first<obj_gui_slotmachin>()) {
    reel->place();
    x = reel->x;
    y = reel->y;
  }
  plat::draw_sprite(sprite_index, 0, x, y);
}

}  // namespace dungeon
