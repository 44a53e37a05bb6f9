// What the bottom panel's buttons share: they ride on the panel at a fixed
// offset, click only while the hero is free to act, and show a pressed frame.
#pragma once

#include "platform/instance.hpp"

namespace dungeon {

// No fight, no walk started by a tap, no dimmer.
bool hud_buttons_ready();
// The pointer's last press was a window's (the one that closed it, say): a
// release ends its press's gesture, so it opens nothing from the HUD.
bool gesture_on_window();
// The buttons are ready, and the gesture released over them is no window's.
bool hud_release_ready();
// Moves a button onto the bottom panel at (dx, dy) from its corner.
void hud_follow_panel(plat::Instance& button, double dx, double dy);

// A still 84-px button in front of the panel, placed at (dx, dy) on it.
void hud_button_create(plat::Instance& button, const char* sheet, double dx, double dy);
// A press on a button: the click while the hero is free; true when it clicked.
bool hud_button_click();
// Follows the panel and draws the button's up (0) or pressed (1) frame.
void hud_button_draw(plat::Instance& button, double frame, double dx, double dy);

constexpr int hud_button_size = 84;
// The HUD's two panels lie behind the item icons (-300000) and the
// inventory's dimmer (-10004); their buttons just in front of them.
constexpr double hud_panel_depth = -10001;
constexpr double hud_button_depth = hud_panel_depth - 1;

}  // namespace dungeon
