// The committed inventory script plays through the built runner: the
// inventory opens from the HUD, the mage's wand is worn by a drag, a health
// potion goes to the first quick slot and is drunk from the HUD.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#ifdef GAME_RUNNER_PATH
namespace {

namespace fs = std::filesystem;

// The record's fields of a dump, by name.
std::map<std::string, double> record_of(const fs::path& dump) {
  std::map<std::string, double> out;
  std::ifstream in(dump);
  std::string name;
  double value;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    if (line.find('.') < line.find(' ') || line.rfind("instance ", 0) == 0) continue;
    if (words >> name >> value) out[name] = value;
  }
  return out;
}

// Instances of a kind in a dump.
int count_of(const fs::path& dump, const std::string& kind) {
  std::ifstream in(dump);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) n += line.rfind("instance " + kind + " ", 0) == 0;
  return n;
}

TEST(InventoryScript, WearsTheWandAndDrinksFromTheQuickSlot) {
  const fs::path script = fs::path(__FILE__).parent_path() / ".." / "scripts" / "inventory.txt";
  ASSERT_TRUE(fs::exists(script)) << script;
  const fs::path dir =
      fs::temp_directory_path() / ("inventory-script-" + std::to_string(::getpid()));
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
  ASSERT_EQ(WEXITSTATUS(status), 0) << output;
  const fs::path out = dir / "out";

  auto start = record_of(out / "dungeon.txt");
  ASSERT_EQ(start["inv[1,3]"], 11) << "the mage's wand lies in the grid";
  EXPECT_EQ(start["invekip[1]"], -1);

  EXPECT_EQ(count_of(out / "inventory.txt", "obj_gui_inv"), 1);
  EXPECT_EQ(count_of(out / "inventory.txt", "obj_zeliy_inv"), 2);
  EXPECT_EQ(count_of(out / "inventory.txt", "obj_weapon_inv"), 1);

  auto worn = record_of(out / "worn.txt");
  EXPECT_EQ(worn["invekip[1]"], 11);
  EXPECT_EQ(worn["inv[1,3]"], -1);
  EXPECT_EQ(worn["atk"], start["atk"] + 10);
  EXPECT_EQ(worn["inp"], start["inp"] + 1);
  EXPECT_EQ(worn["maxmana"], start["maxmana"] + 10);

  auto hud = record_of(out / "hud.txt");
  EXPECT_EQ(count_of(out / "hud.txt", "obj_gui_inv"), 0);
  EXPECT_EQ(count_of(out / "hud.txt", "obj_zeliy_inv"), 1) << "the quick slot's stack on the HUD";
  EXPECT_EQ(hud["invset[1]"], start["inv[1,1]"]);
  EXPECT_EQ(hud["invsetcol[1]"], start["invcol[1,1]"]);
  EXPECT_EQ(hud["inv[1,1]"], -1);

  auto drunk = record_of(out / "drunk.txt");
  EXPECT_EQ(drunk["invsetcol[1]"], hud["invsetcol[1]"] - 1);
  for (const char* snap : {"inventory.png", "inventory_drag.png", "inventory_worn.png",
                           "inventory_quick.png", "hud_drunk.png"})
    EXPECT_TRUE(fs::exists(out / snap)) << snap;
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
#endif
