// A roll a..b inclusive, handed to the rules that roll, so that tests can
// script the numbers; the game's own draws from its one generator.
#pragma once

#include <functional>

namespace dungeon {

using Roll = std::function<long long(long long, long long)>;
Roll game_roll();

}  // namespace dungeon
