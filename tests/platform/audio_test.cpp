// The SDL_mixer audio backend on SDL's dummy audio driver, and without any
// audio device at all.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/assets.hpp"
#include "platform/sdl_audio.hpp"
#include "platform/sound.hpp"
#include "support/harness.hpp"

namespace {

namespace fs = std::filesystem;

// Silence long enough that nothing ends by itself while a test looks.
void write_wav(const fs::path& file, int seconds) {
  // At 22050 samples a second and two bytes a sample, the 30 seconds used here come to 1,323,000
  // bytes.
  const std::uint32_t rate = 22050, bytes = rate * 2 * static_cast<std::uint32_t>(seconds);
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size counts everything after its own first eight bytes: 36 of header and then the
  // samples.
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  std::string silence(bytes, '\0');
  out.write(silence.data(), bytes);
}

// The four sounds share one file and differ only in name and in the last flag, false for effects
// and true for music. No device is opened in SetUp, because each test first picks its own SDL
// driver.
class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::path dir = h.save_dir();
    write_wav(dir / "long.wav", 30);
    click_ = plat::sound_add({"snd_test_click", (dir / "long.wav").string(), false});
    step_ = plat::sound_add({"snd_test_step", (dir / "long.wav").string(), false});
    menu_ = plat::sound_add({"snd_test_menu", (dir / "long.wav").string(), true});
    dungeon_ = plat::sound_add({"snd_test_dungeon", (dir / "long.wav").string(), true});
  }
  // The test body's local SdlAudio is already gone by now, so the registered pointer is cleared
  // before anything else can play through it.
  void TearDown() override {
    plat::audio_set_backend(nullptr);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  test::Harness h;
  int click_ = -1, step_ = -1, menu_ = -1, dungeon_ = -1;
};

TEST_F(AudioTest, EffectsAndMusicStartStopAndReplace) {
  // SDL reads this variable when its audio starts, so it has to be set before open().
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  plat::SdlAudio audio;
  ASSERT_TRUE(audio.open());
  plat::audio_set_backend(&audio);

  plat::sound_play(click_);
  plat::sound_play(step_);
  EXPECT_TRUE(plat::sound_is_playing(click_));
  plat::sound_stop(click_);
  EXPECT_FALSE(plat::sound_is_playing(click_));
  EXPECT_TRUE(plat::sound_is_playing(step_)) << "stopping one effect stopped another";

  plat::music_play(menu_);
  EXPECT_TRUE(plat::sound_is_playing(menu_));
  plat::music_play(dungeon_);
  EXPECT_FALSE(plat::sound_is_playing(menu_)) << "a new track must replace the old";
  EXPECT_TRUE(plat::sound_is_playing(dungeon_));
  plat::sound_stop(dungeon_);
  EXPECT_FALSE(plat::sound_is_playing(dungeon_));

  plat::sound_play(click_);
  plat::music_play(menu_);
  plat::sound_stop_all();
  // step_ has been playing since the first block, so this covers a sound started long before the
  // stop as well as the two just started.
  for (int s : {click_, step_, menu_, dungeon_}) EXPECT_FALSE(plat::sound_is_playing(s));
}

TEST_F(AudioTest, NoDeviceStaysSilentAndHarmless) {
  // SDL finds no driver of this name, so its audio start fails and open() returns false. The calls
  // below then run against a backend that never opened.
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  testing::internal::CaptureStderr();
  {
    plat::SdlAudio audio;
    EXPECT_FALSE(audio.open());
    plat::audio_set_backend(&audio);
    plat::sound_play(click_);
    plat::music_play(menu_);
    EXPECT_FALSE(plat::sound_is_playing(click_));
    plat::sound_stop(menu_);
    plat::sound_stop_all();
    // The backend lives only to the closing brace, so it is unhooked while it still exists.
    plat::audio_set_backend(nullptr);
  }
  testing::internal::GetCapturedStderr();
  // The environment belongs to the whole process, so the bad driver name would otherwise reach
  // later tests.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
