#include "dungeon/obj_find.hpp"

#include "dungeon/loot.hpp"
#include "dungeon/obj_gui_prokachbutton.hpp"
#include "inventory/add_item.hpp"
#include "inventory/obj_gui_inv.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/reals.hpp"
#include "platform/runtime.hpp"
#include "platform/sound.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"
#include "ui/modal.hpp"
#include "ui/obj_message.hpp"

namespace dungeon {

namespace {
constexpr int rise_steps = 20;
constexpr double fade = 0.05, grow = 0.1;
// Rising: in front of what stands on the rows it rises past, behind the
// HUD. Put back: on the floor, under whatever stands on its tile.
constexpr double depth_above_source = 100;
constexpr double depth_on_floor = 41;
constexpr int shadow_colour = plat::make_colour(0, 0, 0);
constexpr double shadow_drop = 16, shadow_squash = 0.2, shadow_alpha = 0.45;
// Item pictures fill a whole inventory cell; in the dungeon an item shows
// at a size that leaves its tile and what stands beside it in view.
constexpr double world_size = 0.6;
}  // namespace

void obj_find::on_create() {
  plat::sound_play(plat::sound_find("snd_item"));
  portrait_show(expression_item_found);
  alarm[0] = rise_steps;
  up = 0;
  image_speed = 0;
  set_box(-42, -42, 42, 42);  // one tile: easy to tap where it lies
  depth = -ystart - depth_above_source;
  roll();
}

void obj_find::show_item(double item_sheet, double item_id) {
  sheet = item_sheet;
  sprite_index = state::sheet_sprite(item_sheet);
  image_index = item_id;
}

void obj_find::on_step() {
  if (up == 1) depth = -ystart + depth_on_floor;
  if (go == 1) {
    image_alpha -= fade;
    image_xscale += grow;
    image_yscale += grow;
    if (plat::real_le(image_alpha, 0)) {
      plat::instance_destroy(this);
      return;
    }
  }
  if (up == 0) set_vspeed(vspeed() - rise());
}

void obj_find::on_timer(int n) {
  if (n == 0 && up == 0) go = 1;
}

void obj_find::on_press() {
  // A put-back pick-up is collected by a press, dimmer or not, but not by
  // one on a window lying over it.
  if (up == 1 && !ui::window_takes_press()) plat::instance_destroy(this);
}

void obj_find::on_destroy() { collect(); }

void obj_find::collect() {
  state::obj_global_controll* g = state::record();
  if (!g) return;
  if (inventory::add_item(*g, type, image_index, sheet) == inventory::Added::placed) return;
  // Over another window the box's Yes would open the inventory under it, or
  // stack a box on a box: the item lies back on the floor untold instead,
  // and a tap on it once the window has closed asks then.
  if (ui::window_open_besides(inventory::obj_gui_inv::kind_id())) {
    loot_put_back(kind, image_index, sheet, xstart, ystart);
    return;
  }
  ui::obj_message* box = plat::instance_create<ui::obj_message>(xstart, ystart);
  box->obj = static_cast<double>(kind);
  box->objindex = image_index;
  box->objspr = sheet;
  box->x1 = xstart;
  box->y1 = ystart;
  box->redrop = loot_redrop;
}

void obj_find::on_draw() {
  if (sprite_index < 0) return;
  if (up == 1) {
    // Lying on the floor: its own silhouette, flattened, as a shadow.
    plat::draw_sprite_ext(sprite_index, image_index, x + 3, y + shadow_drop, world_size,
                          world_size * shadow_squash, 0, shadow_colour, shadow_alpha);
  }
  plat::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale * world_size,
                        image_yscale * world_size, 0, plat::c_white, image_alpha);
}

void obj_find::list_fields(std::vector<Field>& out) {
  out.insert(out.end(), {{"up", &up}, {"go", &go}, {"type", &type}, {"sheet", &sheet}});
}

}  // namespace dungeon
