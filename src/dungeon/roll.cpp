/*
 * Wraps the platform's generator as a Roll for normal play.
 */
#include "dungeon/roll.hpp"

#include "platform/random.hpp"

namespace dungeon {

Roll game_roll() {
  return [](long long a, long long b) { return plat::irandom_range(a, b); };
}

}  // namespace dungeon
