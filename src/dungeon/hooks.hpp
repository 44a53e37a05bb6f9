// Sets what lower folders call of the dungeon: the HUD orbs the record
// draws, the hero a window holds and releases, the fighters of the level.
#pragma once

namespace dungeon {
void install_hooks();
}
