// The committed merchants script plays through the built runner: on three
// levels it wins a hand of cards, buys a potion, a ring and an armor, is
// refused an amulet for want of gold, forges a Boneblade, brews a salve onto
// its quick slot and an antidote, and is refused a recipe it lacks the
// components of.
#include <gtest/gtest.h>

#include "support/script_run.hpp"

#ifdef GAME_RUNNER_PATH
namespace {

namespace fs = std::filesystem;
using test::dump_count;
using test::dump_instance;
using test::dump_record;

TEST(MerchantsScript, BuysCraftsAndPlaysCardsOnThreeLevels) {
  const test::ScriptRun run = test::run_script("merchants.txt", "merchants-script");
  ASSERT_TRUE(run.ok) << run.output;
  const fs::path& out = run.out;

  // Level one: the stake, the win, then the three purchases.
  EXPECT_EQ(dump_record(out / "level1.txt")["gold"], 40);
  EXPECT_EQ(dump_record(out / "staked.txt")["gold"], 35);
  EXPECT_EQ(dump_instance(out / "staked.txt", "obj_gui_karti")["stavka"], 5);
  auto paid = dump_record(out / "paid.txt");
  EXPECT_EQ(paid["gold"], 45) << "the house turned the losing card: twice the stake back";
  EXPECT_EQ(dump_instance(out / "paid.txt", "obj_gui_karti")["stavka"], 0);

  auto potion = dump_record(out / "potion_bought.txt");
  EXPECT_EQ(potion["gold"], 40);
  auto shop = dump_instance(out / "potion_bought.txt", "obj_gui_magazin");
  EXPECT_EQ(shop["type[2]"], -1);
  EXPECT_EQ(shop["cena"], 5);
  // The mage's bag holds his two potions and his wand in row 1.
  EXPECT_EQ(potion["inv[2,1]"], shop["itm[2]"]);
  EXPECT_EQ(potion["invtype[2,1]"], 1);
  EXPECT_EQ(potion["invspr[2,1]"], 1) << "the potion sheet";

  auto ring = dump_record(out / "ring_bought.txt");
  auto seller = dump_instance(out / "ring_bought.txt", "obj_gui_magazin");
  EXPECT_EQ(seller["cena"], 20);
  EXPECT_EQ(ring["gold"], 20);
  EXPECT_EQ(ring["inv[2,2]"], seller["itm[1]"]);
  EXPECT_EQ(ring["invtype[2,2]"], 6) << "a ring";
  EXPECT_EQ(seller["type[1]"], -1);
  EXPECT_EQ(ring["invspr[2,2]"], 12) << "the tier-1 ring sheet";
  EXPECT_EQ(dump_record(out / "armor_bought.txt")["gold"], 0) << "exactly the price";
  EXPECT_EQ(dump_record(out / "armor_bought.txt")["invtype[2,3]"], 3);
  EXPECT_EQ(dump_count(out / "no_money.txt", "obj_message"), 1);
  EXPECT_EQ(dump_record(out / "no_money.txt")["inv[3,1]"], -1) << "the amulet stays";

  // Level two: 5 Garnet ore and 5 of the 6 Bone become a Boneblade in the
  // first empty cell; the ore's cell empties.
  auto before = dump_record(out / "level2.txt");
  ASSERT_EQ(before["inv[3,1]"], -1);
  auto forged = dump_record(out / "forged.txt");
  EXPECT_EQ(forged["inv[3,1]"], 1);
  EXPECT_EQ(forged["invtype[3,1]"], 2);
  EXPECT_EQ(forged["invspr[3,1]"], 5) << "the crafted weapon sheet";
  EXPECT_EQ(forged["inv[2,2]"], -1);
  EXPECT_EQ(forged["invtype[2,2]"], 0);
  EXPECT_EQ(forged["invcol[2,1]"], 1);
  EXPECT_EQ(forged["invcol[2,3]"], 2) << "the Golden ore is not in this recipe";

  // Level three: the salve joins its quick slot and the HUD icon's count.
  EXPECT_EQ(dump_record(out / "level3.txt")["invsetcol[2]"], 2);
  auto salve = dump_record(out / "salve.txt");
  EXPECT_EQ(salve["invsetcol[2]"], 3);
  EXPECT_EQ(salve["invcol[2,1]"], 2);
  EXPECT_EQ(salve["inv[2,2]"], -1) << "the one Chicken paw used";
  auto antidote = dump_record(out / "antidote.txt");
  EXPECT_EQ(antidote["inv[2,2]"], 5) << "the antidote in the first empty cell";
  EXPECT_EQ(antidote["invspr[2,2]"], 2) << "the crafted potion sheet";
  EXPECT_EQ(antidote["inv[2,3]"], -1);
  EXPECT_EQ(antidote["invcol[2,1]"], 1);
  EXPECT_EQ(dump_count(out / "short.txt", "obj_message"), 1);
  auto after = dump_record(out / "level3_after.txt");
  EXPECT_EQ(after["invcol[2,1]"], 1) << "the refused recipe used nothing";
  EXPECT_EQ(dump_count(out / "level3_after.txt", "obj_gui_craft"), 0);
  EXPECT_EQ(dump_count(out / "level3_after.txt", "obj_black"), 0);

  for (const char* snap : {"cards.png", "cards_house_lost.png", "shop_potions.png",
                           "shop_ring_russian.png", "shop_no_money.png", "smith_row.png",
                           "smith_forging.png", "alchemist_brewing.png", "alchemist_short.png"})
    EXPECT_TRUE(fs::exists(out / snap)) << snap;
  std::error_code ec;
  fs::remove_all(out.parent_path(), ec);
}

}  // namespace
#endif
