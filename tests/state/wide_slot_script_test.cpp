// A slot edited past what play writes still gives a hero the game can play:
// alive, on a whole level and depth, with counters that fit and a bag whose
// items can all be seen and thrown away.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/run_script.hpp"

#ifdef GAME_RUNNER_PATH
namespace {

namespace fs = std::filesystem;

TEST(WideSlotScript, AnEditedSlotLoadsIntoWhatPlayCanReach) {
  test::ScratchDir dir("wide-slot-script");
  fs::copy_file(test::script_path("wide_values/save_slot2.ini"), dir.saves() / "save_slot2.ini");
  const test::ScriptRun r =
      test::run_script(test::script_path("dungeon_wide_values.txt"), dir.out(), dir.saves());
  ASSERT_EQ(r.code, 0) << r.output;

  const test::Dump hud = test::read_dump(dir.out() / "hud.txt");
  ASSERT_FALSE(hud.empty());
  EXPECT_EQ(hud.room, "mazeroom");
  EXPECT_EQ(hud.get("hp"), 1) << "health -5 on file: he lives to enter the level";
  EXPECT_EQ(hud.get("level"), 3);
  EXPECT_EQ(hud.get("dunge"), 3);
  EXPECT_EQ(hud.get("gold"), 999999);
  EXPECT_EQ(hud.get("invsetcol[1]"), 999) << "a stack of 999999 on file";

  // Cells [1,1], [1,3], [2,1], [2,2] held keys no sheet has a picture for.
  const test::Dump bag = test::read_dump(dir.out() / "bag.txt");
  for (const char* cell : {"[1,1]", "[1,3]", "[2,1]", "[2,2]"}) {
    SCOPED_TRACE(cell);
    EXPECT_EQ(bag.get(std::string("inv") + cell), -1);
    EXPECT_EQ(bag.get(std::string("invtype") + cell), 0);
  }
  int weapons = 0;
  for (const test::DumpInstance& i : bag.of("obj_weapon_inv")) weapons += i.frame == 3;
  EXPECT_EQ(weapons, 1) << "the weapon on the armour sheet has its icon";

  const test::Dump binned = test::read_dump(dir.out() / "binned.txt");
  EXPECT_EQ(binned.get("inv[1,2]"), -1) << "and goes in the bin";
  EXPECT_EQ(test::missing_files(dir.out(), {"hud.png", "bag.png", "held.png", "binned.png"}), "");
}

}  // namespace
#endif
