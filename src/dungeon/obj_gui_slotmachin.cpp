/*
 * Runs a reel as a small state machine on `spd`: -1 while sliding in, 16 down to 2 while faces are
 * fed, 0 once the winner rests. on_step starts the spin and later brakes the last face, while
 * on_timer feeds and slows the faces in between. The faces and the background are separate
 * instances, so closing has to destroy them along with the reel.
 */
#include "dungeon/obj_gui_slotmachin.hpp"

#include "dungeon/obj_gui_slotmachin_fon.hpp"
#include "dungeon/obj_gui_slotmachin_item.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/random.hpp"
#include "platform/runtime.hpp"
#include "state/obj_global_controll.hpp"
#include "ui/modal.hpp"
#include "ui/obj_message.hpp"
#include "ui/screen_kit.hpp"

namespace dungeon {

namespace {
constexpr double slide_step = 24;
constexpr double face_x = 242, face_enter_y = 282, first_face_y = 324, second_face_y = 436;
constexpr double stop_y = 420;
constexpr double start_speed = 16, stop_speed = 2;
constexpr double ok_x = 202, ok_y = 560;
// OK area from the window's corner.
constexpr ui::Area ok_area{ok_x, ok_y, 278, 612};
constexpr double reel_depth = -350003;
}  // namespace

// Writes straight to the record; with no record or an unknown face nothing is given. Mana and
// health are set to their maximum, gold and points are added to.
void reel_grant(int face) {
  state::obj_global_controll* g = state::record();
  if (!g) return;
  switch (face) {
    case 0:
      g->mana = g->maxmana;
      break;
    case 1:
      g->gold += 10;
      break;
    case 2:
      g->point += 1;
      break;
    case 3:
      g->hp = g->maxhp;
      break;
    default:
      break;
  }
}

void obj_gui_slotmachin::on_create() {
  sprite_index = plat::sprite_find("spr_gui_slotmachin");
  ui::modal_open(*this, ui::dimmer_depth_window);
  set_box(0, 0, plat::view_width, plat::view_height);
  depth = reel_depth;
  h = 480;
  spd = -1;
  place();
  plat::instance_create<obj_gui_slotmachin_fon>(x, y);
}

void obj_gui_slotmachin::place() {
  x = plat::view(0).x - h;
  y = plat::view(0).y;
}

void obj_gui_slotmachin::add_face(double wy, double speed) {
  auto* face = plat::instance_create<obj_gui_slotmachin_item>(x + face_x, y + wy);
  face->image_index = n;
  face->top = y;
  face->set_vspeed(speed);
  // Overwritten with each new face, so when feeding ends it names the winner.
  obj = static_cast<double>(face->id);
  // Advanced after use and wrapped at 4: a start face of 1 gives 1, 2, 3, 0 and so on, and the
  // sixteenth is (1 + 15) % 4 = 0, full mana.
  n = static_cast<long long>(n + 1) % 4;
}

void obj_gui_slotmachin::on_step() {
  // The spin starts on the step after the slide-in has come to rest, so the
  // reel stands still and empty for one step first.
  const bool resting = h == 0;
  // 480 / 24 reaches 0 in exactly 20 steps. The spin waits for h == 0, so a step that missed 0
  // would slide on and never start it.
  if (h != 0) h -= slide_step;
  place();
  if (resting && spd == -1) {
    n = static_cast<double>(plat::irandom_range(0, 3));
    spd = start_speed;
    add_face(first_face_y, spd);
    add_face(second_face_y, spd);
    alarm[0] = 1;
  }
  if (spd == stop_speed) {
    auto* last = plat::find_by_field<obj_gui_slotmachin_item>(obj);
    if (!last) return;
    // The last face enters at 282 and runs to 420: 138 px at 2 a step, 69 steps.
    if (last->y < y + stop_y) {
      last->set_vspeed(stop_speed);
    } else {
      spd = 0;
      last->set_vspeed(0);
      if (granted == 0) {
        granted = 1;
        reel_grant(static_cast<int>(last->image_index));
      }
    }
  }
}

void obj_gui_slotmachin::on_timer(int t) {
  if (t != 0) return;
  // Each face fed in slows the reel by 1, so fourteen follow the first two
  // and the sixteenth, three faces on from the start face, wins.
  if (plat::instance_number<obj_gui_slotmachin_item>() < 2) {
    add_face(face_enter_y, spd);
    if (spd > stop_speed) spd -= 1;
    // One speed for old and new faces alike keeps their spacing while the reel slows.
    plat::with_each<obj_gui_slotmachin_item>(
        [&](obj_gui_slotmachin_item& f) { f.set_vspeed(spd); });
  }
  // At speed 2 the timer is not set again, so no face follows the last and on_step takes over the
  // stopping.
  if (spd > stop_speed) alarm[0] = 1;
}

void obj_gui_slotmachin::on_release() {
  // `spd` is 0 only after the prize step, so the reel cannot be closed before or during the spin.
  if (spd != 0 || ui::message_box_exists()) return;
  if (!ui::pressed_in(*this, ok_area)) return;
  plat::instance_destroy_all<obj_gui_slotmachin_fon>();
  plat::instance_destroy_all<obj_gui_slotmachin_item>();
  plat::instance_destroy(this);
}

void obj_gui_slotmachin::on_draw() {
  place();
  plat::draw_sprite(sprite_index, 0, x, y);
  plat::draw_sprite(plat::sprite_find("spr_gui_ok"), spd == 0 ? 0 : 1, x + ok_x, y + ok_y);
}

void obj_gui_slotmachin::on_destroy() { ui::modal_close(*this); }

void obj_gui_slotmachin::list_fields(std::vector<Field>& out) {
  out.insert(out.end(),
             {{"h", &h}, {"spd", &spd}, {"n", &n}, {"obj", &obj}, {"granted", &granted}});
}

}  // namespace dungeon
