/*
 * Builds the level first and only then switches the music, so any sound started during the build
 * is cut off.
 */
#include "flow/mazeroom.hpp"

#include "dungeon/maze_ctrl.hpp"
#include "platform/assets.hpp"
#include "platform/runtime.hpp"
#include "platform/sound.hpp"

namespace flow {

void mazeroom_music() {
  plat::sound_stop_all();
  plat::music_play(plat::sound_find("snd_music_dungeon"));
}

void mazeroom_setup() {
  plat::instance_create<dungeon::maze_ctrl>(0, 0);
  mazeroom_music();
}

}  // namespace flow
