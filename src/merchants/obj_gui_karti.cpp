/*
 * Runs the card table: the first timer deals the cards, releases on the buttons move gold between
 * the record and the stake, and the second timer turns the house's card. The turn order lives in
 * hod, which the table and its cards both write. A safe card turned by the player arms the table's
 * alarm 1 when its turn ends, the house's pick answers it here, and that card hands hod back. The
 * stake buttons work only while game is 0.
 */
#include "merchants/obj_gui_karti.hpp"

#include <vector>

#include "merchants/obj_karta.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/fonts.hpp"
#include "platform/random.hpp"
#include "platform/runtime.hpp"
#include "platform/sound.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"
#include "ui/modal.hpp"
#include "ui/screen_kit.hpp"
#include "ui/text_style.hpp"

namespace merchants {

namespace {

using ui::Area;

// Everything from the table's origin, the play view's corner.
constexpr Area raise_button{38, 368, 182, 418};
constexpr Area lower_button{298, 368, 442, 418};
constexpr Area close_area{410, 292, 473, 355};
constexpr double first_card_x = 78, card_step = 80, card_y = 510;
constexpr double stake_x = 240, stake_y = 347;
constexpr int stake_colour = plat::make_colour(49, 15, 1);
constexpr int guard_dealt = 1, guard_pressed = 2;

double record_gold() {
  const state::obj_global_controll* g = state::record();
  return g ? g->gold : 0;
}

}  // namespace

void obj_gui_karti::on_create() {
  sprite_index = plat::sprite_find("spr_gui_karti");
  ui::modal_open(*this, ui::dimmer_depth_window);
  alarm[0] = deal_steps;
  p = 0;
  // No card exists yet, so the losing position waits here until deal() marks the card at it. Later
  // hands mark their card directly when the last one is settled.
  dead = static_cast<double>(plat::irandom_range(0, card_count - 1));
  obj = 0;
  hod = hod_no_stake;
  vibor = 0;
  k = card_count - 1;
  for (int i = 0; i < card_count; ++i) mas[i] = mas2[i] = -1;
  stavka = 0;
  game = 0;
  depth = depth_over_dimmer;
  place();
}

void obj_gui_karti::place() {
  x = plat::view(0).x;
  y = plat::view(0).y;
}

void obj_gui_karti::on_timer(int n) {
  if (n == 0) deal();
  if (n == 1) house_pick();
}

void obj_gui_karti::deal() {
  // A press made before the deal is forgotten here: if its release comes afterwards, it finds p at
  // 1 and does nothing.
  p = guard_dealt;
  place();
  for (int i = 0; i < card_count; ++i) {
    auto* card = plat::instance_create<obj_karta>(x + first_card_x + card_step * i, y + card_y);
    card->n = i;
    // Both arrays start with the same ids. An entry of mas drops to 0 when its card ends a turn as
    // safe, while mas2 keeps the id so that the next hand can restore mas from it.
    obj = mas[i] = mas2[i] = static_cast<double>(card->id);
    if (i == dead) card->dead = 1;
  }
}

void obj_gui_karti::house_pick() {
  if (hod != hod_house_to_pick) return;
  // Uniformly among the cards still face-down; the losing card is always
  // one of them.
  std::vector<int> open;
  for (int v = 0; v <= state::whole_in(k, 0, card_count - 1); ++v)
    if (mas[v] != 0) open.push_back(v);
  if (open.empty()) return;
  // The roll draws an index into open, not a position: with cards 1 and 3 safe, open is {0, 2, 4}
  // and a roll of 1 turns card 2.
  const int v =
      open[static_cast<size_t>(plat::irandom_range(0, static_cast<long long>(open.size()) - 1))];
  vibor = v;
  auto* card = plat::find_by_field<obj_karta>(mas2[v]);
  if (!card) return;
  plat::sound_play(plat::sound_find("snd_svitok"));
  card->turn_over();
  hod = hod_house_turning;
}

void obj_gui_karti::on_press() { p = guard_pressed; }

// on_draw picks the button's frame by the same test, so its look and its effect agree.
bool obj_gui_karti::can_raise() const {
  return record_gold() >= 1 && stavka < stake_max && game == 0;
}

bool obj_gui_karti::can_lower() const { return stavka > 0 && game == 0; }

void obj_gui_karti::on_release() {
  if (p != guard_pressed) return;
  place();
  state::obj_global_controll* g = state::record();
  if (ui::pressed_in(*this, raise_button) && game == 0) {
    ui::click_sound();
    if (g && can_raise()) {
      stavka += 1;
      g->gold -= 1;
      // Cards take presses only in this state, so the first raise is what opens play.
      hod = hod_player_to_turn;
    }
  } else if (ui::pressed_in(*this, lower_button) && game == 0) {
    ui::click_sound();
    if (g && can_lower()) {
      // Going back to 0 leaves hod as it is; the cards check for a stake themselves and stay shut.
      stavka -= 1;
      g->gold += 1;
    }
  } else if (ui::pressed_in(*this, close_area)) {
    ui::click_sound();
    // Whatever lies on the table stays there.
    plat::instance_destroy_all<obj_karta>();
    plat::instance_destroy(this);
  }
}

void obj_gui_karti::on_draw() {
  place();
  plat::draw_sprite(sprite_index, 0, x, y);
  {
    ui::TextStyle style("font3", plat::HAlign::center);
    style.colour(stake_colour);
    plat::draw_text(x + stake_x, y + stake_y, ui::number_text(stavka));
  }
  plat::draw_sprite(plat::sprite_find("spr_gui_raise"), can_raise() ? 0 : 1, x + raise_button.left,
                    y + raise_button.top);
  plat::draw_sprite(plat::sprite_find("spr_gui_reduce"), can_lower() ? 0 : 1, x + lower_button.left,
                    y + lower_button.top);
}

void obj_gui_karti::on_destroy() { ui::modal_close(*this); }

void obj_gui_karti::list_fields(std::vector<Field>& out) {
  out.insert(out.end(), {{"stavka", &stavka},
                         {"hod", &hod},
                         {"game", &game},
                         {"p", &p},
                         {"dead", &dead},
                         {"mas", mas, card_count, 1},
                         {"mas2", mas2, card_count, 1},
                         {"k", &k},
                         {"vibor", &vibor},
                         {"obj", &obj}});
}

}  // namespace merchants
