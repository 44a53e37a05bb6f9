// The audio backend of the real game on SDL_mixer. Without an audio device
// it stays silent and every call is harmless.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sound.hpp"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace plat {

class SdlAudio : public AudioBackend {
 public:
  // Opens the audio device; open() tells whether that worked.
  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool open() const { return open_; }

  void play(int sound, bool loop) override;
  void stop(int sound) override;
  void stop_all() override;
  bool is_playing(int sound) override;

 private:
  Mix_Chunk* chunk(int sound);
  Mix_Music* music(int sound);
  // A sound's file, loaded by `load` on first use; one that will not load
  // is tried once.
  template <class T, class Load>
  T* loaded(std::unordered_map<int, T*>& cache, int sound, Load load);
  void complain_once(const std::string& what);

  bool open_ = false;
  std::unordered_map<int, Mix_Chunk*> chunks_;
  std::unordered_map<int, Mix_Music*> tracks_;
  int playing_music_ = -1;
  std::vector<std::string> complained_;
};

}  // namespace plat
