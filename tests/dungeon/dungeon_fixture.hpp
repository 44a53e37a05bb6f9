// Dungeon tests: a room the size of a level with the game-state record, a
// hand-built fixture drawn as rows of characters, and the states in which
// the hero is free to use the HUD or not.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeon/dungeon_globals.hpp"
#include "dungeon/maze_ctrl.hpp"
#include "dungeon/player.hpp"
#include "platform/runtime.hpp"
#include "state/obj_global_controll.hpp"
#include "support/harness.hpp"

namespace dungeon_test {

class DungeonTest : public ::testing::Test {
 public:
  void SetUp() override;
  void TearDown() override;

  // '#' wall, '.' floor, 'H' hero, 'C' chest, 'E' enemy, 'X' exit hatch;
  // rows from tile row 0, columns from tile column 0, the rest left empty.
  // Builds the controller without its level build and lifts the input lock.
  void build_fixture(const std::vector<std::string>& rows);
  // A full level as the dungeon room builds it.
  void build_level();

  dungeon::player* hero() const { return plat::find<dungeon::player>(dungeon::hero_id); }
  dungeon::maze_ctrl* ctrl() const { return plat::find<dungeon::maze_ctrl>(dungeon::ctrl_id); }
  state::obj_global_controll* rec() const { return state::record(); }

  void press_tile(int c, int r) {
    h.press_room(dungeon::tile_cx(c), dungeon::tile_cy(r));
    h.step();
    h.release_room(dungeon::tile_cx(c), dungeon::tile_cy(r));
  }
  void press_at(double x, double y) {
    h.press_room(x, y);
    h.step();
    h.release_room(x, y);
  }
  // Steps until the hero stands still, at most `limit` steps; returns the count.
  int walk(int limit = 400);
  bool hero_on(int c, int r) const {
    return hero()->x == dungeon::tile_cx(c) && hero()->y == dungeon::tile_cy(r);
  }

  test::Harness h{7};
};

// The hero free, and the ways he is not: in a fight, walking from a tap, a
// window open. `set` (none when free) puts him in the state.
struct HeroState {
  const char* name;
  void (*set)(DungeonTest&);
  bool free;
};
extern const HeroState hero_states[4];

}  // namespace dungeon_test
