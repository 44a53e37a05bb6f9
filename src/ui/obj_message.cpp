#include "ui/obj_message.hpp"

#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/fonts.hpp"
#include "platform/runtime.hpp"
#include "platform/sound.hpp"
#include "ui/modal.hpp"
#include "ui/screen_kit.hpp"
#include "ui/text_style.hpp"

namespace ui {

namespace {
// Press areas from the box's top-left corner.
constexpr Area yes_area{120, 156, 194, 206};
constexpr Area no_area{218, 156, 290, 206};
constexpr Area ok_area{168, 156, 242, 206};
constexpr double offset_x = 206, offset_y = 160;  // from the view's centre
constexpr double text_x = 202, text_y = 84, text_shadow_y = 86, line_sep = 16;
constexpr int text_colour = plat::make_colour(234, 213, 173);
constexpr double box_depth = -400003;  // in front of its dimmer
constexpr int box_w = 412, box_h = 320;

bool transition_live() {
  plat::KindId k = plat::kind_find("obj_perehod_controll");
  return k != plat::no_kind && plat::instance_exists(k);
}

bool newest_box(const obj_message& me) {
  for (plat::Instance* other : plat::instances_of(obj_message::kind_id()))
    if (other->order > me.order) return false;
  return true;
}
}  // namespace

MessageHooks& message_hooks() {
  static MessageHooks hooks;
  return hooks;
}

void obj_message::on_create() {
  sprite_index = plat::sprite_find("spr_message");
  // Over another window it re-uses that window's dimmer, lifted in front of
  // the window, and hands it back when it closes.
  modal_open_over(*this, dimmer_depth_message);
  set_box(0, 0, box_w, box_h);
  depth = box_depth;
  place();
}

void obj_message::make_ok() {
  sprite_index = plat::sprite_find("spr_message2");
  ok = 1;
}

bool obj_message::is_ok() const { return ok == 1; }

obj_message* ok_box_open(double x, double y, const std::string& text) {
  auto* box = plat::instance_create<obj_message>(x, y);
  box->make_ok();
  box->text = text;
  return box;
}

bool message_box_exists() { return plat::instance_exists<obj_message>(); }

void obj_message::place() {
  const plat::View& v = plat::view(0);
  x = v.x + v.w / 2.0 - offset_x;
  y = v.y + v.h / 2.0 - offset_y;
}

void obj_message::on_step() { place(); }

void obj_message::on_press() {
  // Boxes lie on one spot: one press answers only the newest.
  if (!newest_box(*this)) return;
  if (is_ok()) {
    if (!pressed_in(*this, ok_area)) return;
    plat::instance_destroy(this);
    click_sound();
    return;
  }
  if (pressed_in(*this, yes_area)) {
    if (type == message_descend) {
      // The box goes before the departure exists, so its closing rule
      // clears the dimmer; the transition then makes its own.
      const double bx = x, by = y;
      plat::instance_destroy(this);
      if (message_hooks().descend) message_hooks().descend(bx, by);
    } else if (type == message_quit) {
      plat::game_restart();
    } else {
      put_back();
      // The box is offered only where nothing but the inventory is open
      // (the pick-ups see to it), so this never opens a screen under another.
      if (type == message_inventory_full && message_hooks().open_inventory)
        message_hooks().open_inventory();
      plat::instance_destroy(this);
    }
    click_sound();
  } else if (pressed_in(*this, no_area)) {
    put_back();
    plat::instance_destroy(this);
    click_sound();
  }
}

void obj_message::put_back() {
  if (type == message_inventory_full && redrop) redrop(*this);
}

void obj_message::on_draw() {
  place();
  plat::draw_sprite(sprite_index, 0, x, y);
  TextStyle style("font1", plat::HAlign::center);
  style.colour(text_colour);
  plat::draw_text_ext(x + text_x, y + text_shadow_y, text, line_sep, -1);
  style.colour(plat::c_black);
  plat::draw_text_ext(x + text_x, y + text_y, text, line_sep, -1);
}

void obj_message::on_destroy() {
  // A window still open under it gets its dimmer back behind its panel.
  if (!message_box_exists()) dimmers_lower();
  // During a level transition the hero is the transition's to release.
  modal_close(*this, !transition_live());
}

void obj_message::list_fields(std::vector<Field>& out) {
  out.insert(out.end(), {{"type", &type},
                         {"ok", &ok},
                         {"obj", &obj},
                         {"objindex", &objindex},
                         {"objspr", &objspr},
                         {"x1", &x1},
                         {"y1", &y1}});
}

}  // namespace ui
