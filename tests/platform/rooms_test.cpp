// Rooms: order, deferred changes, persistence, restart and end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/particles.hpp"
#include "platform/runtime.hpp"
#include "support/harness.hpp"

namespace {

// Exercises the room runtime through a log of strings that the test objects' handlers and the room
// setup callbacks append to. The fixture empties the log, registers five rooms and starts the
// runtime, so each test begins in the boot room with startup entries already logged. Tests request
// a change, step the harness once so that it takes effect, then check the room name, the live
// instances or the order of log entries.
std::vector<std::string> events;

class obj_keeper : public plat::Kind<obj_keeper> {
 public:
  static constexpr const char* kind_name = "test_keeper";
  void on_create() override { persistent = true; }
  void on_room_start() override { events.push_back("keeper start " + plat::room_name()); }
  void on_room_end() override { events.push_back("keeper end " + plat::room_name()); }
};

class obj_local : public plat::Kind<obj_local> {
 public:
  static constexpr const char* kind_name = "test_local";
  void on_destroy() override { events.push_back("local destroy"); }
  void on_room_start() override { events.push_back("local start " + plat::room_name()); }
};

class RoomsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    events.clear();
    // Registration order is what next and previous walk: boot leads to menu, and map comes just
    // before mazeroom.
    for (const char* name : {"boot", "menu", "select", "map", "mazeroom"}) {
      std::string n = name;
      // The callback captures its own copy of the name because it runs after this loop iteration
      // has ended.
      plat::room_add({n, 480, 800, [n] {
                        plat::instance_create<obj_local>(0, 0);
                        events.push_back("setup " + n);
                      }});
    }
    plat::runtime_start();
  }
  test::Harness h;
};

TEST_F(RoomsTest, NextPreviousAndGotoAreDeferredToTheEndOfTheStep) {
  EXPECT_EQ(plat::room_name(), "boot");
  plat::room_goto_next();
  EXPECT_EQ(plat::room_name(), "boot");
  h.step();
  EXPECT_EQ(plat::room_name(), "menu");
  plat::room_goto("mazeroom");
  h.step();
  EXPECT_EQ(plat::room_name(), "mazeroom");
  plat::room_goto_next();  // nothing after the last room
  h.step();
  EXPECT_EQ(plat::room_name(), "mazeroom");
  plat::room_goto_previous();
  h.step();
  EXPECT_EQ(plat::room_name(), "map");
  // An unregistered name leaves the current room in place.
  plat::room_goto("nowhere");
  h.step();
  EXPECT_EQ(plat::room_name(), "map");
}

TEST_F(RoomsTest, LeavingARoomDropsItsInstancesWithoutDestroyHandlersButKeepsPersistentOnes) {
  auto* keeper = plat::instance_create<obj_keeper>(0, 0);
  plat::InstanceId kid = keeper->id;
  // Discards the entries logged while boot started, so the comparison below covers only the
  // transition.
  events.clear();
  plat::room_goto_next();
  h.step();
  // The exact match also proves that no "local destroy" was logged for boot's dropped instance.
  std::vector<std::string> want = {"keeper end boot", "setup menu", "keeper start menu",
                                   "local start menu"};
  EXPECT_EQ(events, want);
  EXPECT_NE(plat::instance_get(kid), nullptr);
  // Boot's instance is gone; the one counted was created by menu's setup.
  EXPECT_EQ(plat::instance_number<obj_local>(), 1);
}

TEST_F(RoomsTest, RestartRoomRunsItsStartAgain) {
  plat::room_goto("mazeroom");
  h.step();
  events.clear();
  plat::room_restart();
  h.step();
  EXPECT_EQ(plat::room_name(), "mazeroom");
  EXPECT_EQ(events.front(), "setup mazeroom");
  EXPECT_EQ(plat::instance_number<obj_local>(), 1);
}

TEST_F(RoomsTest, GameRestartEndsEverythingAndBeginsAtTheBootRoom) {
  plat::instance_create<obj_keeper>(0, 0);
  plat::room_goto("map");
  h.step();
  plat::ParticleSystemId sys = plat::part_system_create();
  plat::game_restart();
  h.step();
  EXPECT_EQ(plat::room_name(), "boot");
  EXPECT_EQ(plat::instance_number<obj_keeper>(), 0);
  EXPECT_FALSE(plat::part_system_exists(sys)) << "particle systems end with their owners";
}

TEST_F(RoomsTest, GameEndStopsTheLoop) {
  plat::game_end();
  h.step();
  EXPECT_TRUE(plat::game_ended());
  // Sampled after the ending step, so three further steps must add nothing.
  long long steps = plat::step_count();
  h.step(3);
  EXPECT_EQ(plat::step_count(), steps);
}

}  // namespace
