/*
 * Opens and closes the dimmers behind modal windows and holds back the hero's taps meanwhile.
 * Opening sets the hero's `go`, which makes the level controller spend a tap on clearing it;
 * releasing starts the controller's timer 1, which clears `go`, `stop` and the walking flag.
 */
#include "dungeon/modal.hpp"

#include "dungeon/dungeon_globals.hpp"
#include "dungeon/maze_ctrl.hpp"
#include "dungeon/player.hpp"
#include "flow/obj_black.hpp"
#include "platform/runtime.hpp"

namespace dungeon {

namespace {
template <class Fn>
void each_dimmer(Fn&& fn) {
  for (plat::Instance* b : plat::instances_all())
    if (plat::kind_is(b->kind, flow::obj_black::kind_id())) fn(*b);
}
}  // namespace

bool dimmer_exists() { return plat::instance_exists<flow::obj_black>(); }

void dimmer_create() { plat::instance_create<flow::obj_black>(plat::view(0).x, plat::view(0).y); }

void dimmers_set_depth(double depth) {
  each_dimmer([&](plat::Instance& b) { b.depth = depth; });
}

void dimmers_destroy() {
  each_dimmer([](plat::Instance& b) { plat::instance_destroy(&b); });
}

void modal_open(double depth) {
  // The new dimmer comes first so that the depth reaches it along with any older ones.
  dimmer_create();
  dimmers_set_depth(depth);
  if (player* hero = plat::find<player>(hero_id)) hero->go = 1;
}

void modal_release() {
  // Overwrites a re-arm that is already running, so the release comes 5 steps from now even if
  // more were left.
  if (maze_ctrl* ctrl = plat::find<maze_ctrl>(ctrl_id)) ctrl->alarm[1] = release_delay;
}

}  // namespace dungeon
