// The two title decorations slide in from above and the side, trailing the
// start button's sparks, while the title clears from black.
#pragma once

#include "platform/instance.hpp"

namespace flow {

// Creation: stand `dx` px to the side of and 50 px above the place.
void decoration_create(plat::Instance& self, const char* sheet, double dx);
void decoration_step(plat::Instance& self);

}  // namespace flow
