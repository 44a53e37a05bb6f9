// How a purchase remakes the HUD spell buttons. The buttons belong to the
// dungeon, which lies above progression, so the dungeon registers the
// rebuild and progression only calls it.
#pragma once

namespace progression {

// Destroys the hero class's spell buttons and makes one for each filled
// spell slot, in slot order.
using SpellButtonRebuild = void (*)();

// nullptr unregisters. The dungeon registers once at start-up.
void set_spell_button_rebuild(SpellButtonRebuild rebuild);
// Runs the registered rebuild; nothing when none is registered.
void spell_buttons_rebuild();

}  // namespace progression
