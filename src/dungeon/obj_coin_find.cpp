/*
 * Animates a coin that speeds upwards, grows and fades, and pays when it has gone. Gold goes
 * straight to the state record: 1, or 2 for a thief with the greed skill.
 */
#include "dungeon/obj_coin_find.hpp"

#include "dungeon/dungeon_record.hpp"
#include "platform/assets.hpp"
#include "platform/reals.hpp"
#include "platform/runtime.hpp"
#include "platform/sound.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"

namespace dungeon {

namespace {
constexpr double coin_rise = 0.5, grow = 0.05, fade = 0.02;
}  // namespace

void obj_coin_find::on_create() {
  // The base setup runs first, so the timer, sprite and scale set below replace its choices.
  obj_find::on_create();
  alarm[0] = -1;  // the coin has no rise timer: it fades from the start
  sprite_index = plat::sprite_find("spr_coin_find");
  image_xscale = image_yscale = 0.5;
}

void obj_coin_find::on_step() {
  // Tested before the fade, so payment comes in the step after the opacity runs out, and once
  // only.
  if (plat::real_le(image_alpha, 0)) {
    if (state::obj_global_controll* g = state::record()) {
      g->gold += 1;
      if (hero_has_skill(state::class_thief, state::skill_greed)) g->gold += 1;
    }
    plat::instance_destroy(this);
    return;
  }
  set_vspeed(vspeed() - coin_rise);
  if (image_xscale < 1) image_xscale = image_yscale = image_xscale + grow;
  if (image_alpha > 0) image_alpha -= fade;
}

}  // namespace dungeon
