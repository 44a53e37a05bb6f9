// Sets what the record calls of the inventory: add an item, for a new
// hero's start items.
#pragma once

namespace inventory {
void install_hooks();
}
