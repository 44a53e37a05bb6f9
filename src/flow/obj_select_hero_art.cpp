/*
 * Fades a portrait in over about ten steps and reads its frame from the record every step, so it
 * follows a change of class.
 */
#include "flow/obj_select_hero_art.hpp"

#include <algorithm>

#include "platform/assets.hpp"
#include "platform/reals.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"

namespace flow {
namespace {

double class_frame() {
  state::obj_global_controll* g = state::record();
  // Without a record, class 0 chooses the frame.
  return state::art_frame(g ? g->char_ : 0);
}

}  // namespace

void obj_select_hero_art::on_create() {
  sprite_index = plat::sprite_find("spr_select_hero_art");
  image_speed = 0;
  image_alpha = 0;
  depth = -31;
  image_index = class_frame();
}

void obj_select_hero_art::on_step() {
  if (image_alpha < 1) image_alpha = std::min(1.0, image_alpha + 0.1);
  image_index = class_frame();
}

}  // namespace flow
