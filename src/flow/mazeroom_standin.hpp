// STAND-IN for the dungeon room until the level controller comes: an empty
// room whose start does what the real one does around the level build, so
// that the arrival plays, the save slot is written (by the record) and the
// descent can be driven.
#pragma once

namespace flow {

constexpr int mazeroom_width = 21 * 84;
constexpr int mazeroom_height = 84 + 21 * 84;

// The room's own start work: every sound stops and the dungeon music starts.
void mazeroom_music();
// The stand-in room setup: no level, then the room's start work.
void mazeroom_standin_setup();

}  // namespace flow
