// The modal window convention: a window (a screen or a message box) opens
// over a dimmer of its own and freezes the hero; while any dimmer exists the
// dungeon's movement, buttons and features wait, and no press on an open
// window reaches the level or the HUD under it; a closing window takes only
// its own dimmer away and releases the hero five steps later.
#pragma once

#include "platform/instance.hpp"

namespace ui {

constexpr double dimmer_depth_window = -350000;
constexpr double dimmer_depth_message = -400002;
constexpr double dimmer_depth_inventory = -10004;
constexpr int release_delay = 5;

// Any veil: a window's dimmer, a transition's, Game Over, the darkness strike.
bool dimmer_exists();
// A veil that backs no window.
void dimmer_create();
void dimmers_destroy();

// What a window does to the hero; the dungeon sets both at start-up.
struct ModalHooks {
  // The hero's next tap only clears (he does not walk while a window opens).
  void (*hold_hero)() = nullptr;
  // The level controller's tap re-arm runs `release_delay` steps; until
  // then the hero's next tap only clears.
  void (*release_hero)() = nullptr;
};
ModalHooks& modal_hooks();

// Opening, at the window's creation: a dimmer of its own at `depth`, the
// hero held.
void modal_open(plat::Instance& window, double depth);
// Opening a window that may stand over another (the message box): it
// re-uses whatever dimmer stands (a window's or a veil's), lifted to
// `depth`, else makes its own.
void modal_open_over(plat::Instance& window, double depth);
// Closing, at the window's destruction: its own dimmer goes, no other; with
// `release` and no window left open the hero is released five steps later.
void modal_close(plat::Instance& window, bool release = true);
// The hero's next tap only clears.
void modal_hold_hero();
// The hero is released `release_delay` steps later.
void modal_release();

// A window is open: a screen over the dungeon or a message box.
bool window_open();
// A message box is open, or a screen that is not of `kind` (nor derived
// from it).
bool window_open_besides(plat::KindId kind);
// The press being handled belongs to a window: one is open, or this very
// press closed one. The level, the fight, the pick-ups and the HUD leave
// such a press alone.
bool window_takes_press();

// A message box over whatever stands: every dimmer goes to `depth`, and
// back to where it stood when the last box closes.
void dimmers_lift(double depth);
void dimmers_lower();

}  // namespace ui
