// Sets every hook through which a lower folder starts a higher one: the
// folders' own install_hooks from the bottom up, then the flow's. The game
// runs it before its first room; so do the runner and the tests.
#pragma once

namespace flow {
void install_hooks();
}
