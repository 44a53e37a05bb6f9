// The committed runner script still plays from the boot room into the
// dungeon: the built runner follows it and ends in `mazeroom` with the
// mage's slot written.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/run_script.hpp"

#ifdef GAME_RUNNER_PATH
namespace {

namespace fs = std::filesystem;

TEST(TitleToDungeonScript, PlaysFromTheTitleIntoTheDungeon) {
  const fs::path script = test::script_path("title_to_dungeon.txt");
  ASSERT_TRUE(fs::exists(script)) << script;
  const test::ScratchDir dir("title-to-dungeon");
  const test::ScriptRun run = test::run_script(script, dir.out(), dir.saves());
  EXPECT_EQ(run.code, 0) << run.output;

  const test::Dump dungeon = test::read_dump(dir.out() / "dungeon.txt");
  EXPECT_EQ(dungeon.room, "mazeroom");
  EXPECT_EQ(dungeon.get("char"), 2);
  EXPECT_TRUE(fs::exists(dir.saves() / "save_slot2.ini"));
  EXPECT_EQ(test::missing_files(
                dir.out(), {"title.png", "select.png", "hero_window.png", "map.png", "panel.png"}),
            "");
}

}  // namespace
#endif
