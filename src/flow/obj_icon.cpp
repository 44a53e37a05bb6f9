#include "flow/obj_icon.hpp"

#include <algorithm>
#include <cmath>

#include "flow/obj_close_selectcircle.hpp"
#include "flow/obj_select_hero_art.hpp"
#include "flow/obj_select_windows.hpp"
#include "platform/angles.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/particles.hpp"
#include "platform/reals.hpp"
#include "platform/runtime.hpp"
#include "state/class_defaults.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"
#include "state/save_slot.hpp"
#include "ui/particle_presets.hpp"
#include "ui/screen_kit.hpp"
#include "ui/text_style.hpp"

namespace flow {
namespace {

constexpr double fade_in = 0.05;
constexpr int sparkles_per_step = 2;
constexpr double label_dx = 11, label_dy = 38;
constexpr int label_colour = plat::make_colour(246, 204, 181);

// Places in the top rows, by frame.
constexpr double top_rows[6][2] = {{80, 80},  {240, 80},  {400, 80},
                                   {80, 224}, {240, 224}, {400, 224}};

using plat::deg;

}  // namespace

void obj_icon::on_create() {
  sprite_index = plat::sprite_find("spr_icon");
  image_speed = 0;
  image_alpha = 0;
  // Icons are numbered by how many exist, this one included, so the first made gets frame 0 and
  // the sixth frame 5. The frame then decides the place in the top rows.
  image_index = plat::instance_number<obj_icon>() - 1;
  depth = -20;
  select_glow_type(sparklemain, sparkle, 2.5, 2.5, 1, 0.3, 0.4, 0.3, 2, 2, depth - 1);
  if (image_index == mage_frame) lvl = state::save_slot_level_label(state::class_mage);
  if (image_index == thief_frame) lvl = state::save_slot_level_label(state::class_thief);
}

void obj_icon::on_step() {
  if (stop == 0) {
    // From 90 the first step gives 98 degrees, about (418, 375): right of the centre and a little
    // above it. Stop times 7.5 steps apart make 7.5 x 8 = 60 degrees between icons, before
    // rounding.
    n += turn;
    x = obj_close_selectcircle::centre_x + radius * std::sin(n * deg);
    y = obj_close_selectcircle::centre_y + radius * std::cos(n * deg);
  }
  if (image_alpha < 1) image_alpha = std::min(1.0, image_alpha + fade_in);
  if (circle == 1) {
    int f = std::clamp(static_cast<int>(image_index), 0, 5);
    move_towards_point(top_rows[f][0], top_rows[f][1], place_speed);
  }
  if (select == 1)
    plat::part_particles_create(static_cast<int>(sparklemain), x, y, static_cast<int>(sparkle),
                                sparkles_per_step);
}

void obj_icon::on_timer(int k) {
  if (k == t_stop) stop = 1;
  if (k == t_window) plat::instance_create<obj_select_windows>(window_x, window_y);
}

void obj_icon::on_press() {
  const bool mage = image_index == mage_frame;
  if (stop == 1 && mage && circle == 2) {
    plat::with_each<obj_icon>([](obj_icon& i) { i.circle = 1; });
    plat::instance_destroy_all<obj_close_selectcircle>();
    alarm[t_window] = window_steps;
  }
  if (mage) {
    // Clearing all icons before setting this one leaves at most one sparkling. This runs even
    // while the mage's icon still turns, when no class is picked yet.
    plat::with_each<obj_icon>([](obj_icon& i) { i.select = 0; });
    select = 1;
  }
  state::obj_global_controll* g = state::record();
  if (stop == 1 && mage && g) state::pick_class(*g, state::class_mage);
  // With the window already open, a later press updates its class and removes the old portrait.
  if (auto* w = plat::instance_first<obj_select_windows>()) {
    if ((g = state::record())) w->select_char = g->char_;
    plat::instance_destroy_all<obj_select_hero_art>();
  }
}

void obj_icon::on_draw() {
  plat::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, 0,
                        plat::c_white, image_alpha);
  ui::TextStyle style("font2", plat::HAlign::center, plat::VAlign::middle);
  plat::draw_text_colour(x + label_dx, y + label_dy, ui::number_text(lvl), label_colour,
                         image_alpha);
}

void obj_icon::on_destroy() { ui::preset_release(sparklemain, sparkle); }
void obj_icon::on_room_end() { ui::preset_release(sparklemain, sparkle); }

void obj_icon::list_fields(std::vector<Field>& out) {
  out.push_back({"n", &n});
  out.push_back({"stop", &stop});
  out.push_back({"circle", &circle});
  out.push_back({"select", &select});
  out.push_back({"lvl", &lvl});
}

}  // namespace flow
