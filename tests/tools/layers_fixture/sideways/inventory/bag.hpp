#include "combat/fight.hpp"
