/*
 * Shows the three wares a merchant hands over and sells them at one price. The merchant creates
 * the window first and then fills in its wares, price and own id, because on_create clears those
 * fields. The steps open the window and then fade in the wares; releases set select, which both
 * the drawing and the purchase read. A purchase changes nothing until the bag has taken the ware,
 * and cena stays the same for the rest of the visit, whatever is sold.
 */
#include "merchants/obj_gui_magazin.hpp"

#include <algorithm>
#include <cmath>

#include "inventory/add_item.hpp"
#include "merchants/obj_shop.hpp"
#include "merchants/ware_text.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/fonts.hpp"
#include "platform/runtime.hpp"
#include "platform/sound.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"
#include "ui/modal.hpp"
#include "ui/obj_message.hpp"
#include "ui/screen_kit.hpp"
#include "ui/text_style.hpp"
#include "ui/under_copy.hpp"

namespace merchants {

namespace {

using ui::Area;

// The anchor, from the play view's corner; everything else from the anchor.
constexpr double anchor_x = 16, anchor_y = 144;
constexpr Area close_button{376, 18, 438, 80};
// Entry 0 is a filler here and in the tables below, so that slot numbers 1..3 index them directly.
constexpr Area ware_areas[ware_slots + 1] = {
    {0, 0, 0, 0}, {50, 150, 150, 250}, {166, 150, 266, 250}, {282, 150, 382, 250}};
constexpr Area buy_button{164, 420, 284, 472};

struct Point {
  double x, y;
};
constexpr Point plates[ware_slots + 1] = {{0, 0}, {62, 160}, {176, 160}, {290, 160}};
constexpr Point icons[ware_slots + 1] = {{0, 0}, {102, 199}, {216, 199}, {330, 199}};
constexpr Point prices[ware_slots + 1] = {{0, 0}, {100, 254}, {216, 254}, {340, 254}};
constexpr Point potion_header{54, 50};
constexpr Point selection_frame{62, 160};
// Equals the distance between two plates: slot 3 puts the frame at 62 + 114 * 2 = 290, the x of
// the third plate.
constexpr double selection_step = 114;
constexpr Area description_plate{120, 350, 300, 400};
constexpr int price_colour = plat::make_colour(49, 15, 1);

constexpr const char* no_money = "You have not enough#money.";

// One tenth more, counted so that ten of them make exactly 1.
double tenth_up(double v) { return std::min(1.0, std::round(v * 10 + 1) / 10); }

}  // namespace

void obj_gui_magazin::on_create() {
  sprite_index = plat::sprite_find("spr_gui_magazin");
  ui::modal_open(*this, ui::dimmer_depth_window);
  std::fill(std::begin(type), std::end(type), 0);
  std::fill(std::begin(typespr), std::end(typespr), 0);
  std::fill(std::begin(itm), std::end(itm), 0);
  cena = torg = select = a = scale = 0;
  image_xscale = image_yscale = scale;
  depth = depth_over_dimmer;
  place();
}

void obj_gui_magazin::place() {
  x = plat::view(0).x + anchor_x;
  y = plat::view(0).y + anchor_y;
}

void obj_gui_magazin::on_step() {
  // Ten steps take scale from 0 to 1, and after that ten more take a from 0 to 1. Both move by
  // rounded tenths, so the end is exactly 1 and the full_size() test cannot miss it.
  if (!full_size())
    scale = tenth_up(scale);
  else if (a < 1)
    scale = 1, a = tenth_up(a);
  image_xscale = image_yscale = scale;
  place();
}

void obj_gui_magazin::on_release() {
  // A release meant for a message box must not also select, buy or close in the window beneath it.
  if (ui::message_box_exists()) return;
  place();
  if (ui::pressed_in(*this, close_button)) {
    plat::instance_destroy(this);
    return;
  }
  // The ware areas are measured on the fully grown window, so they count only once it has that
  // size.
  if (full_size())
    for (int k = 1; k <= ware_slots; ++k)
      if (ui::pressed_in(*this, ware_areas[k])) select = k;
  if (ui::pressed_in(*this, buy_button)) buy();
}

// The checks run in the order gold, selection, room in the bag. The sold marks and the payment
// follow only when all three have passed, so a refused purchase costs nothing and the ware stays
// on offer.
void obj_gui_magazin::buy() {
  state::obj_global_controll* g = state::record();
  if (!g) return;
  // Gold that is no number pays for nothing.
  if (!(g->gold >= cena)) {
    ui::ok_box_open(x, y, no_money);
    return;
  }
  const int k = state::whole_in(select, 1, ware_slots);
  // k is negative while nothing is selected. A sold ware keeps its selection, so it has to be
  // refused here too.
  if (k < 0 || type[k] == ware_sold) return;
  if (!place_ware(k)) {
    ui::ok_box_open(x, y, inventory::bag_full_text);
    return;
  }
  // Both copies are marked: the window's takes the ware off display at once, the merchant's keeps
  // it sold when the next visit copies the wares again.
  type[k] = ware_sold;
  if (auto* merchant = plat::find_by_field<obj_shop>(torg)) merchant->ware_type(k) = ware_sold;
  plat::sound_play(plat::sound_find("snd_pokupka"));
  g->gold -= cena;
}

bool obj_gui_magazin::place_ware(int k) {
  state::obj_global_controll* g = state::record();
  const int item_type = ware_item_type(type[k]);
  if (!g || item_type == state::type_empty) return false;
  // Potions are always sold on the potion sheet.
  const double sheet = item_type == state::type_potion ? state::sheet_zeliy : typespr[k];
  // Any result other than placed counts as a failure, which buy() reports as a full bag.
  return inventory::add_item(*g, item_type, itm[k], sheet) == inventory::Added::placed;
}

void obj_gui_magazin::on_draw() {
  place();
  plat::draw_sprite_ext(sprite_index, 0, x, y, scale, scale, 0, plat::c_white, 1);
  if (full_size()) draw_wares();
  const int k = state::whole_in(select, 1, ware_slots);
  const state::obj_global_controll* g = state::record();
  // The text and the buy button need an unsold ware, while the selection frame further down stays
  // even around a sold one.
  if (k > 0 && type[k] != ware_sold) {
    draw_ware_text(x, y, type[k], itm[k], g ? g->lang : 0);
    const bool affordable = g && cena <= g->gold;
    plat::draw_sprite(plat::sprite_find("spr_gui_buy"), affordable ? 0 : 1, x + buy_button.left,
                      y + buy_button.top);
  }
  if (k > 0)
    plat::draw_sprite(plat::sprite_find("spr_gui_inv_cell"), 0,
                      x + selection_frame.x + selection_step * (k - 1), y + selection_frame.y);
}

void obj_gui_magazin::draw_wares() const {
  if (select > 0) {
    ui::draw_description_plate(x + description_plate.left, y + description_plate.top,
                               x + description_plate.right, y + description_plate.bottom);
  }
  const int plate = plat::sprite_find("spr_zagluchka");
  for (int k = 1; k <= ware_slots; ++k)
    if (type[k] >= 0) plat::draw_sprite(plate, 1, x + plates[k].x, y + plates[k].y);
  ui::TextStyle style("font1", plat::HAlign::center);
  style.colour(price_colour);
  for (int k = 1; k <= ware_slots; ++k) {
    if (type[k] == ware_sold) continue;
    const bool potion = type[k] == ware_potion;
    int sprite = -1, frame = 0;
    // A potion's typespr is still 0, since the merchant fills it in for equipment only, so the
    // potion sheet is named here instead.
    if (state::item_picture(potion ? state::sheet_zeliy : typespr[k], itm[k], sprite, frame))
      plat::draw_sprite_ext(sprite, frame, x + icons[k].x, y + icons[k].y, 1, 1, 0, plat::c_white,
                            ui::opacity(a));
    if (potion)
      plat::draw_sprite(plat::sprite_find("spr_gui_poisonshop"), 0, x + potion_header.x,
                        y + potion_header.y);
    plat::draw_text(x + prices[k].x, y + prices[k].y, ui::number_text(cena));
  }
}

// Pairs with the modal_open in on_create, however the window comes to be destroyed.
void obj_gui_magazin::on_destroy() { ui::modal_close(*this); }

void obj_gui_magazin::list_fields(std::vector<Field>& out) {
  out.insert(out.end(), {{"type", type, ware_slots + 1, 1},
                         {"typespr", typespr, ware_slots + 1, 1},
                         {"itm", itm, ware_slots + 1, 1},
                         {"cena", &cena},
                         {"torg", &torg},
                         {"select", &select},
                         {"a", &a},
                         {"scale", &scale}});
}

}  // namespace merchants
