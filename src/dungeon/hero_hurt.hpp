// Harm the level itself does to the hero (a trap). Health may fall to 0 or
// below: the hero's own step then handles his death.
#pragma once

namespace dungeon {

void hero_hurt(double damage);

}  // namespace dungeon
