/*
 * Bobs one caption letter in a repeating cycle and shrinks it away once no obj_close_selectcircle
 * exists. start() must follow creation, as it alone sets the alarm that begins the bobbing; later
 * letters wait longer, so the caption moves in turn.
 */
#include "flow/obj_text_select.hpp"

#include "flow/obj_close_selectcircle.hpp"
#include "platform/assets.hpp"
#include "platform/reals.hpp"
#include "platform/runtime.hpp"

namespace flow {
namespace {

constexpr double shrink = 0.02;

}  // namespace

void obj_text_select::on_create() {
  sprite_index = plat::sprite_find("spr_text_select");
  image_speed = 0;
  depth = 5;
}

void obj_text_select::start(int letter) {
  n = letter;
  image_index = letter;
  alarm[0] = 10 * (letter + 1);
}

void obj_text_select::on_timer(int k) {
  if (k == 0) moving = 1;
}

void obj_text_select::on_step() {
  if (moving == 1) {
    if (t < rise_steps)
      y -= 1;
    else if (t < rise_steps + sink_steps)
      y += 1;
    // The cycle is 20 + 20 + 400 = 440 steps, so 439 goes back to 0.
    t = static_cast<int>(t + 1) % (rise_steps + sink_steps + rest_steps);
  }
  if (!plat::instance_exists<obj_close_selectcircle>()) {
    image_xscale -= shrink;
    image_yscale -= shrink;
    if (plat::real_le(image_xscale, 0)) plat::instance_destroy(this);
  }
}

void obj_text_select::list_fields(std::vector<Field>& out) {
  out.push_back({"n", &n});
  out.push_back({"moving", &moving});
  out.push_back({"t", &t});
}

}  // namespace flow
