/*
 * Creation lifts the text and starts its climb, each step lowers its opacity and updates its
 * depth, and drawing uses the string and colours that text_up fills in after creating the
 * instance.
 */
#include "ui/obj_text_up.hpp"

#include "platform/assets.hpp"
#include "platform/runtime.hpp"
#include "ui/text_style.hpp"

namespace ui {

namespace {
constexpr double rise_start = 40;
constexpr double rise_speed = 4;
constexpr double fade = 0.02;
constexpr double outline = 2;
}  // namespace

void obj_text_up::on_create() {
  y -= rise_start;
  set_vspeed(-rise_speed);
  alpha = 1;
  depth = -2 * y;
}

void obj_text_up::on_step() {
  alpha -= fade;
  // Fifty subtractions of 0.02 from 1 can leave a tiny rounding rest instead of 0, which the
  // tolerance catches.
  if (alpha <= 1e-9) {
    plat::instance_destroy(this);
    return;
  }
  // Depth follows y as the text climbs: at y 100 it is -200, at y 96 it is -192.
  depth = -2 * y;
}

void obj_text_up::on_draw() {
  TextStyle style("font3", plat::HAlign::center);
  const int out = static_cast<int>(color1), fill = static_cast<int>(color2);
  const double offsets[4][2] = {{outline, 0}, {-outline, 0}, {0, outline}, {0, -outline}};
  for (const auto& o : offsets) plat::draw_text_colour(x + o[0], y + o[1], text, out, alpha);
  plat::draw_text_colour(x, y, text, fill, alpha);
}

void obj_text_up::list_fields(std::vector<Field>& out) {
  out.insert(out.end(), {{"color1", &color1}, {"color2", &color2}, {"alpha", &alpha}});
}

obj_text_up* text_up(const plat::Instance& over, const std::string& text, int outline_colour,
                     int fill) {
  obj_text_up* t = plat::instance_create<obj_text_up>(over.x, over.y);
  t->text = text;
  t->color1 = outline_colour;
  t->color2 = fill;
  return t;
}

}  // namespace ui
