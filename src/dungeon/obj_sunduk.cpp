#include "dungeon/obj_sunduk.hpp"

#include "dungeon/loot.hpp"
#include "platform/assets.hpp"
#include "platform/runtime.hpp"
#include "platform/sound.hpp"
#include "state/obj_global_controll.hpp"

namespace dungeon {

namespace {
constexpr double fade = 0.05;
constexpr int stars = 5;
constexpr double stars_w = 21, stars_h = 16;
}  // namespace

bool chest_fade(obj_obj& chest) {
  if (chest.image_index != 1) return false;
  chest.image_alpha -= fade;
  if (state::obj_global_controll* g = state::record())
    chest.burst_around(g->sundukmain, g->sunduk, stars, stars_w, stars_h);
  return chest.faded_away();
}

void obj_sunduk::on_create() {
  sprite_index = plat::sprite_find("spr_sunduk");
  image_index = 0;
  feature_setup();
}

void obj_sunduk::on_step() {
  // After a destroy the step must end here, or feature_step could mark the chest on the map again.
  if (chest_fade(*this)) return;
  feature_step();
}

void obj_sunduk::use(bool /*armed*/) {
  image_index = 1;
  tap_lock();
  plat::sound_play(plat::sound_find("snd_sunduk"));
  drop_loot(chest_drop(game_roll()), x, y);
}

void obj_sunduk::on_destroy() { leave_tile(); }

}  // namespace dungeon
