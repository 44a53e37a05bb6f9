// Sets what the veil calls of the fight (the darkness strike).
#pragma once

namespace combat {
void install_hooks();
}
