#include "ui/modal.hpp"

#include "platform/runtime.hpp"
#include "ui/obj_black.hpp"

namespace ui {

namespace {
template <class Fn>
void each_dimmer(Fn&& fn) {
  for (plat::Instance* b : plat::instances_all())
    if (plat::kind_is(b->kind, obj_black::kind_id())) fn(static_cast<obj_black&>(*b));
}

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
  bool backed = false;
  each_dimmer([&](obj_black& b) { backed = backed || open_owner(b); });
  if (backed)
    modal_hold_hero();
  else
    modal_open(window, depth);
  dimmers_lift(depth);
}

void modal_close(plat::Instance& window, bool release) {
  each_dimmer([&](obj_black& b) {
    if (b.owner == window.id) plat::instance_destroy(&b);
  });
  if (release && !window_open()) modal_release();
}

// Every window stands on a dimmer: its own, or, for a message box over
// another window, that window's, lifted while the box is open.
bool window_open() { return window_open_besides(plat::no_kind); }

bool window_open_besides(plat::KindId kind) {
  bool open = false;
  each_dimmer([&](obj_black& b) {
    const plat::Instance* w = open_owner(b);
    open = open || (w && (!plat::kind_is(w->kind, kind) || b.depth_under_box));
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
  each_dimmer([&](obj_black& b) {
    if (!b.depth_under_box) b.depth_under_box = b.depth;
    b.depth = depth;
  });
}

void dimmers_lower() {
  each_dimmer([](obj_black& b) {
    if (b.depth_under_box) b.depth = *b.depth_under_box;
    b.depth_under_box.reset();
  });
}

}  // namespace ui
