/*
 * Grows a marker to full size once the map has cleared, and sets its frame on each step from the
 * flag of the dungeon site it touches. The frame then decides the drawing: frame 1 at full size
 * also gets the record's dunge number above it. Without a record the marker still grows, but its
 * frame stays as it was.
 */
#include "flow/obj_worldmap_point.hpp"

#include <algorithm>

#include "flow/obj_worldmap_dungeon1.hpp"
#include "flow/obj_worldmap_dungeon2.hpp"
#include "flow/obj_worldmap_dungeon3.hpp"
#include "flow/obj_worldmap_utes.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/reals.hpp"
#include "platform/runtime.hpp"
#include "state/obj_global_controll.hpp"
#include "ui/screen_kit.hpp"
#include "ui/text_style.hpp"

namespace flow {
namespace {

constexpr double grow = 0.05;
constexpr double number_dy = -22, shadow = 4;
constexpr int number_colour = plat::make_colour(208, 230, 40);
constexpr int shadow_colour = plat::make_colour(41, 48, 30);

}  // namespace

void obj_worldmap_point::on_create() {
  sprite_index = plat::sprite_find("spr_worldmap_point");
  image_speed = 0;
  image_xscale = image_yscale = 0;
  depth = 5;
  // It touches its site with its full size, however small it is drawn.
  set_box(-24, -24, 24, 24);
}

void obj_worldmap_point::on_step() {
  t += 1;
  // The wait matters if no backdrop exists yet: worldmap_black() then returns 0, which reads as a
  // clear map.
  if (t > wait_steps && plat::real_lt(worldmap_black(), obj_worldmap_utes::shown_below))
    image_xscale = image_yscale = std::min(1.0, image_xscale + grow);
  state::obj_global_controll* g = state::record();
  if (!g) return;
  struct Site {
    plat::KindId kind;
    double flag;
  };
  const Site sites[] = {{obj_worldmap_dungeon1::kind_id(), g->dungeon1},
                        {obj_worldmap_dungeon2::kind_id(), g->dungeon2},
                        {obj_worldmap_dungeon3::kind_id(), g->dungeon3}};
  // The site is found by overlap, not by a stored link, so the marker must be placed on it.
  // Touching none leaves the frame alone; touching two lets the later entry decide.
  for (const Site& s : sites)
    if (plat::place_meeting(*this, x, y, s.kind)) image_index = s.flag == 1 ? 1 : 0;
}

void obj_worldmap_point::on_draw() {
  plat::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, 0,
                        plat::c_white, 1);
  state::obj_global_controll* g = state::record();
  if (!g || image_index != 1 || plat::real_lt(image_xscale, 1)) return;
  ui::TextStyle style("font3", plat::HAlign::center, plat::VAlign::middle);
  const std::string level = ui::number_text(g->dunge);
  // The shadow goes first, 4 right and 4 down, so that the number covers it.
  plat::draw_text_colour(x + shadow, y + number_dy + shadow, level, shadow_colour, 1);
  plat::draw_text_colour(x, y + number_dy, level, number_colour, 1);
}

void obj_worldmap_point::list_fields(std::vector<Field>& out) { out.push_back({"t", &t}); }

}  // namespace flow
