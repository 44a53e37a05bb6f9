// The committed runner script still plays from the boot room into the
// dungeon: the built runner follows it and ends in `mazeroom` with the
// mage's slot written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/run_script.hpp"

#ifdef GAME_RUNNER_PATH
namespace {

namespace fs = std::filesystem;

TEST(TitleToDungeonScript, PlaysFromTheTitleIntoTheDungeon) {
  const fs::path script =
      fs::path(__FILE__).parent_path() / ".." / "scripts" / "title_to_dungeon.txt";
  ASSERT_TRUE(fs::exists(script)) << script;
  const fs::path dir =
      fs::temp_directory_path() / ("title-to-dungeon-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "saves");
  const test::ScriptRun run = test::run_script(script, dir / "out", dir / "saves");
  EXPECT_EQ(run.code, 0) << run.output;

  std::ifstream dump(dir / "out" / "dungeon.txt");
  std::stringstream text;
  text << dump.rdbuf();
  EXPECT_NE(text.str().find("room mazeroom\n"), std::string::npos);
  EXPECT_NE(text.str().find("\nchar 2\n"), std::string::npos);
  EXPECT_TRUE(fs::exists(dir / "saves" / "save_slot2.ini"));
  for (const char* snap : {"title.png", "select.png", "hero_window.png", "map.png", "panel.png"})
    EXPECT_TRUE(fs::exists(dir / "out" / snap)) << snap;
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
#endif
