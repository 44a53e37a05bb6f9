// What the two HUD panels hide of the dungeon beneath them.
#pragma once

#include "platform/instance.hpp"

namespace dungeon {

// True when the part of `picture` (room px) inside the play view lies wholly
// under one panel's box, so none of it shows; false off the view or with no
// HUD. Read while drawing: the boxes are taken at the view's current place.
bool hud_hides(const plat::Box& picture);

}  // namespace dungeon
