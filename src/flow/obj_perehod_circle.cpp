/*
 * Shows a short flash: creation sets up a particle preset, fires one particle from it and starts a
 * timer that destroys the instance after 35 steps. Until then the emblem and its ring are drawn in
 * place.
 */
#include "flow/obj_perehod_circle.hpp"

#include "flow/obj_perehod_controll.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/particles.hpp"
#include "platform/runtime.hpp"
#include "ui/particle_presets.hpp"

namespace flow {

void obj_perehod_circle::on_create() {
  sprite_index = plat::sprite_find("spr_perehod_circle");
  image_speed = 0;
  depth = obj_perehod_controll::transition_depth - 1;
  // The preset fills in the two handles used on the next line, so it has to come first.
  ui::scr_effect_save_udar(*this);
  plat::part_particles_create(static_cast<int>(saveudarmain), x, y, static_cast<int>(saveudar), 1);
  alarm[0] = life_steps;
}

void obj_perehod_circle::on_timer(int n) {
  if (n == 0) plat::instance_destroy(this);
}

void obj_perehod_circle::on_draw() {
  plat::draw_sprite(plat::sprite_find("spr_perehod_center2"), 0, x, y);
  plat::draw_sprite(sprite_index, 0, x, y);
}

void obj_perehod_circle::on_destroy() { ui::preset_release(saveudarmain, saveudar); }
void obj_perehod_circle::on_room_end() { ui::preset_release(saveudarmain, saveudar); }

void obj_perehod_circle::list_fields(std::vector<Field>& out) {
  out.push_back({"saveudarmain", &saveudarmain});
  out.push_back({"saveudar", &saveudar});
}

}  // namespace flow
