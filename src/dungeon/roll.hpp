// A roll a..b inclusive, handed to the rules that roll, so that tests can
// script the numbers; the game's own draws from its one generator.
#pragma once

#include <functional>

namespace dungeon {

using Roll = std::function<long long(long long, long long)>;
Roll game_roll();

// A record value used as a roll bound: its whole part, kept to a range no
// roll can overflow; anything that is not a number counts as 0.
long long roll_bound(double value);

}  // namespace dungeon
