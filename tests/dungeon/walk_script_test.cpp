// The committed walk script still plays as it says: the location map opens
// from the HUD and closes, a one-tile walk brings the hero into a fight,
// and the quit box opened from the menu button closes on No.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/run_script.hpp"

#ifdef GAME_RUNNER_PATH
namespace {

namespace fs = std::filesystem;

TEST(WalkScript, OpensTheLocationMapWalksIntoAFightAndAnswersTheQuitBoxNo) {
  const test::ScratchDir dir("walk-script");
  const test::ScriptRun r =
      test::run_script(test::script_path("dungeon_walk.txt"), dir.out(), dir.saves());
  ASSERT_EQ(r.code, 0) << r.output;
  auto dump = [&](const char* name) { return test::read_dump(dir.out() / name); };

  const test::Dump map = dump("locationmap.txt");
  ASSERT_EQ(map.room, "mazeroom");
  EXPECT_EQ(map.of("obj_gui_locationmap").size(), 1u) << "the map button opened it";
  const test::Dump closed = dump("map_closed.txt");
  EXPECT_TRUE(closed.of("obj_gui_locationmap").empty());
  EXPECT_TRUE(closed.of("obj_black").empty());

  const test::Dump walk = dump("walk.txt");
  ASSERT_EQ(walk.of("player").size(), 1u);
  ASSERT_EQ(closed.of("player").size(), 1u);
  EXPECT_EQ(walk.of("player")[0].x, closed.of("player")[0].x + 84) << "one tile right";
  EXPECT_EQ(walk.of("player")[0].y, closed.of("player")[0].y);
  EXPECT_EQ(walk.get(test::instance_key(walk.of("player")[0], "boy")), 1)
      << "next to seed 3's rat: a fight";

  EXPECT_EQ(dump("quitbox.txt").of("obj_message").size(), 1u);
  const test::Dump answered = dump("dungeon_walk.txt");
  EXPECT_EQ(answered.room, "mazeroom") << "No keeps him in the dungeon";
  EXPECT_TRUE(answered.of("obj_message").empty());
  EXPECT_TRUE(answered.of("obj_black").empty());
  EXPECT_EQ(test::missing_files(dir.out(), {"dungeon.png", "locationmap.png", "map_closed.png",
                                            "walk.png", "quitbox.png", "quit_no.png"}),
            "");
}

}  // namespace
#endif
