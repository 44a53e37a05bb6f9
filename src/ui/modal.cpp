#include "ui/modal.hpp"

#include "platform/runtime.hpp"
#include "ui/obj_black.hpp"

namespace ui {

namespace {
// The window a dimmer backs, while that window is open.
plat::Instance* open_owner(const obj_black& b) { return plat::instance_get(b.owner); }
}  // namespace

bool dimmer_exists() { return plat::instance_exists<obj_black>(); }

void dimmer_create() { plat::instance_create<obj_black>(plat::view(0).x, plat::view(0).y); }

void dimmers_destroy() { plat::instance_destroy_all<obj_black>(); }

ModalHooks& modal_hooks() {
  static ModalHooks hooks;
  return hooks;
}

void modal_hold_hero() {
  if (modal_hooks().hold_hero) modal_hooks().hold_hero();
}

void modal_release() {
  if (modal_hooks().release_hero) modal_hooks().release_hero();
}

void modal_open(plat::Instance& window, double depth) {
  auto* b = plat::instance_create<obj_black>(plat::view(0).x, plat::view(0).y);
  b->owner = window.id;
  b->depth = depth;
  modal_hold_hero();
}

void modal_open_over(plat::Instance& window, double depth) {
  // Over a window, or a veil (a transition, the darkness strike), one shade.
  if (dimmer_exists())
    modal_hold_hero();
  else
    modal_open(window, depth);
  dimmers_lift(depth);
}

void modal_close(plat::Instance& window, bool release) {
  plat::with_each<obj_black>([&](obj_black& b) {
    if (b.owner == window.id) plat::instance_destroy(&b);
  });
  if (release && !window_open()) modal_release();
}

// A screen stands on a dimmer of its own; a message box on its own or on
// another's (a window's or a veil's), which it lifts while it is open.
bool window_open() { return window_open_besides(plat::no_kind); }

bool window_open_besides(plat::KindId kind) {
  bool open = false;
  plat::with_each<obj_black>([&](obj_black& b) {
    const plat::Instance* w = open_owner(b);
    open = open || b.depth_under_box || (w && !plat::kind_is(w->kind, kind));
  });
  return open;
}

bool window_takes_press() {
  if (window_open()) return true;
  // A window's dimmer gone this step: the press closed it, and was its own.
  for (plat::Instance* b : plat::instances_destroyed_this_step(obj_black::kind_id()))
    if (static_cast<obj_black*>(b)->owner != plat::noone) return true;
  return false;
}

void dimmers_lift(double depth) {
  plat::with_each<obj_black>([&](obj_black& b) {
    if (!b.depth_under_box) b.depth_under_box = b.depth;
    b.depth = depth;
  });
}

void dimmers_lower() {
  plat::with_each<obj_black>([](obj_black& b) {
    if (b.depth_under_box) b.depth = *b.depth_under_box;
    b.depth_under_box.reset();
  });
}

}  // namespace ui
