/*
 * Runs the modal dimmer and the hero's hold and release. Dimmers are found by scanning the live
 * instances, with no list kept here, and the hero is reached through hooks that are skipped while
 * null.
 */
#include "ui/modal.hpp"

#include "platform/runtime.hpp"
#include "ui/obj_black.hpp"

namespace ui {

namespace {
template <class Fn>
void each_dimmer(Fn&& fn) {
  for (plat::Instance* b : plat::instances_all())
    if (plat::kind_is(b->kind, obj_black::kind_id())) fn(*b);
}
}  // namespace

bool dimmer_exists() { return plat::instance_exists<obj_black>(); }

void dimmer_create() { plat::instance_create<obj_black>(plat::view(0).x, plat::view(0).y); }

void dimmers_set_depth(double depth) {
  each_dimmer([&](plat::Instance& b) { b.depth = depth; });
}

void dimmers_destroy() { plat::instance_destroy_all<obj_black>(); }

ModalHooks& modal_hooks() {
  static ModalHooks hooks;
  return hooks;
}

void modal_hold_hero() {
  if (modal_hooks().hold_hero) modal_hooks().hold_hero();
}

void modal_open(double depth) {
  // Created first, so that the depth set next reaches the new dimmer too.
  dimmer_create();
  dimmers_set_depth(depth);
  modal_hold_hero();
}

void modal_release() {
  if (modal_hooks().release_hero) modal_hooks().release_hero();
}

}  // namespace ui
