// Sound effects and looping music by catalogue id. Silent when no audio
// device exists; tests read the log of what was asked for.
#pragma once

#include <string>
#include <vector>

namespace plat {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void play(int sound, bool loop) = 0;
  virtual void stop(int sound) = 0;
  virtual void stop_all() = 0;
  virtual bool is_playing(int sound) = 0;
};

void audio_set_backend(AudioBackend* backend);  // nullptr: silent

// One-shot effect.
void sound_play(int sound);
// Looping music; a new track replaces the one playing.
void music_play(int sound);
void sound_stop(int sound);
void sound_stop_all();
bool sound_is_playing(int sound);
int music_current();  // -1 none

struct SoundCall {
  enum Type { play, music, stop, stop_all } type;
  int sound;
};
void sound_log_enable(bool on);
const std::vector<SoundCall>& sound_log();
void sound_log_clear();
void sound_reset();

}  // namespace plat
