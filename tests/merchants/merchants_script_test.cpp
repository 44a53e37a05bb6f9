// The committed merchants script plays through the built runner: on three
// levels it brews a salve onto its quick slot and an antidote and is refused
// a recipe it lacks the components of, buys two wares and is refused a
// third for want of gold, buys a potion, wins a hand of cards, and forges a
// Boneblade.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "support/run_script.hpp"

#ifdef GAME_RUNNER_PATH
namespace {

namespace fs = std::filesystem;

// The record's fields of a dump.
std::map<std::string, double> dump_record(const fs::path& file) {
  return test::read_dump(file).fields;
}
// The fields of the first live instance of `kind`, by their own names.
std::map<std::string, double> dump_instance(const fs::path& file, const std::string& kind) {
  const test::Dump d = test::read_dump(file);
  std::map<std::string, double> out;
  const auto of = d.of(kind);
  if (of.empty()) return out;
  const std::string prefix = test::instance_key(of.front());
  for (const auto& [name, value] : d.fields)
    if (name.rfind(prefix, 0) == 0) out[name.substr(prefix.size())] = value;
  return out;
}
int dump_count(const fs::path& file, const std::string& kind) {
  return static_cast<int>(test::read_dump(file).of(kind).size());
}

TEST(MerchantsScript, BrewsBuysPlaysCardsAndForgesOnThreeLevels) {
  const fs::path script = test::script_path("merchants.txt");
  ASSERT_TRUE(fs::exists(script)) << script;
  const test::ScratchDir dir("merchants-script");
  const test::ScriptRun run = test::run_script(script, dir.out(), dir.saves());
  ASSERT_EQ(run.code, 0) << run.output;
  const fs::path out = dir.out();

  // Level one, the alchemist: a salve onto the two in quick slot 2, its HUD
  // icon counting along; an antidote into the cell the last Chicken paw
  // left; the brainy potion refused.
  ASSERT_EQ(dump_record(out / "level1.txt")["invsetcol[2]"], 2);
  auto salve = dump_record(out / "salve.txt");
  EXPECT_EQ(salve["invsetcol[2]"], 3);
  EXPECT_EQ(dump_instance(out / "salve.txt", "obj_zeliy_inv")["col"], 3);
  EXPECT_EQ(salve["invcol[2,1]"], 2) << "one Scarlet flower used";
  EXPECT_EQ(salve["inv[2,2]"], -1) << "the one Chicken paw used up";
  auto antidote = dump_record(out / "antidote.txt");
  EXPECT_EQ(antidote["inv[2,2]"], 5);
  EXPECT_EQ(antidote["invtype[2,2]"], 1);
  EXPECT_EQ(antidote["invspr[2,2]"], 2) << "the crafted potion sheet";
  EXPECT_EQ(antidote["inv[2,3]"], -1) << "the Amanita used up";
  EXPECT_EQ(dump_count(out / "short.txt", "obj_message"), 1);
  EXPECT_EQ(dump_record(out / "short.txt")["invcol[2,1]"], 1) << "nothing used";

  // The equipment seller: two wares of 20 from 40 gold, the third refused.
  auto first = dump_record(out / "ware_bought.txt");
  auto shop = dump_instance(out / "ware_bought.txt", "obj_gui_magazin");
  EXPECT_EQ(shop["cena"], 20);
  EXPECT_EQ(first["gold"], 20);
  EXPECT_EQ(shop["type[1]"], -1);
  EXPECT_EQ(first["inv[2,3]"], shop["itm[1]"]) << "into the first empty cell";
  EXPECT_EQ(first["invspr[2,3]"], shop["typespr[1]"]);
  auto second = dump_record(out / "ware2_bought.txt");
  EXPECT_EQ(second["gold"], 0) << "exactly the price";
  EXPECT_EQ(second["inv[3,1]"], shop["itm[2]"]);
  EXPECT_EQ(second["invtype[3,1]"], shop["type[2]"] + 1);
  EXPECT_EQ(dump_count(out / "no_money.txt", "obj_message"), 1);
  EXPECT_EQ(dump_record(out / "no_money.txt")["inv[3,2]"], -1) << "the third ware stays";
  EXPECT_EQ(dump_count(out / "level1_after.txt", "obj_black"), 0);

  // Level two: a potion for 5, then a stake of 5 won: twice the stake back.
  auto potion = dump_record(out / "potion_bought.txt");
  auto potions = dump_instance(out / "potion_bought.txt", "obj_gui_magazin");
  EXPECT_EQ(potion["gold"], 35);
  EXPECT_EQ(potions["cena"], 5);
  EXPECT_EQ(potion["inv[2,1]"], potions["itm[2]"]);
  EXPECT_EQ(potion["invspr[2,1]"], 1) << "the potion sheet";
  EXPECT_EQ(dump_record(out / "staked.txt")["gold"], 30);
  EXPECT_EQ(dump_instance(out / "staked.txt", "obj_gui_karti")["stavka"], 5);
  EXPECT_EQ(dump_record(out / "paid.txt")["gold"], 40);
  EXPECT_EQ(dump_instance(out / "paid.txt", "obj_gui_karti")["stavka"], 0);

  // Level three: 5 Garnet ore and 5 of the 6 Bone make a Boneblade in the
  // first empty cell; the ore's cell empties; the Golden ore stays.
  ASSERT_EQ(dump_record(out / "level3.txt")["inv[3,1]"], -1);
  auto forged = dump_record(out / "forged.txt");
  EXPECT_EQ(forged["inv[3,1]"], 1);
  EXPECT_EQ(forged["invtype[3,1]"], 2);
  EXPECT_EQ(forged["invspr[3,1]"], 5) << "the crafted weapon sheet";
  EXPECT_EQ(forged["inv[2,2]"], -1);
  EXPECT_EQ(forged["invtype[2,2]"], 0);
  EXPECT_EQ(forged["invcol[2,1]"], 1);
  EXPECT_EQ(forged["invcol[2,3]"], 2);
  EXPECT_EQ(dump_count(out / "level3_after.txt", "obj_gui_craft"), 0);

  EXPECT_EQ(
      test::missing_files(out, {"alchemist.png", "alchemist_brewing.png", "alchemist_short.png",
                                "shop_equipment.png", "shop_ware_russian.png", "shop_no_money.png",
                                "shop_potions.png", "cards.png", "cards_house_lost.png",
                                "smith_row.png", "smith_forging.png"}),
      "");
}

}  // namespace
#endif
