// The health and mana orbs on the bottom panel. The game-state record draws
// them each step in the dungeon room while a bottom panel exists.
#pragma once

#include "state/obj_global_controll.hpp"

namespace dungeon {

constexpr double orb_height = 76;

// Height of the empty top of an orb, kept within 0..76 whatever the value
// and the maximum hold (a maximum of 0, a mana below 0).
double orb_cover(double value, double maximum);

// Sets the record's `uron` and `rashod` and draws both covers and values.
void draw_orbs(state::obj_global_controll& g);

}  // namespace dungeon
