// The real game's main loop: a window, the SDL backends, 60 steps a second.
#pragma once

#include <functional>

namespace plat {

// Loads the asset catalogue, opens the window, registers the rooms through
// `register_rooms`, enters the first room and runs until the game ends.
// Returns the process exit code.
int app_run(const std::function<void()>& register_rooms);

}  // namespace plat
