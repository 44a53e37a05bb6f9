#include "flow/mazeroom_standin.hpp"

#include "platform/assets.hpp"
#include "platform/sound.hpp"

namespace flow {

void mazeroom_music() {
  plat::sound_stop_all();
  plat::music_play(plat::sound_find("snd_music_dungeon"));
}

void mazeroom_standin_setup() {
  // The level build goes here, before the music, once the dungeon exists.
  mazeroom_music();
}

}  // namespace flow
