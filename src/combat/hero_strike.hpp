// The hero's melee strike, made by a press on an enemy next to him on his
// turn: his own poison and burn ticks, the miss roll, the damage with
// criticals and the specials of his worn items, the enemy's death or
// recoil, and the hand-off of the turn.
#pragma once

namespace combat {

class obj_enemy;

void hero_strike(obj_enemy& e);

// The strike reaches an enemy whose box lies closer than this to his.
constexpr double strike_reach = 40;

}  // namespace combat
