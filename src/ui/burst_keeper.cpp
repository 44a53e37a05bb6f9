/*
 * Both ways a keeper can end, destroy and room end, release its handles through preset_release,
 * and on_step decides when it destroys itself.
 */
#include "ui/burst_keeper.hpp"

#include "platform/runtime.hpp"
#include "ui/particle_presets.hpp"

namespace ui {

void burst_keeper::on_step() {
  if (plat::part_particles_count(static_cast<int>(system)) == 0) plat::instance_destroy(this);
}

void burst_keeper::on_destroy() { preset_release(system, type); }
void burst_keeper::on_room_end() { preset_release(system, type); }

void keep_until_died(double& system, double& type, double x, double y) {
  auto* keeper = plat::instance_create<burst_keeper>(x, y);
  keeper->system = system;
  keeper->type = type;
  // With its copies at -1, the caller's own preset_release skips them.
  system = type = -1;
}

void burst_keeper::list_fields(std::vector<Field>& out) {
  out.push_back({"system", &system});
  out.push_back({"type", &type});
}

}  // namespace ui
