// Harm the level itself does to the hero (a trap). Health that would fall
// to 0 or below stops at 0 and the level keeps running; the hero's death
// comes with the fight.
#pragma once

namespace dungeon {

void hero_hurt(double damage);

}  // namespace dungeon
