// The committed skill-tree script plays in the built runner: a mage loaded
// from a slot with skill points opens the tree from the HUD, learns the
// start node and a stat node, pages by swipe and knob, and closes it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "state/class_defaults.hpp"
#include "state/obj_global_controll.hpp"
#include "state/save_slot.hpp"
#include "support/harness.hpp"

#ifdef GAME_RUNNER_PATH
namespace {

namespace fs = std::filesystem;

std::string read(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool has_line(const std::string& dump, const std::string& line) {
  return dump.find("\n" + line + "\n") != std::string::npos;
}

TEST(SkillTreeScript, LearnsPagesAndClosesFromTheHud) {
  const fs::path script = fs::path(__FILE__).parent_path() / ".." / "scripts" / "skill_tree.txt";
  ASSERT_TRUE(fs::exists(script)) << script;
  // The mage's slot, written by the game's own code, with three points.
  test::Harness h(5);
  state::obj_global_controll& g = *state::create_record();
  state::apply_class_defaults(g, 2);
  g.point = 3;
  g.level = 4;
  g.protype[1][2] = 5;  // the stat node the script learns: agility + 1
  g.pro[1][2] = 1;
  ASSERT_TRUE(state::save_slot_write(g));
  const double agility = g.ag;

  const fs::path out = fs::path(h.save_dir()) / "out";
  const std::string cmd = "GAME_SAVE_DIR='" + h.save_dir() + "' '" GAME_RUNNER_PATH "' '" +
                          script.string() + "' '" + out.string() + "' 2>&1";
  FILE* pipe = ::popen(cmd.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buf[512];
  while (size_t n = std::fread(buf, 1, sizeof buf, pipe)) output.append(buf, n);
  ASSERT_EQ(::pclose(pipe), 0) << output;

  const std::string bought = read(out / "bought.txt");
  EXPECT_TRUE(has_line(bought, "point 2")) << "the Fireball's point";
  EXPECT_TRUE(has_line(bought, "spellcena[1] 10"));
  EXPECT_TRUE(has_line(bought, "spelllevel[1] 2"));
  EXPECT_TRUE(has_line(bought, "prolevel[2,2] 2"));
  const std::string paged = read(out / "paged.txt");
  EXPECT_NE(paged.find(".page 28\n"), std::string::npos) << "the knob at the track's end";
  const std::string closed = read(out / "closed.txt");
  EXPECT_TRUE(has_line(closed, "point 1")) << "the stat node's point";
  EXPECT_TRUE(has_line(closed, "ag " + std::to_string(static_cast<int>(agility) + 1)))
      << "node [1,2] adds 1 to agility";
  EXPECT_EQ(closed.find("instance obj_gui_prokach "), std::string::npos);
  EXPECT_EQ(closed.find("instance obj_black "), std::string::npos);
  for (const char* snap : {"tree.png", "tree_fireball.png", "tree_buying.png", "tree_flashes.png",
                           "tree_stat_bought.png", "tree_page4.png", "tree_page28.png"})
    EXPECT_TRUE(fs::exists(out / snap)) << snap;
}

}  // namespace
#endif
