// What the fight needs of the level it is fought on: its enemies and the
// hero's side of a fight. The dungeon holds those kinds and sets these
// entries at start-up; an entry left empty finds nothing.
#pragma once

#include <functional>

#include "platform/instance.hpp"

namespace combat {

// An enemy in play and its health.
struct Foe {
  plat::Instance* inst = nullptr;
  double* hp = nullptr;
  explicit operator bool() const { return inst != nullptr; }
};

struct Arena {
  // Every enemy in play (switched-off ones are out of it), in creation order.
  void (*each_enemy)(const std::function<void(Foe)>& fn) = nullptr;
  // The enemy the hero is fighting; none outside a fight.
  Foe (*fought_enemy)() = nullptr;
  // The hero's turn passes to the enemy.
  void (*hero_yields_turn)() = nullptr;
};
Arena& arena();

// Each enemy in play, through the arena.
void each_enemy(const std::function<void(Foe)>& fn);

}  // namespace combat
