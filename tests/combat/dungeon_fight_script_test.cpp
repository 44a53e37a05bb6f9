// The committed fight script still plays as it says: into a level, up to an
// enemy, the enemy's death, then the hero's: the Game Over veil, the slot
// deleted, and the game over again at the title.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "state/class_defaults.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"
#include "state/save_slot.hpp"
#include "support/harness.hpp"

#ifdef GAME_RUNNER_PATH
namespace {

namespace fs = std::filesystem;

std::string read(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The hurt mage the script starts with, in the harness's save folder.
void write_hurt_mage() {
  plat::room_add({"slot", 480, 800, {}});
  plat::runtime_start();
  state::obj_global_controll& g = *state::create_record();
  state::apply_class_defaults(g, state::class_mage);
  g.dunge = 3;
  g.en = 12;
  g.maxhp = 120;
  g.hp = 45;
  g.atk = 10;
  g.spec[state::slot_weapon] = 7;  // poison damage
  ASSERT_TRUE(state::save_slot_write(g));
}

TEST(DungeonFightScript, TheHeroKillsAnEnemyThenDiesAndTheGameStartsOver) {
  test::Harness h;
  write_hurt_mage();
  const fs::path saves = h.save_dir();
  ASSERT_TRUE(fs::exists(saves / "save_slot2.ini"));
  const fs::path script = fs::path(__FILE__).parent_path() / ".." / "scripts" / "dungeon_fight.txt";
  const fs::path out = saves / "out";
  const std::string cmd = "GAME_SAVE_DIR='" + saves.string() + "' '" GAME_RUNNER_PATH "' '" +
                          script.string() + "' '" + out.string() + "' 2>&1";
  FILE* pipe = ::popen(cmd.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buf[512];
  while (size_t n = std::fread(buf, 1, sizeof buf, pipe)) output.append(buf, n);
  const int status = ::pclose(pipe);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << output;

  const std::string over = read(out / "game_over.txt");
  EXPECT_NE(over.find("room mazeroom\n"), std::string::npos);
  EXPECT_NE(over.find("\ndunge 3\n"), std::string::npos) << "his slot was loaded";
  EXPECT_NE(over.find("\nkiller 1\n"), std::string::npos) << "one enemy killed";
  EXPECT_NE(over.find("instance obj_black "), std::string::npos) << "the Game Over veil";
  EXPECT_NE(over.find("instance obj_effect_brain "), std::string::npos) << "a status on him";
  EXPECT_FALSE(fs::exists(saves / "save_slot2.ini")) << "death is final";
  const std::string after = read(out / "after.txt");
  EXPECT_NE(after.find("room menu\n"), std::string::npos) << "the game started over";
  EXPECT_NE(after.find("\nchar 0\n"), std::string::npos) << "with a fresh record";
  for (const char* snap : {"fight_struck.png", "fight_critical.png", "enemy_dies.png",
                           "statuses.png", "game_over.png", "title_again.png"})
    EXPECT_TRUE(fs::exists(out / snap)) << snap;
}

}  // namespace
#endif
