// The modal window convention: a screen opens over a dimmer and freezes the
// hero; while any dimmer exists the dungeon's movement, buttons and
// features wait; a closing screen releases the hero five steps later.
#pragma once

namespace dungeon {

constexpr double dimmer_depth_window = -350000;
constexpr double dimmer_depth_message = -400002;
constexpr double dimmer_depth_inventory = -10004;
constexpr int release_delay = 5;

bool dimmer_exists();
void dimmer_create();
void dimmers_set_depth(double depth);
void dimmers_destroy();

// Opening: one dimmer, every dimmer at `depth`, the hero's next tap only clears.
void modal_open(double depth);
// Closing: the level controller's tap re-arm runs 5 steps.
void modal_release();

}  // namespace dungeon
