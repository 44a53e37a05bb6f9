/*
 * Takes a barrel from whole to broken: use lowers its opacity below 1, on_step fades it from
 * there, and on_destroy makes the sound, the shards and the possible drop.
 */
#include "dungeon/obj_bochka.hpp"

#include "dungeon/loot.hpp"
#include "dungeon/obj_bochka_oskolki.hpp"
#include "platform/assets.hpp"
#include "platform/particles.hpp"
#include "platform/random.hpp"
#include "platform/runtime.hpp"
#include "platform/sound.hpp"
#include "ui/burst_keeper.hpp"
#include "ui/particle_presets.hpp"

namespace dungeon {

namespace {
constexpr double breaking = 0.9, fade = 0.09;
constexpr int shards = 6, shard_particles = 20;
}  // namespace

void obj_bochka::on_create() {
  sprite_index = plat::sprite_find("spr_bochka");
  image_index = 0;
  feature_setup();
}

void obj_bochka::use(bool /*armed*/) {
  tap_lock();
  image_alpha = breaking;
}

void obj_bochka::on_step() {
  // Opacity below 1 is itself the breaking state. As can_use wants exactly 1, a second use cannot
  // restart the fade, which takes about ten steps from 0.9.
  if (image_alpha < 1) image_alpha -= fade;
  if (faded_away()) return;
  feature_step();
}

void obj_bochka::on_destroy() {
  plat::sound_play(plat::sound_find("snd_bochka"));
  leave_tile();
  for (int n = 0; n < shards; ++n) {
    auto* shard = plat::instance_create<obj_bochka_oskolki>(x, y);
    // The remainder wraps round when there are fewer frames than shards: four frames would give 0,
    // 1, 2, 3, 0, 1.
    shard->image_index = n % shard->frame_count();
  }
  // The barrel's own shard particles outlive it: a keeper lets them go.
  auto* keeper = plat::instance_create<ui::burst_keeper>(x, y);
  ui::preset_setup(*ui::preset_row("oskolki"), *this, keeper->system, keeper->type);
  plat::part_particles_create(static_cast<int>(keeper->system), x, y,
                              static_cast<int>(keeper->type), shard_particles);
  // A roll of 0 or 1, so an ingredient drops half the time.
  if (plat::irandom_range(0, 1) == 1) drop_loot(Loot::ingredient, x, y);
}

}  // namespace dungeon
