/*
 * Shows a hold on the hero and returns the turn when it ends. start creates a web, end_all merely
 * sets d, and on_step then fades each web until it destroys itself, which triggers the hand-off in
 * on_destroy.
 */
#include "combat/obj_effect_web.hpp"

#include "combat/hero_fight.hpp"
#include "platform/assets.hpp"
#include "platform/runtime.hpp"

namespace combat {

namespace {
constexpr double grow = 0.1, fade = 0.1;
}

void obj_effect_web::on_create() {
  sprite_index = plat::sprite_find("spr_effect_web");
  image_speed = 0;
  image_xscale = image_yscale = 0;
  image_alpha = 1;
  d = 0;
}

void obj_effect_web::start(const hero_fight& h, bool visible) {
  plat::instance_create<obj_effect_web>(h.x, h.y);
  if (visible) return;
  for (plat::Instance* w : plat::instances_of(kind_id())) w->visible = false;
}

void obj_effect_web::end_all() {
  for (plat::Instance* w : plat::instances_of(kind_id())) static_cast<obj_effect_web*>(w)->d = 1;
}

void obj_effect_web::on_step() {
  if (d == 1) {
    image_alpha -= fade;
    // The small margin absorbs the rounding error of repeated subtraction.
    if (image_alpha <= 1e-9) {
      plat::instance_destroy(this);
      return;
    }
  }
  if (image_xscale < 1 - 1e-9) {
    image_xscale += grow;
    image_yscale += grow;
  }
  depth = -y - 5;
  if (hero_fight* h = hero()) {
    x = h->x;
    y = h->y;
  }
}

void obj_effect_web::on_destroy() {
  // The turn passes on destruction, not when the fade begins, so the hero waits for the fade.
  if (hero_fight* h = hero()) turn_to_hero(*h);
}

void obj_effect_web::list_fields(std::vector<Field>& out) { out.push_back({"d", &d}); }

}  // namespace combat
