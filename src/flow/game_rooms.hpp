// The game's rooms in their fixed order.
#pragma once

namespace flow {
void register_rooms();
}
