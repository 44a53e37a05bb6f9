// Fight tests: a small room with the hero on (2, 2), enemies put on tiles
// with the stats a case needs, the rolls a case forces, and a kill that
// drops nothing.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "combat/obj_enemy1.hpp"
#include "dungeon/dungeon_fixture.hpp"
#include "platform/random.hpp"

namespace combat_test {

class FightTest : public dungeon_test::DungeonTest {
 public:
  void SetUp() override;

  // A regular enemy on tile (c, r) with plain stats: no ability, agility 0,
  // so that neither side misses or lands a critical unless a case says so.
  combat::obj_enemy1* foe(int c, int r, double hp = 50, double at = 4, double df = 2);
  // The next rolls of the game, in the order its rules make them.
  void force(std::initializer_list<double> rolls) { plat::random_script(rolls); }
  // Steps until the hero's turn (hod 1), at most `limit` steps.
  int until_hero_turn(int limit = 200);
  // A press on the enemy, handled in the next step.
  void strike(const plat::Instance& e);
  // A kill with nothing to drop: destroyed at once, as Exile undead does.
  void kill(combat::obj_enemy& e) {
    e.item = 0;
    plat::instance_destroy(&e);
  }
  // Texts of the floating texts alive now, in creation order.
  std::vector<std::string> texts() const;
  // The hero's tile (2, 2) in room coordinates.
  static constexpr double hx = 2 * 84 + 42, hy = 126 + 2 * 84;
};

// The room: open floor around the hero, walls all round.
extern const std::vector<std::string> fight_room;

}  // namespace combat_test
