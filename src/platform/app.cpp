#include "platform/app.hpp"

#include <cstdio>
#include <string>

#include "platform/assets.hpp"
#include "platform/runtime.hpp"

namespace plat {

// Stand-in until the SDL backend lands: runs headless for a few seconds.
int app_run(const std::function<void()>& register_rooms) {
  std::string error;
  if (!assets_load(assets_default_dir(), error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  runtime_reset();
  register_rooms();
  runtime_start();
  for (int i = 0; i < 5 * steps_per_second && !game_ended(); ++i) runtime_step();
  return 0;
}

}  // namespace plat
