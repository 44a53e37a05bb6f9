/*
 * Shared behaviour of level features, with two routes to use(). A direct press beside the hero
 * calls use(false) at once; otherwise timer 0 sets `activ`, and feature_step calls use(true) when
 * the hero has come next to the feature. A new press anywhere clears `activ` and so cancels the
 * waiting use. Derived kinds call feature_setup at creation and feature_step each step, and shape
 * the result through the virtual methods.
 */
#include "dungeon/obj_obj.hpp"

#include "dungeon/compute.hpp"
#include "dungeon/dungeon_globals.hpp"
#include "dungeon/maze_ctrl.hpp"
#include "dungeon/player.hpp"
#include "platform/particles.hpp"
#include "platform/random.hpp"
#include "platform/reals.hpp"
#include "platform/runtime.hpp"
#include "state/code_tables.hpp"
#include "ui/modal.hpp"

namespace dungeon {

namespace {
constexpr int tap_lock_steps = 10;
}  // namespace

void obj_obj::feature_setup() {
  // A larger y gives a smaller depth. A kind that needs another depth sets it after this call, as
  // obj_luck does.
  depth = -y;
  image_speed = 0;
  activ = 0;
  set_box(-42, -42, 42, 42);
  if (blocks()) grid.add_instance(*this);
}

void obj_obj::on_timer(int n) {
  if (n != 0) return;
  if (blocks()) grid.add_instance(*this);
  activ = 1;
}

void obj_obj::on_global_press() { activ = 0; }

void obj_obj::on_press() {
  if (next_to_hero() && !ui::dimmer_exists() && can_use()) use(false);
}

bool obj_obj::next_to_hero() const {
  player* hero = plat::find<player>(hero_id);
  if (!hero) return false;
  plat::Box b = hero->bbox();
  // The points lie straight left, right, below and above, so a hero standing diagonally does not
  // count unless his box reaches one of them.
  return b.contains(x - tile, y) || b.contains(x + tile, y) || b.contains(x, y + tile) ||
         b.contains(x, y - tile);
}

// After true the instance has been destroyed, so a caller should end its step there.
bool obj_obj::faded_away() {
  if (!plat::real_le(image_alpha, 0)) return false;
  plat::instance_destroy(this);
  return true;
}

void obj_obj::leave_tile() const {
  dmap_mark_centre(x, y, state::map_floor);
  grid_free_around(x, y, 40);
}

bool obj_obj::touching_hero() const {
  player* hero = plat::find<player>(hero_id);
  return hero && bbox().overlaps(hero->bbox());
}

void obj_obj::feature_step() {
  if (int code = map_code(); code != 0 && near_hero(*this)) dmap_mark_centre(x, y, code);
  if (halts() && touching_hero()) {
    if (maze_ctrl* ctrl = plat::find<maze_ctrl>(ctrl_id)) ctrl->pth = 0;
    hero_halt();
  }
  if (activ == 1 && next_to_hero() && !ui::dimmer_exists() && can_use()) {
    // Cleared first so one arming gives one use. While can_use() refuses, `activ` stays 1 and the
    // test repeats next step.
    activ = 0;
    use(true);
  }
}

void obj_obj::tap_lock() {
  if (player* hero = plat::find<player>(hero_id)) {
    hero->press = 1;
    hero->alarm[0] = tap_lock_steps;
  }
}

void obj_obj::burst_around(double system, double type, int n, double w, double h) const {
  for (int i = 0; i < n; ++i) {
    // With w = 21 the offset runs from -21 to +21 around the centre.
    const double px = x - w + plat::random_range(0, 2 * w);
    const double py = y - h + plat::random_range(0, 2 * h);
    plat::part_particles_create(static_cast<int>(system), px, py, static_cast<int>(type), 1);
  }
}

void obj_obj::list_fields(std::vector<Field>& out) { out.push_back({"activ", &activ}); }

}  // namespace dungeon
