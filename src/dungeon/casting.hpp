// The level controller's casting block: after the movement block of every
// press, an armed skill is cast, cancelled or left armed by what lies under
// the press point.
#pragma once

namespace dungeon {

// The press at the pointer's room position.
void casting_press();

}  // namespace dungeon
