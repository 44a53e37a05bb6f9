/*
 * Shows the hero's figure with the frame for the record's char_, or for 0 without a record. It
 * starts invisible and gains 0.05 opacity a step once the backdrop's black is below 0.2.
 */
#include "flow/obj_worldmap_hero.hpp"

#include <algorithm>

#include "flow/obj_worldmap_utes.hpp"
#include "platform/assets.hpp"
#include "platform/reals.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"

namespace flow {

void obj_worldmap_hero::on_create() {
  sprite_index = plat::sprite_find("spr_worldmap_hero");
  image_speed = 0;
  image_alpha = 0;
  depth = 10;
  state::obj_global_controll* g = state::record();
  image_index = state::art_frame(g ? g->char_ : 0);
}

void obj_worldmap_hero::on_step() {
  if (plat::real_lt(worldmap_black(), obj_worldmap_utes::shown_below))
    image_alpha = std::min(1.0, image_alpha + 0.05);
}

}  // namespace flow
