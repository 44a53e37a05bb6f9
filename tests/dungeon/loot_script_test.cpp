// The committed loot scripts still play: a new mage opens a chest and breaks
// a barrel and keeps what they drop; a mage with a full bag gets the
// inventory-full box, both answers put the refused item back, and Yes opens
// the inventory.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "support/run_script.hpp"

#ifdef GAME_RUNNER_PATH
namespace {

namespace fs = std::filesystem;

// The chest and the barrel the scripts walk to, in seed 15's first level.
constexpr double chest_x = 1302, chest_y = 714, barrel_x = 1554, barrel_y = 882;

class LootScript : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    dir_ = fs::temp_directory_path() /
           ("loot-script-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "saves");
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  static fs::path scripts() { return fs::path(__FILE__).parent_path() / ".." / "scripts"; }
  void play(const char* script) {
    const test::ScriptRun r = test::run_script(scripts() / script, dir_ / "out", dir_ / "saves");
    ASSERT_EQ(r.code, 0) << r.output;
  }
  test::Dump dump(const char* name) { return test::read_dump(dir_ / "out" / name); }
  static bool stands(const test::Dump& d, const std::string& kind, double x, double y) {
    for (const test::DumpInstance& i : d.of(kind))
      if (i.x == x && i.y == y) return true;
    return false;
  }
  // Gold plus every item counted in the bag and the quick slots.
  static double riches(const test::Dump& d) {
    double total = d.get("gold", 0);
    for (int r = 1; r <= 10; ++r)
      for (int c = 1; c <= 3; ++c)
        total += d.get("invcol[" + std::to_string(r) + "," + std::to_string(c) + "]", 0);
    for (int k = 1; k <= 3; ++k) total += d.get("invsetcol[" + std::to_string(k) + "]", 0);
    return total;
  }
  static int pickups(const test::Dump& d) {
    int n = 0;
    for (const test::DumpInstance& i : d.instances)
      n += i.kind.size() > 5 && i.kind.compare(i.kind.size() - 5, 5, "_find") == 0;
    return n;
  }
  fs::path dir_;
};

TEST_F(LootScript, ANewMageOpensAChestBreaksABarrelAndKeepsTheDrops) {
  play("dungeon_loot.txt");
  const test::Dump level = dump("level.txt");
  ASSERT_FALSE(level.empty());
  ASSERT_TRUE(stands(level, "obj_sunduk", chest_x, chest_y)) << "seed 15's level changed";
  ASSERT_TRUE(stands(level, "obj_bochka", barrel_x, barrel_y)) << "seed 15's level changed";
  const test::Dump opened = dump("chest_opened.txt");
  EXPECT_GE(pickups(opened), 1) << "the chest's pick-up is rising";
  const test::Dump end = dump("collected.txt");
  EXPECT_FALSE(stands(end, "obj_sunduk", chest_x, chest_y));
  EXPECT_FALSE(stands(end, "obj_bochka", barrel_x, barrel_y));
  EXPECT_EQ(pickups(end), 0) << "everything that dropped has been collected";
  EXPECT_GE(riches(end), riches(level) + 1);
  for (const char* snap : {"level.png", "chest_opened.png", "barrel_broken.png", "collected.png"})
    EXPECT_TRUE(fs::exists(dir_ / "out" / snap)) << snap;
}

TEST_F(LootScript, AFullBagRefusesTheDropAndBothAnswersPutItBack) {
  fs::copy_file(scripts() / "full_bag" / "save_slot2.ini", dir_ / "saves" / "save_slot2.ini");
  play("dungeon_full_bag.txt");
  const test::Dump asked = dump("inventory_full.txt");
  ASSERT_FALSE(asked.empty());
  std::string box;
  for (const auto& [name, value] : asked.fields)
    if (name.rfind("obj_message.", 0) == 0 && name.ends_with(".type") && value == 1)
      box = name.substr(0, name.size() - 4);
  ASSERT_FALSE(box.empty()) << "the inventory-full box is open";
  const double id = asked.get(box + "objindex"), sheet = asked.get(box + "objspr");
  const double x1 = asked.get(box + "x1"), y1 = asked.get(box + "y1");
  EXPECT_EQ(x1, barrel_x);
  EXPECT_EQ(y1, barrel_y - 10);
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
    const auto back = d.of("obj_craft_find");
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].x, x1);
    EXPECT_EQ(back[0].y, y1) << "lying where it rose from";
    EXPECT_EQ(back[0].frame, id) << "the same item";
    EXPECT_EQ(d.get("obj_craft_find." + std::to_string(back[0].id) + ".up"), 1);
    EXPECT_EQ(d.get("obj_craft_find." + std::to_string(back[0].id) + ".sheet"), sheet);
    EXPECT_EQ(riches(d), riches(asked));
  }
}

}  // namespace
#endif
