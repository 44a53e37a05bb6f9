// Sets what the veil calls of the fight (the darkness strike) and the end
// of the hero's fiery explosion.
#pragma once

namespace combat {
void install_hooks();
}
