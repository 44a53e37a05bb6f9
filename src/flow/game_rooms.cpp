#include "flow/game_rooms.hpp"

#include "platform/runtime.hpp"

namespace flow {

void register_rooms() {
  plat::room_add({"boot", plat::view_width, plat::view_height, {}});
}

}  // namespace flow
