/*
 * Plays sounds through SDL_mixer, sending those marked as music to the single music track and the
 * others to a pool of mixing channels. The constructor opens the device, and until that has worked
 * play, stop and the queries return without touching the mixer. A file is loaded on its first play
 * and stays cached by sound id until the destructor.
 */
#include "platform/sdl_audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>

#include "platform/assets.hpp"

namespace plat {
namespace {
// The most effects that can sound at once; one started while every channel is busy is dropped.
constexpr int mixing_channels = 32;
}

SdlAudio::SdlAudio() {
  if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "no sound: %s\n", SDL_GetError());
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    std::fprintf(stderr, "no sound: %s\n", Mix_GetError());
    return;
  }
  Mix_AllocateChannels(mixing_channels);
  open_ = true;
}

SdlAudio::~SdlAudio() {
  if (open_) {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
  }
  // Null entries are failed loads. The rest must be freed before Mix_CloseAudio.
  for (auto& [id, c] : chunks_)
    if (c) Mix_FreeChunk(c);
  for (auto& [id, m] : tracks_)
    if (m) Mix_FreeMusic(m);
  if (open_) Mix_CloseAudio();
  Mix_Quit();
}

void SdlAudio::complain_once(const std::string& what) {
  if (std::find(complained_.begin(), complained_.end(), what) != complained_.end()) return;
  complained_.push_back(what);
  std::fprintf(stderr, "cannot play %s: %s\n", what.c_str(), Mix_GetError());
}

template <class T, class Load>
T* SdlAudio::loaded(std::unordered_map<int, T*>& cache, int sound, Load load) {
  auto found = cache.find(sound);
  if (found != cache.end()) return found->second;
  const SoundInfo* info = sound_info(sound);
  T* loaded = info ? load(info->file.c_str()) : nullptr;
  if (!loaded && info) complain_once(info->name + " (" + info->file + ")");
  cache.emplace(sound, loaded);
  return loaded;
}

Mix_Chunk* SdlAudio::chunk(int sound) {
  return loaded(chunks_, sound, [](const char* file) { return Mix_LoadWAV(file); });
}

Mix_Music* SdlAudio::music(int sound) {
  return loaded(tracks_, sound, [](const char* file) { return Mix_LoadMUS(file); });
}

void SdlAudio::play(int sound, bool loop) {
  const SoundInfo* info = sound_info(sound);
  if (!open_ || !info) return;
  if (info->music) {
    // One track at a time: starting one replaces the one playing, and
    // starting the playing one again starts it over.
    Mix_Music* m = music(sound);
    if (!m) return;
    if (Mix_PlayMusic(m, loop ? -1 : 1) == 0) playing_music_ = sound;
    return;
  }
  // Mix_PlayChannel counts repeats after the first pass, so 0 sounds once where Mix_PlayMusic
  // takes 1.
  if (Mix_Chunk* c = chunk(sound)) Mix_PlayChannel(-1, c, loop ? -1 : 0);
}

void SdlAudio::stop(int sound) {
  if (!open_) return;
  if (sound == playing_music_) {
    Mix_HaltMusic();
    playing_music_ = -1;
  }
  // Looked up directly, not through chunk(), so that stopping a sound never loads its file.
  auto found = chunks_.find(sound);
  if (found == chunks_.end() || !found->second) return;
  // Passing -1 only reads the channel count. One chunk may sound on several channels, and
  // Mix_GetChunk still names it after it has finished, hence the Mix_Playing test.
  for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch)
    if (Mix_Playing(ch) && Mix_GetChunk(ch) == found->second) Mix_HaltChannel(ch);
}

void SdlAudio::stop_all() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  playing_music_ = -1;
}

bool SdlAudio::is_playing(int sound) {
  if (!open_) return false;
  // The id stays set when a track ends by itself, so the mixer is asked.
  if (sound == playing_music_) return Mix_PlayingMusic() != 0;
  auto found = chunks_.find(sound);
  if (found == chunks_.end() || !found->second) return false;
  for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch)
    if (Mix_Playing(ch) && Mix_GetChunk(ch) == found->second) return true;
  return false;
}

}  // namespace plat
