/*
 * Moves the hero to a chosen cell behind a particle effect. Creation starts the effect and a
 * 20-step alarm; each step fades him while the alarm runs, and its end sets him down and destroys
 * the object. The target cell is read only then, so it can be filled in after creation.
 */
#include "combat/skills/obj_effect_port.hpp"

#include <algorithm>

#include "combat/hero_fight.hpp"
#include "combat/skills/skill_rules.hpp"
#include "platform/runtime.hpp"
#include "ui/burst_keeper.hpp"
#include "ui/particle_presets.hpp"

namespace combat {

namespace {
constexpr double fade = 0.2;
constexpr double cell_centre = 42;
}  // namespace

void obj_effect_port::on_create() {
  ui::scr_effect_teleport(*this);
  alarm[0] = steps;
}

void obj_effect_port::on_step() {
  if (alarm[0] < 0) return;
  if (hero_fight* h = hero()) h->image_alpha = std::max(0.0, h->image_alpha - fade);
  plat::part_particles_create(static_cast<int>(teleportmain), x, y, static_cast<int>(teleport), 1);
}

void obj_effect_port::on_timer(int n) {
  if (n != 0) return;
  if (hero_fight* h = hero()) {
    h->x = xcell + cell_centre;
    h->y = ycell + cell_centre;
    // Set down, he stands: a walk he was on ends where he lands.
    h->path_end();
    h->on_path_end();
  }
  plat::instance_destroy(this);
}

void obj_effect_port::on_destroy() {
  // Restored here, not in the timer, so that an effect destroyed early does not leave him faded
  // out.
  if (hero_fight* h = hero()) h->image_alpha = 1;
  ui::keep_until_died(teleportmain, teleport, x, y);
}

void obj_effect_port::on_room_end() { ui::preset_release(teleportmain, teleport); }

void obj_effect_port::list_fields(std::vector<Field>& out) {
  out.insert(out.end(), {{"xcell", &xcell},
                         {"ycell", &ycell},
                         {"teleportmain", &teleportmain},
                         {"teleport", &teleport}});
}

}  // namespace combat
