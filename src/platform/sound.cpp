/*
 * Plays effects and looping music through a backend the caller installs, and keeps the current
 * track and an optional call log in one shared state. Play requests pass the catalogue check, then
 * the log, then the backend, so the log fills even when no device exists.
 */
#include "platform/sound.hpp"

#include "platform/assets.hpp"

namespace plat {
namespace {

struct State {
  AudioBackend* backend = nullptr;
  int music = -1;
  bool logging = false;
  std::vector<SoundCall> log;
};

State& st() {
  static State s;
  return s;
}

void log_call(SoundCall::Type type, int sound) {
  if (st().logging) st().log.push_back({type, sound});
}

}  // namespace

void audio_set_backend(AudioBackend* backend) { st().backend = backend; }

void sound_play(int sound) {
  if (!sound_info(sound)) return;
  log_call(SoundCall::play, sound);
  if (st().backend) st().backend->play(sound, false);
}

void music_play(int sound) {
  if (!sound_info(sound)) return;
  log_call(SoundCall::music, sound);
  // The old track is stopped before its id is overwritten; asking for the current track again
  // skips the stop but still calls play.
  if (st().music >= 0 && st().music != sound && st().backend) st().backend->stop(st().music);
  st().music = sound;
  if (st().backend) st().backend->play(sound, true);
}

void sound_stop(int sound) {
  log_call(SoundCall::stop, sound);
  if (st().music == sound) st().music = -1;
  if (st().backend) st().backend->stop(sound);
}

void sound_stop_all() {
  log_call(SoundCall::stop_all, -1);
  st().music = -1;
  if (st().backend) st().backend->stop_all();
}

bool sound_is_playing(int sound) {
  if (st().backend) return st().backend->is_playing(sound);
  // Without a device only the music counts as playing.
  return sound >= 0 && sound == st().music;
}

int music_current() { return st().music; }

void sound_log_enable(bool on) { st().logging = on; }
const std::vector<SoundCall>& sound_log() { return st().log; }
void sound_log_clear() { st().log.clear(); }

// The backend stays installed and logging stays on or off as it was.
void sound_reset() {
  if (st().backend) st().backend->stop_all();
  st().music = -1;
  st().log.clear();
}

}  // namespace plat
