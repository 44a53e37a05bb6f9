/*
 * Offers the totem's buff to enemies within reveal_radius on each step. The random frame is the
 * kind of buff passed on, and opacity doubles as state: 1 means standing, less means smashed and
 * fading.
 */
#include "dungeon/obj_totem.hpp"

#include "combat/obj_effect_dead.hpp"
#include "combat/obj_enemy.hpp"
#include "dungeon/dungeon_globals.hpp"
#include "platform/assets.hpp"
#include "platform/random.hpp"
#include "platform/reals.hpp"
#include "platform/runtime.hpp"

namespace dungeon {

namespace {
// From 0.9 down by 0.05 a step, the totem goes at 0.1 after 16 steps.
constexpr double smashed = 0.9, fade = 0.05, gone_at = 0.1;
}  // namespace

void obj_totem::on_create() {
  sprite_index = plat::sprite_find("spr_totem");
  image_index = static_cast<double>(plat::irandom_range(0, frame_count() - 1));
  feature_setup();
  image_alpha = 1;
}

void obj_totem::on_step() {
  // Runs during the fade too, so the buff is offered until the totem has gone.
  for (plat::Instance* inst : plat::instances_of(combat::obj_enemy::kind_id()))
    if (plat::box_gap_within(bbox(), inst->bbox(), reveal_radius))
      static_cast<combat::obj_enemy*>(inst)->take_totem_buff(static_cast<int>(image_index), id);
  if (image_alpha < 1) image_alpha -= fade;
  if (plat::real_le(image_alpha, gone_at)) {
    plat::instance_destroy(this);
    return;
  }
  feature_step();
}

// A use while it already fades starts the fade again.
void obj_totem::use(bool /*armed*/) { image_alpha = smashed; }

void obj_totem::on_destroy() {
  plat::instance_create<combat::obj_effect_dead>(x, y);
  grid_free_around(x, y, 40);
}

}  // namespace dungeon
