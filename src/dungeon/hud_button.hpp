// What the bottom panel's buttons share: they ride on the panel at a fixed
// offset and answer only while the hero is free to act.
#pragma once

#include "platform/instance.hpp"

namespace dungeon {

// No fight, no walk started by a tap, no dimmer.
bool hud_buttons_ready();
// Moves a button onto the bottom panel at (dx, dy) from its corner.
void hud_follow_panel(plat::Instance& button, double dx, double dy);

constexpr int hud_button_size = 84;

}  // namespace dungeon
