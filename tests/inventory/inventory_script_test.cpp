// The committed inventory script plays through the built runner: the
// inventory opens from the HUD, the mage's wand is worn by a drag, a health
// potion goes to the first quick slot and is drunk from the HUD.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/run_script.hpp"

#ifdef GAME_RUNNER_PATH
namespace {

namespace fs = std::filesystem;

TEST(InventoryScript, WearsTheWandAndDrinksFromTheQuickSlot) {
  const fs::path script = test::script_path("inventory.txt");
  ASSERT_TRUE(fs::exists(script)) << script;
  const test::ScratchDir dir("inventory-script");
  const test::ScriptRun r = test::run_script(script, dir.out(), dir.saves());
  ASSERT_EQ(r.code, 0) << r.output;
  const fs::path out = dir.out();

  const test::Dump start = test::read_dump(out / "dungeon.txt");
  ASSERT_EQ(start.get("inv[1,3]"), 11) << "the mage's wand lies in the grid";
  EXPECT_EQ(start.get("invekip[1]"), -1);

  const test::Dump open = test::read_dump(out / "inventory.txt");
  EXPECT_EQ(open.of("obj_gui_inv").size(), 1u);
  EXPECT_EQ(open.of("obj_zeliy_inv").size(), 2u);
  EXPECT_EQ(open.of("obj_weapon_inv").size(), 1u);

  const test::Dump worn = test::read_dump(out / "worn.txt");
  EXPECT_EQ(worn.get("invekip[1]"), 11);
  EXPECT_EQ(worn.get("inv[1,3]"), -1);
  EXPECT_EQ(worn.get("atk"), start.get("atk") + 10);
  EXPECT_EQ(worn.get("inp"), start.get("inp") + 1);
  EXPECT_EQ(worn.get("maxmana"), start.get("maxmana") + 10);

  const test::Dump hud = test::read_dump(out / "hud.txt");
  EXPECT_EQ(hud.of("obj_gui_inv").size(), 0u);
  EXPECT_EQ(hud.of("obj_zeliy_inv").size(), 1u) << "the quick slot's stack on the HUD";
  EXPECT_EQ(hud.get("invset[1]"), start.get("inv[1,1]"));
  EXPECT_EQ(hud.get("invsetcol[1]"), start.get("invcol[1,1]"));
  EXPECT_EQ(hud.get("inv[1,1]"), -1);

  const test::Dump drunk = test::read_dump(out / "drunk.txt");
  EXPECT_EQ(drunk.get("invsetcol[1]"), hud.get("invsetcol[1]") - 1);
  EXPECT_EQ(test::missing_files(out, {"inventory.png", "inventory_drag.png", "inventory_worn.png",
                                      "inventory_quick.png", "hud_drunk.png"}),
            "");
}

}  // namespace
#endif
