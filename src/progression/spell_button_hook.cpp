/*
 * Keeps a single callback for rebuilding the spell buttons, so a later registration replaces the
 * earlier one.
 */
#include "progression/spell_button_hook.hpp"

namespace progression {

namespace {
SpellButtonRebuild registered = nullptr;
}

void set_spell_button_rebuild(SpellButtonRebuild rebuild) { registered = rebuild; }

void spell_buttons_rebuild() {
  if (registered) registered();
}

}  // namespace progression
