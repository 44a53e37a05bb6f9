// The dungeon room: one level, built anew at every start of the room.
#pragma once

namespace flow {

// The room's setup: the level controller builds and populates the level,
// then every sound stops and the dungeon music starts. The record's room
// start (letterbox, arrival, save) follows.
void mazeroom_setup();
void mazeroom_music();

}  // namespace flow
