/*
 * Runs a two-state cycle: alarm 0 switches between resting and breathing, and the step method adds
 * smoke only while `dim` is 1. Creation builds two particle systems, each with its own type, and
 * starts in rest. Both pairs of handles are kept until the instance is destroyed or the room ends,
 * where they are released.
 */
#include "flow/obj_dragon_menu.hpp"

#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/particles.hpp"
#include "platform/random.hpp"
#include "ui/particle_presets.hpp"

namespace flow {
namespace {

constexpr int puffs = 3;  // of each smoke type, a step
constexpr double mouth1_dx = 55, mouth1_dy = 75;
constexpr double mouth2_dx = -6, mouth2_dy = 83;

// The two smoke types differ only in which way they curl.
void smoke(double& system, double& type, double curl, double depth) {
  auto sys = plat::part_system_create();
  plat::part_system_depth(sys, depth);
  auto t = plat::part_type_create();
  plat::part_type_shape(t, plat::ParticleShape::smoke);
  plat::part_type_size(t, 0.1, 0.3, 0.02, 0);
  plat::part_type_orientation(t, 0, 0, 0, 0, false);
  // The curl turns a puff's heading as it flies, so 5 and -5 bend the two plumes apart from the
  // same start of 310 degrees.
  plat::part_type_direction(t, 310, 310, curl, 10);
  plat::part_type_speed(t, 0.1, 4, 0, 1);
  plat::part_type_gravity(t, 0.3, 270);
  plat::part_type_colour1(t, plat::c_white);
  plat::part_type_alpha3(t, 0.2, 0.1, 0.05);
  plat::part_type_blend(t, false);
  plat::part_type_life(t, 20, 40);
  system = sys;
  type = t;
}

}  // namespace

void obj_dragon_menu::on_create() {
  sprite_index = plat::sprite_find("spr_dragon_menu");
  image_speed = 0;
  smoke(dragonmain, dragon, 5, depth - 1);
  smoke(dragonmain2, dragon2, -5, depth - 1);
  alarm[0] = static_cast<int>(plat::irandom_range(rest_min, rest_max));
}

void obj_dragon_menu::on_step() {
  if (dim != 1) return;
  // With 3 puffs from each mouth point, a breath of 30 steps gives 30 x 2 x 3 = 180 particles.
  plat::part_particles_create(static_cast<int>(dragonmain), x + mouth1_dx, y + mouth1_dy,
                              static_cast<int>(dragon), puffs);
  plat::part_particles_create(static_cast<int>(dragonmain2), x + mouth2_dx, y + mouth2_dy,
                              static_cast<int>(dragon2), puffs);
}

void obj_dragon_menu::on_timer(int n) {
  if (n != 0) return;
  // Both branches set the alarm again; without that the cycle would stay in its current state. The
  // length of a rest is drawn anew each time.
  if (dim == 0) {
    dim = 1;
    alarm[0] = breath_steps;
  } else {
    dim = 0;
    alarm[0] = static_cast<int>(plat::irandom_range(rest_min, rest_max));
  }
}

void obj_dragon_menu::on_destroy() { on_room_end(); }

void obj_dragon_menu::on_room_end() {
  ui::preset_release(dragonmain, dragon);
  ui::preset_release(dragonmain2, dragon2);
}

void obj_dragon_menu::list_fields(std::vector<Field>& out) {
  out.push_back({"dim", &dim});
  out.push_back({"dragonmain", &dragonmain});
  out.push_back({"dragon", &dragon});
  out.push_back({"dragonmain2", &dragonmain2});
  out.push_back({"dragon2", &dragon2});
}

}  // namespace flow
