#include "combat/obj_light_udar.hpp"

#include "platform/particles.hpp"
#include "platform/runtime.hpp"
#include "ui/burst_keeper.hpp"
#include "ui/particle_presets.hpp"

namespace combat {

void obj_light_udar::on_create() {
  ui::scr_light_udar(*this, stream_depth, system, type, emitter);
  alarm[0] = stream_steps;
}

void obj_light_udar::on_timer(int n) {
  if (n != 0) return;
  plat::part_emitter_destroy(static_cast<int>(system), static_cast<int>(emitter));
  // The particles in flight live out their time; the keeper lets the system go.
  ui::keep_until_died(system, type, x, y);
  plat::instance_destroy(this);
}

void obj_light_udar::on_room_end() { ui::preset_release(system, type); }

void obj_light_udar::list_fields(std::vector<Field>& out) {
  out.push_back({"system", &system});
  out.push_back({"type", &type});
  out.push_back({"emitter", &emitter});
}

}  // namespace combat
