/*
 * Finds the executable's folder through the /proc link, and picks the save folder from the
 * override, the environment, SDL's preference path or the current folder, in that order.
 */
#include "platform/platform_paths.hpp"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

namespace plat {
namespace {
std::string override_dir;
}

std::string executable_dir() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return ".";
  return exe.parent_path().string();
}

std::string save_dir() {
  std::string dir;
  if (!override_dir.empty()) {
    dir = override_dir;
  } else if (const char* env = std::getenv("GAME_SAVE_DIR"); env && *env) {
    dir = env;
  } else if (char* pref = SDL_GetPrefPath("founding-studio", "dungeon-crawler")) {
    dir = pref;
    // SDL allocated this string; `dir` already holds a copy.
    SDL_free(pref);
  } else {
    dir = ".";
  }
  return dir;
}

void save_dir_override(const std::string& dir) { override_dir = dir; }

}  // namespace plat
