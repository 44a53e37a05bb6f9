/*
 * Builds the chain needed to draw without a window: assets, then a surface in memory, then an SDL
 * software renderer on it, then the game's backend on that renderer, which is installed for the
 * whole platform layer. The constructor stops at the first failure and leaves the reason in
 * error_, so error() has to be checked before any frame is drawn. The destructor takes the chain
 * down from the other end and copes with one that was only partly built.
 */
#include "software_frame.hpp"

#include <SDL.h>

#include <cstdlib>

#include "platform/assets.hpp"
#include "platform/fonts.hpp"
#include "platform/runtime.hpp"

namespace bench {

// Cannot report failure by a return value, so each early return leaves error_ filled and the
// pointers not yet reached at null, which the destructor relies on.
SoftwareFrame::SoftwareFrame() {
  ::setenv("GAME_ASSETS", GAME_BENCH_ASSETS, 0);
  if (!plat::assets_load(plat::assets_default_dir(), error_)) return;
  screen_ = SDL_CreateRGBSurfaceWithFormat(0, plat::view_width, plat::view_height, 32,
                                           SDL_PIXELFORMAT_ARGB8888);
  // A missing surface also ends as a null renderer, so the single check below handles both
  // failures, and SDL_GetError names whichever call failed.
  renderer_ = screen_ ? SDL_CreateSoftwareRenderer(screen_) : nullptr;
  if (!renderer_) {
    error_ = SDL_GetError();
    return;
  }
  backend_ = new plat::SdlRenderer(renderer_, false);
  // From here on the platform layer draws through an object owned by this one, so only one
  // SoftwareFrame should be alive at a time: the end of either would uninstall the backend of
  // both.
  plat::render_set_backend(backend_);
}

// Runs in dependency order: the world is reset while the backend is still installed, and each
// later object goes before the one it was built on.
SoftwareFrame::~SoftwareFrame() {
  plat::runtime_reset();
  // Uninstalled before it is deleted, so the platform layer is never left holding a dangling
  // pointer.
  plat::render_set_backend(nullptr);
  delete backend_;
  plat::fonts_close();
  // The renderer draws into the surface, so it has to be destroyed first. Either may be null after
  // a failed set-up.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (screen_) SDL_FreeSurface(screen_);
  plat::assets_clear();
}

}  // namespace bench
