// Sets what lower folders call of the inventory: add an item, for a new
// hero's start items; the inventory-full box's Yes, which opens the screen.
#pragma once

namespace inventory {
void install_hooks();
}
