// The committed loot scripts still play: a new mage opens two chests, breaks
// a barrel and keeps what drops; a mage with a full bag gets the
// inventory-full box, both answers put the refused item back, Yes opens the
// inventory, and no press on a window collects the item under it; with the
// map open the refused item lies back without a box.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/run_script.hpp"

#ifdef GAME_RUNNER_PATH
namespace {

namespace fs = std::filesystem;

// The two chests and the barrel the scripts walk to, in seed 41's first
// level.
constexpr double chest_x = 882, chest2_x = 966, chests_y = 210, barrel_x = 798, barrel_y = 294;

class LootScript : public ::testing::Test {
 protected:
  void play(const char* script) {
    const test::ScriptRun r = test::run_script(test::script_path(script), dir_.out(), dir_.saves());
    ASSERT_EQ(r.code, 0) << r.output;
  }
  test::Dump dump(const char* name) { return test::read_dump(dir_.out() / name); }
  static bool stands(const test::Dump& d, const std::string& kind, double x, double y) {
    for (const test::DumpInstance& i : d.of(kind))
      if (i.x == x && i.y == y) return true;
    return false;
  }
  // Gold plus every item counted in the bag and the quick slots.
  static double riches(const test::Dump& d) {
    double total = d.get("gold", 0);
    for (int r = 1; r <= 10; ++r)
      for (int c = 1; c <= 3; ++c) total += d.get(test::record_key("invcol", r, c), 0);
    for (int k = 1; k <= 3; ++k) total += d.get(test::record_key("invsetcol", k), 0);
    return total;
  }
  static std::vector<test::DumpInstance> pickups(const test::Dump& d) {
    std::vector<test::DumpInstance> found;
    for (const test::DumpInstance& i : d.instances)
      if (i.kind.ends_with("_find")) found.push_back(i);
    return found;
  }
  test::ScratchDir dir_{"loot-script"};
};

TEST_F(LootScript, ANewMageOpensTwoChestsBreaksABarrelAndKeepsTheDrops) {
  play("dungeon_loot.txt");
  const test::Dump level = dump("level.txt");
  ASSERT_FALSE(level.empty());
  for (double x : {chest_x, chest2_x})
    ASSERT_TRUE(stands(level, "obj_sunduk", x, chests_y)) << "seed 41's level changed";
  // The script walks to fixed spots. If generation changes what seed 41 builds, the test stops
  // here with the reason instead of failing later on missing drops.
  ASSERT_TRUE(stands(level, "obj_bochka", barrel_x, barrel_y)) << "seed 41's level changed";
  const test::Dump opened = dump("chest_opened.txt");
  EXPECT_EQ(pickups(opened).size(), 1u) << "the chest's pick-up is rising";
  const test::Dump end = dump("collected.txt");
  for (double x : {chest_x, chest2_x}) EXPECT_FALSE(stands(end, "obj_sunduk", x, chests_y));
  EXPECT_FALSE(stands(end, "obj_bochka", barrel_x, barrel_y));
  EXPECT_TRUE(pickups(end).empty()) << "everything that dropped has been collected";
  // A coin raises the gold and an item raises a count, so two chests give at least 2. The bound is
  // open above because the barrel may add more.
  EXPECT_GE(riches(end), riches(level) + 2) << "a drop from each chest";
  EXPECT_EQ(test::missing_files(dir_.out(), {"level.png", "chest_opened.png", "barrel_broken.png",
                                             "collected.png"}),
            "");
}

TEST_F(LootScript, AFullBagRefusesTheDropAndBothAnswersPutItBack) {
  fs::copy_file(test::script_path("full_bag/save_slot2.ini"), dir_.saves() / "save_slot2.ini");
  play("dungeon_full_bag.txt");
  const test::Dump asked = dump("inventory_full.txt");
  ASSERT_FALSE(asked.empty());
  std::string box;
  for (const test::DumpInstance& m : asked.of("obj_message"))
    if (asked.get(test::instance_key(m, "type")) == 1) box = test::instance_key(m);
  ASSERT_FALSE(box.empty()) << "the inventory-full box is open";
  const double id = asked.get(box + "objindex"), sheet = asked.get(box + "objspr");
  const double x1 = asked.get(box + "x1"), y1 = asked.get(box + "y1");
  EXPECT_EQ(x1, chest2_x) << "the second chest's drop";
  EXPECT_EQ(y1, chests_y - 10);
  EXPECT_EQ(riches(asked), 55 + 23 + 1) << "the 55 items and 23 gold saved, and the chest's coin";
  for (const char* name : {"put_back.txt", "answered_yes.txt"}) {
    SCOPED_TRACE(name);
    const test::Dump d = dump(name);
    const bool yes = std::string(name) == "answered_yes.txt";
    EXPECT_TRUE(d.of("obj_message").empty()) << "the box has closed";
    EXPECT_EQ(d.of("obj_gui_inv").size(), yes ? 1u : 0u) << "Yes opens the inventory";
    const auto dimmers = d.of("obj_black");
    ASSERT_EQ(dimmers.size(), yes ? 1u : 0u);
    if (yes) {
      EXPECT_EQ(dimmers[0].depth, -10004) << "the inventory's own dimmer";
    }
    const auto back = pickups(d);
    ASSERT_EQ(back.size(), 1u) << "one pick-up lies there";
    const std::string& kind = back[0].kind;
    EXPECT_EQ(kind, "obj_ring_find");
    EXPECT_EQ(back[0].x, x1);
    EXPECT_EQ(back[0].y, y1) << "lying where it rose from";
    EXPECT_EQ(back[0].frame, id) << "the same item";
    EXPECT_EQ(d.get(test::instance_key(back[0], "up")), 1);
    EXPECT_EQ(d.get(test::instance_key(back[0], "sheet")), sheet);
    EXPECT_EQ(riches(d), riches(asked));
  }
  // Presses on a window over the ring leave it lying: the inventory's close
  // button, a tap through the skill tree, and the tree's close over the menu
  // button, which asks nothing.
  struct After {
    const char* dump;
    const char* window;  // the one open then, or none
    double dimmer_depth;
  };
  const After after[] = {{"closed_over_ring.txt", nullptr, 0},
                         {"tree_tap.txt", "obj_gui_prokach", -350000},
                         {"tree_closed.txt", nullptr, 0}};
  for (const After& a : after) {
    SCOPED_TRACE(a.dump);
    const test::Dump d = dump(a.dump);
    ASSERT_FALSE(d.empty());
    EXPECT_TRUE(d.of("obj_message").empty()) << "no box";
    EXPECT_TRUE(d.of("obj_gui_inv").empty());
    if (a.window) {
      EXPECT_EQ(d.of(a.window).size(), 1u);
    }
    const auto dimmers = d.of("obj_black");
    ASSERT_EQ(dimmers.size(), a.window ? 1u : 0u);
    if (a.window) {
      EXPECT_EQ(dimmers[0].depth, a.dimmer_depth) << "the window's own";
    }
    ASSERT_EQ(pickups(d).size(), 1u) << "the ring still lies there";
    EXPECT_EQ(riches(d), riches(asked));
  }
}

TEST_F(LootScript, ARingRefusedUnderTheOpenMapLiesBackWithoutABox) {
  fs::copy_file(test::script_path("full_bag/save_slot2.ini"), dir_.saves() / "save_slot2.ini");
  play("full_bag/map_while_rising.txt");
  const test::Dump open = dump("map_open.txt");
  ASSERT_EQ(open.of("obj_gui_locationmap").size(), 1u) << "the map opened while the ring rose";
  EXPECT_TRUE(open.of("obj_message").empty()) << "no box over the map";
  const auto dimmers = open.of("obj_black");
  ASSERT_EQ(dimmers.size(), 1u);
  EXPECT_EQ(dimmers[0].depth, -350000) << "the map's own";
  ASSERT_EQ(pickups(open).size(), 1u);
  EXPECT_EQ(pickups(open)[0].kind, "obj_ring_find");
  EXPECT_EQ(open.get(test::instance_key(pickups(open)[0], "up")), 1) << "lying on the floor";
  const test::Dump closed = dump("map_closed.txt");
  EXPECT_TRUE(closed.of("obj_gui_locationmap").empty());
  EXPECT_TRUE(closed.of("obj_black").empty());
  EXPECT_TRUE(closed.of("obj_message").empty());
  EXPECT_EQ(pickups(closed).size(), 1u);
  // The tap asked once the map was closed, and Yes opened the inventory.
  const test::Dump yes = dump("answered_yes.txt");
  EXPECT_EQ(yes.of("obj_gui_inv").size(), 1u);
  ASSERT_EQ(yes.of("obj_black").size(), 1u);
  EXPECT_EQ(yes.of("obj_black")[0].depth, -10004);
  EXPECT_TRUE(yes.of("obj_message").empty());
  EXPECT_EQ(pickups(yes).size(), 1u);
  EXPECT_EQ(riches(yes), riches(open));
}

}  // namespace
#endif
