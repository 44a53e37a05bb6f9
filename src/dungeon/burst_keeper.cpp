/*
 * Keeps a particle system and its type until no particle is left, then destroys itself; both its
 * destruction and the room's end release the pair.
 */
#include "dungeon/burst_keeper.hpp"

#include "dungeon/particle_presets.hpp"
#include "platform/runtime.hpp"

namespace dungeon {

void burst_keeper::on_step() {
  if (plat::part_particles_count(static_cast<int>(system)) == 0) plat::instance_destroy(this);
}

void burst_keeper::on_destroy() { preset_release(system, type); }
void burst_keeper::on_room_end() { preset_release(system, type); }

void burst_keeper::list_fields(std::vector<Field>& out) {
  out.push_back({"system", &system});
  out.push_back({"type", &type});
}

}  // namespace dungeon
