// The set-up of a benchmark that draws whole frames on SDL's software
// renderer: the game's assets (those of this build unless GAME_ASSETS
// names others), an output surface of the game's size and the render
// backend on it, all undone again at the end of the scope.
#pragma once

#include <string>

#include "platform/sdl_render.hpp"

struct SDL_Renderer;
struct SDL_Surface;

namespace bench {

class SoftwareFrame {
 public:
  SoftwareFrame();
  ~SoftwareFrame();
  SoftwareFrame(const SoftwareFrame&) = delete;
  SoftwareFrame& operator=(const SoftwareFrame&) = delete;
  // Empty when set up; else what failed, for SkipWithError.
  const std::string& error() const { return error_; }

 private:
  std::string error_;
  SDL_Surface* screen_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  plat::SdlRenderer* backend_ = nullptr;
};

}  // namespace bench
