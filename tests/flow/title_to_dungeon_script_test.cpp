// The committed runner script still plays from the boot room into the
// dungeon: the built runner follows it and ends in `mazeroom` with the
// mage's slot written.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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
  const std::string cmd = "GAME_SAVE_DIR='" + (dir / "saves").string() +
                          "' '" GAME_RUNNER_PATH "' '" + script.string() + "' '" +
                          (dir / "out").string() + "' 2>&1";
  FILE* pipe = ::popen(cmd.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buf[512];
  while (size_t n = std::fread(buf, 1, sizeof buf, pipe)) output.append(buf, n);
  const int status = ::pclose(pipe);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << output;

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
