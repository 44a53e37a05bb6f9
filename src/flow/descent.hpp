// Going down from the exit hatch, and the level milestones that send the
// hero back to the world map instead.
#pragma once

namespace flow {

// Levels whose reaching returns to the world map, the level number set back.
constexpr int milestone_levels[] = {6, 16, 31, 46};
bool is_milestone(double level);

// The Yes of the descend box (the box is already gone): the level number
// rises; a departure transition at (x, y) then restarts the dungeon room, or
// at a milestone the level falls back and the world map comes at once,
// without a transition and without writing the save slot.
void descend(double x, double y);

}  // namespace flow
