/*
 * Plays the death puff and owns a particle system for its shards. Creation fills the two handles
 * before the burst that uses them, and the end of the sheet passes them to the keeper before the
 * puff is destroyed.
 */
#include "combat/obj_effect_dead.hpp"

#include "platform/assets.hpp"
#include "platform/particles.hpp"
#include "platform/runtime.hpp"
#include "ui/burst_keeper.hpp"
#include "ui/particle_presets.hpp"

namespace combat {

void obj_effect_dead::on_create() {
  sprite_index = plat::sprite_find("spr_effect_dead");
  image_speed = 0.4;
  depth = -y;
  ui::scr_effect_oskolki(*this);
  plat::part_particles_create(static_cast<int>(oskolkimain), x, y, static_cast<int>(oskolki), 20);
}

void obj_effect_dead::on_animation_end() {
  // The shards may outlive the puff; the keeper lets their system go.
  ui::keep_until_died(oskolkimain, oskolki, x, y);
  plat::instance_destroy(this);
}

// No keeper has taken the handles when the room ends first, so they are released directly.
void obj_effect_dead::on_room_end() { ui::preset_release(oskolkimain, oskolki); }

void obj_effect_dead::list_fields(std::vector<Field>& out) {
  out.push_back({"oskolkimain", &oskolkimain});
  out.push_back({"oskolki", &oskolki});
}

}  // namespace combat
