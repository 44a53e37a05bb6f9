// The modal window convention: a screen opens over a dimmer and freezes the
// hero; while any dimmer exists the dungeon's movement, buttons and
// features wait; a closing screen releases the hero five steps later.
#pragma once

namespace ui {

constexpr double dimmer_depth_window = -350000;
constexpr double dimmer_depth_message = -400002;
constexpr double dimmer_depth_inventory = -10004;
constexpr int release_delay = 5;

bool dimmer_exists();
void dimmer_create();
void dimmers_set_depth(double depth);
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

// Opening: one dimmer, every dimmer at `depth`, the hero held.
void modal_open(double depth);
// The hero's next tap only clears.
void modal_hold_hero();
// Closing: the hero is released `release_delay` steps later.
void modal_release();

}  // namespace ui
