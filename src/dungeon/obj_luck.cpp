#include "dungeon/obj_luck.hpp"

#include "dungeon/compute.hpp"
#include "dungeon/dungeon_globals.hpp"
#include "dungeon/dungeon_record.hpp"
#include "dungeon/obj_cell.hpp"
#include "dungeon/path.hpp"
#include "dungeon/player.hpp"
#include "platform/assets.hpp"
#include "platform/runtime.hpp"
#include "state/code_tables.hpp"
#include "ui/modal.hpp"
#include "ui/obj_message.hpp"

namespace dungeon {

namespace {
constexpr int question_delay = 5;
}  // namespace

void obj_luck::on_create() {
  sprite_index = plat::sprite_find("spr_luck");
  image_index = 0;
  feature_setup();
  depth = on_floor_depth;  // the hero walks onto it and stands over it
  if (hero_has_skill(state::class_thief, state::skill_seeing_eye))
    dmap_mark_centre(x, y, state::map_exit);
}

void obj_luck::on_step() { feature_step(); }

bool obj_luck::can_use() const { return image_index == 0; }

void obj_luck::on_global_press() {
  obj_obj::on_global_press();
  tap_x_ = plat::mouse_x();
  tap_y_ = plat::mouse_y();
}

void obj_luck::use(bool armed) {
  // The walk target is the point of the tap on the hatch, so he walks onto
  // it. An armed use comes steps after that tap, while the view has followed
  // the hero: the pointer's room point has moved on, the tap's has not.
  if (armed)
    cell_replace(tap_x_, tap_y_);
  else
    cell_replace(plat::mouse_x(), plat::mouse_y());
  compute();
  if (armed) tap_lock();
  alarm[1] = question_delay;
}

void obj_luck::on_timer(int n) {
  if (n == 0) {
    obj_obj::on_timer(n);  // arms; the hatch never blocks its cell
  } else if (n == 1) {
    // A window opened meanwhile (the map, tapped at once): the question
    // waits for it to close rather than stand over it.
    if (ui::window_open()) {
      alarm[1] = 1;
      return;
    }
    ui::obj_message* box = plat::instance_create<ui::obj_message>(x, y);
    box->text = "Getting down to#the next level?";
    box->type = ui::message_descend;
  }
}

}  // namespace dungeon
