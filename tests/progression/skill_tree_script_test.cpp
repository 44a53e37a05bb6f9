// The committed skill-tree script plays in the built runner: a mage loaded
// from a slot with skill points opens the tree from the HUD, learns the
// start node and a stat node, pages by swipe and knob, and closes it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "state/class_defaults.hpp"
#include "state/obj_global_controll.hpp"
#include "state/save_slot.hpp"
#include "support/harness.hpp"
#include "support/run_script.hpp"

#ifdef GAME_RUNNER_PATH
namespace {

namespace fs = std::filesystem;

// Whether some instance's field `name` holds `value`.
bool some_field(const test::Dump& d, const std::string& name, double value) {
  for (const test::DumpInstance& i : d.instances)
    if (d.has(test::instance_key(i, name)) && d.get(test::instance_key(i, name)) == value)
      return true;
  return false;
}

TEST(SkillTreeScript, LearnsPagesAndClosesFromTheHud) {
  const fs::path script = test::script_path("skill_tree.txt");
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
  const test::ScriptRun r = test::run_script(script, out, h.save_dir());
  ASSERT_EQ(r.code, 0) << r.output;

  const test::Dump bought = test::read_dump(out / "bought.txt");
  EXPECT_EQ(bought.get("point"), 2) << "the Fireball's point";
  EXPECT_EQ(bought.get("spellcena[1]"), 10);
  EXPECT_EQ(bought.get("spelllevel[1]"), 2);
  EXPECT_EQ(bought.get("prolevel[2,2]"), 2);
  EXPECT_TRUE(some_field(test::read_dump(out / "paged.txt"), "page", 28))
      << "the knob at the track's end";
  const test::Dump closed = test::read_dump(out / "closed.txt");
  EXPECT_EQ(closed.get("point"), 1) << "the stat node's point";
  EXPECT_EQ(closed.get("ag"), static_cast<int>(agility) + 1) << "node [1,2] adds 1 to agility";
  EXPECT_TRUE(closed.of("obj_gui_prokach").empty());
  EXPECT_TRUE(closed.of("obj_black").empty());
  EXPECT_EQ(test::missing_files(
                out, {"tree.png", "tree_fireball.png", "tree_buying.png", "tree_flashes.png",
                      "tree_stat_bought.png", "tree_page4.png", "tree_page28.png"}),
            "");
}

}  // namespace
#endif
