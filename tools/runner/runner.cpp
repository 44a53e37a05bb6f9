// Plays the real game without a window from a script of pointer input and
// steps, saving pictures of the output surface and dumps of the state.
// Exit codes: 0 done, 1 the game or a file could not be set up, 2 a bad,
// missing or unreadable script or a bad command line.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/platform_paths.hpp"
#include "script_player.hpp"

namespace {

namespace fs = std::filesystem;

int play(const std::vector<runner::Command>& commands, const std::string& script,
         const fs::path& outdir) {
  std::string error;
  runner::HeadlessGame game;
  if (!game.open(error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  runner::ScriptPlayer player(game.backend(), outdir);
  if (!player.run_all(commands, script, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s SCRIPT [OUTDIR]\n", argc > 0 ? argv[0] : "game_runner");
    return 2;
  }
  std::string script = argv[1];
  std::vector<runner::Command> commands;
  std::string error;
  if (!runner::parse_script(script, commands, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  fs::path outdir = argc == 3 ? fs::path(argv[2]) : fs::current_path();
  std::error_code ec;
  fs::create_directories(outdir, ec);
  if (ec) {
    std::fprintf(stderr, "%s: %s\n", outdir.string().c_str(), ec.message().c_str());
    return 1;
  }
  // Runs repeat and leave the player's own saves alone: unless told
  // otherwise, saves go to OUTDIR/saves, emptied before every run.
  if (const char* dir = std::getenv("GAME_SAVE_DIR"); !dir || !*dir) {
    const fs::path saves = outdir / "saves";
    fs::remove_all(saves, ec);
    if (ec) {
      std::fprintf(stderr, "%s: %s\n", saves.string().c_str(), ec.message().c_str());
      return 1;
    }
    plat::save_dir_override(saves.string());
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  IMG_Init(IMG_INIT_PNG);
  int code = play(commands, script, outdir);
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
  return code;
}
