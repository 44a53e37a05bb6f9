// The real game, headless, from its boot room: the rooms registered, the
// catalogue loaded (press areas come from the sheets' boxes), scripted
// input through the harness.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "flow/game_rooms.hpp"
#include "platform/runtime.hpp"
#include "state/obj_global_controll.hpp"
#include "support/harness.hpp"

namespace flowtest {

class FlowGame : public ::testing::Test {
 protected:
  explicit FlowGame(std::uint64_t seed = 7) : h(seed) {}

  void SetUp() override {
    ASSERT_TRUE(h.load_assets()) << "the built asset catalogue is needed for press areas";
    flow::register_rooms();
    plat::runtime_start();
  }

  // Through the boot room into the title.
  void boot() { h.step(5); }

  // Straight into a room (after the boot room made the record).
  void enter(const std::string& room) {
    if (plat::room_name() == "boot") boot();
    // A dungeon entered straight from the boot room still has a living hero.
    if (room == "mazeroom" && record().hp <= 0) record().hp = record().maxhp = 100;
    plat::room_goto(room);
    h.step();
    ASSERT_EQ(plat::room_name(), room);
  }

  // Steps until `pred` holds, at most `limit` steps; the steps taken.
  template <class Pred>
  int step_until(Pred pred, int limit) {
    for (int i = 1; i <= limit; ++i) {
      h.step();
      if (pred()) return i;
    }
    return -1;
  }

  state::obj_global_controll& record() {
    state::obj_global_controll* g = state::record();
    EXPECT_NE(g, nullptr);
    return *g;
  }

  test::Harness h;
};

}  // namespace flowtest
