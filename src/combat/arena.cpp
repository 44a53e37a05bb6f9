#include "combat/arena.hpp"

namespace combat {

Arena& arena() {
  static Arena hooks;
  return hooks;
}

void each_enemy(const std::function<void(Foe)>& fn) {
  if (arena().each_enemy) arena().each_enemy(fn);
}

}  // namespace combat
