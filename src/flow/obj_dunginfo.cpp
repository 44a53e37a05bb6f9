/*
 * Runs a panel that grows from nothing to full size and only then takes presses. Creation picks
 * the panel picture from the record's `dungeongame` and brings a dimmer as a separate instance, so
 * closing has to remove both. Start hands over to the departure transition and leaves the panel
 * standing. Drawing reads the progress numbers from the record each time, so a change there shows
 * at the next draw.
 */
#include "flow/obj_dunginfo.hpp"

#include <algorithm>

#include "flow/obj_perehod_controll.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/reals.hpp"
#include "platform/runtime.hpp"
#include "state/obj_global_controll.hpp"
#include "ui/modal.hpp"
#include "ui/obj_black.hpp"
#include "ui/text_style.hpp"

namespace flow {
namespace {

constexpr double grow = 0.1;
constexpr int text_colour = plat::make_colour(60, 55, 50);
constexpr double mark_x = 5, mark_y1 = 223, row_gap = 50;
constexpr double title_x = -136, title_y1 = 208;
constexpr double progress_x = -12;
constexpr const char* challenge_titles[5] = {"Hunting for mouse", "In search of treasures",
                                             "Lastminute the heels", "Hunting for cyclops",
                                             "Clash of the Titans"};

}  // namespace

void obj_dunginfo::on_create() {
  sprite_index = plat::sprite_find("spr_dunginfo");
  image_speed = 0;
  image_xscale = image_yscale = 0;
  depth = panel_depth;
  // Game numbers count from 1 and frames from 0, so game 1 shows frame 0.
  if (state::obj_global_controll* g = state::record()) image_index = g->dungeongame - 1;
  plat::instance_create<ui::obj_black>(x, y);
}

void obj_dunginfo::on_step() {
  if (image_xscale < 1) image_xscale = image_yscale = std::min(1.0, image_xscale + grow);
}

void obj_dunginfo::on_global_press() {
  // The press areas are fixed in the room and don't follow the scale, so presses wait until the
  // panel has its full size.
  if (plat::real_lt(image_xscale, 1)) return;
  if (ui::pressed_in(0, 0, close_area)) {
    ui::click_sound();
    if (state::obj_global_controll* g = state::record()) g->dungeongame = -1;
    ui::dimmers_destroy();
    plat::instance_destroy(this);
    return;
  }
  if (ui::pressed_in(0, 0, start_area) && challengeselect == 0) {
    ui::click_sound();
    departure_create(x, y);
  }
}

void obj_dunginfo::on_draw() {
  if (ui::frame_ok(sprite_index, image_index))
    plat::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, 0,
                          plat::c_white, 1);
  state::obj_global_controll* g = state::record();
  if (!g) return;
  const int marks = plat::sprite_find("spr_dungquest");
  // The rows are stacked upwards: mark 1 sits at y + 223 and mark 5 at y + 23.
  for (int k = 1; k <= 5; ++k)
    if (ui::frame_ok(marks, g->chall[k]))
      plat::draw_sprite_ext(marks, g->chall[k], x + mark_x, y + mark_y1 - row_gap * (k - 1),
                            image_xscale, image_yscale, 0, plat::c_white, 1);
  ui::TextStyle style("font2");
  if (!plat::real_lt(image_xscale, 1) && dung == 1)
    for (int k = 1; k <= 5; ++k)
      plat::draw_text_colour(x + title_x, y + title_y1 - row_gap * (k - 1), challenge_titles[k - 1],
                             text_colour, 1);
  // The third line goes up by one for five levels: `dunge` 10 gives 10 / 5 = 2, shown as "2/3".
  const std::string lines[4] = {ui::number_text(g->dunge) + "/15", ui::number_text(g->killer),
                                ui::number_text(plat::R(g->dunge / 5)) + "/3", "0/5"};
  constexpr double line_y[4] = {264, 288, 312, 336};
  for (int i = 0; i < 4; ++i)
    plat::draw_text_colour(x + progress_x, y + line_y[i], lines[i], text_colour, 1);
}

void obj_dunginfo::list_fields(std::vector<Field>& out) {
  out.push_back({"dung", &dung});
  out.push_back({"challengeselect", &challengeselect});
}

}  // namespace flow
