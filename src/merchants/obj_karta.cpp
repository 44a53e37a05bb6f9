/*
 * Turns one card over in small timed steps and reports the outcome to the table. Alarm 0 first
 * narrows the back and then widens the face; when the face is full, a safe card passes the turn on
 * through the table's hod, and the losing card arms alarm 1, which settles the hand. The
 * settlement resets every card and draws the next losing one.
 */
#include "merchants/obj_karta.hpp"

#include "merchants/obj_gui_karti.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/random.hpp"
#include "platform/runtime.hpp"
#include "platform/sound.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"

namespace merchants {

namespace {
constexpr int frame_back = 0, frame_losing = 1, frame_safe = 2;
constexpr int whole = 10;  // tenths of a full width

obj_gui_karti* table() { return plat::instance_first<obj_gui_karti>(); }
}  // namespace

void obj_karta::on_create() {
  sprite_index = plat::sprite_find("spr_karta");
  image_speed = 0;
  depth = depth_over_table;
  // The card's own area, whatever its turn has left of its width.
  if (const plat::SpriteInfo* s = plat::sprite_info(sprite_index))
    set_box(-s->xorig, -s->yorig, s->w - s->xorig, s->h - s->yorig);
  face_down();
}

// This clears dead as well, so the next losing card has to be marked after the cards are reset.
void obj_karta::face_down() {
  go = 0;
  dead = 0;
  back_tenths_ = whole, face_tenths_ = 0;
  image_xscale = 1, ixs = 0;
  alarm[0] = -1;
}

void obj_karta::on_press() {
  obj_gui_karti* t = table();
  if (!t || go != 0 || t->hod != hod_player_to_turn || !(t->stavka > 0)) return;
  plat::sound_play(plat::sound_find("snd_svitok"));
  turn_over();
  t->hod = hod_player_turning;
  // From here the stake can be neither raised nor lowered until the hand is settled.
  t->game = 1;
}

void obj_karta::turn_over() {
  go = 1;
  alarm[0] = first_turn_steps;
}

void obj_karta::on_timer(int t) {
  if (t == 1) settle();
  if (t != 0) return;
  // Ten rings narrow the back, ten widen the face and the next one ends the turn: 5 + 20 * 2 = 45
  // steps in all.
  if (back_tenths_ > 0) {
    --back_tenths_;
    alarm[0] = turn_steps;
  } else if (face_tenths_ < whole) {
    ++face_tenths_;
    alarm[0] = turn_steps;
  } else {
    end_turn();
  }
  image_xscale = back_tenths_ / double(whole);
  ixs = face_tenths_ / double(whole);
}

void obj_karta::end_turn() {
  // hod is left alone here, because settle() reads from it who turned the losing card.
  if (dead == 1) {
    alarm[1] = settle_steps;
    return;
  }
  obj_gui_karti* tb = table();
  if (!tb) return;
  if (const int i = state::whole_in(n, 0, card_count - 1); i >= 0) tb->mas[i] = 0;
  if (tb->hod == hod_player_turning) {
    tb->hod = hod_house_to_pick;
    tb->alarm[1] = obj_gui_karti::house_pick_steps;
  } else if (tb->hod == hod_house_turning) {
    tb->hod = hod_player_to_turn;
  }
}

void obj_karta::settle() {
  obj_gui_karti* tb = table();
  if (!tb) return;
  // The stake left the player's gold when it was laid, so a stake of 10 pays 20 and gains him 10.
  // This must come before stavka and hod are reset; if he turned the card himself, the stake is
  // simply cleared.
  if (tb->hod == hod_house_turning)
    if (state::obj_global_controll* g = state::record()) g->gold += 2 * tb->stavka;
  tb->stavka = 0;
  tb->k = card_count - 1;
  tb->game = 0;
  plat::with_each<obj_karta>([](obj_karta& c) { c.face_down(); });
  // The player may begin again, but with stavka at 0 the cards refuse his press until he raises.
  tb->hod = hod_player_to_turn;
  for (int i = 0; i < card_count; ++i) tb->mas[i] = tb->mas2[i];
  const int next = static_cast<int>(plat::irandom_range(0, card_count - 1));
  if (auto* c = plat::find_by_field<obj_karta>(tb->mas2[next])) c->dead = 1;
}

void obj_karta::on_draw() {
  plat::draw_sprite_ext(sprite_index, frame_back, x, y, image_xscale, 1, 0, plat::c_white, 1);
  if (go == 1)
    plat::draw_sprite_ext(sprite_index, dead == 1 ? frame_losing : frame_safe, x, y, ixs, 1, 0,
                          plat::c_white, 1);
}

void obj_karta::list_fields(std::vector<Field>& out) {
  out.insert(out.end(), {{"n", &n}, {"dead", &dead}, {"go", &go}, {"ixs", &ixs}});
}

}  // namespace merchants
