// What the game-state record calls into the room flow when the dungeon room
// starts. The flow implements it.
#pragma once

namespace flow {

// Starts the arrival sequence of the level transition (the transition
// controller in its arrival form). Called by the record at every start of
// `mazeroom`, just before it writes the save slot.
void flow_start_arrival();

}  // namespace flow
