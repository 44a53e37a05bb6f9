// Sets what the record calls of the skill tree.
#pragma once

namespace progression {
void install_hooks();
}
