// Sets what the record calls of the screen layer: the shared particle
// presets.
#pragma once

namespace ui {
void install_hooks();
}
