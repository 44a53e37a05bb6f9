/*
 * Plugs the shared preset set-up and release functions into the record's hook table.
 */
#include "ui/hooks.hpp"

#include "state/record_hooks.hpp"
#include "ui/particle_presets.hpp"

namespace ui {

void install_hooks() {
  state::record_hooks().setup_presets = setup_shared_presets;
  state::record_hooks().release_presets = release_shared_presets;
}

}  // namespace ui
