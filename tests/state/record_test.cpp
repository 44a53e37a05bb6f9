// The game-state record: its defaults, the clamp, letterboxing and the
// dungeon room's save write.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "platform/ini.hpp"
#include "platform/particles.hpp"
#include "platform/runtime.hpp"
#include "state/class_defaults.hpp"
#include "state/obj_global_controll.hpp"
#include "state/save_slot.hpp"
#include "support/harness.hpp"

namespace {

using state::obj_global_controll;

// Rooms of the real order, empty: enough for the record's room-start work.
void add_rooms() {
  // The second field of each entry is the room size, taken from the view so that every room is
  // exactly one screen; the last field stays empty, so no room brings instances of its own.
  for (const char* name : {"boot", "menu", "select", "map", "mazeroom"})
    plat::room_add({name, plat::view_width, plat::view_height, {}});
}

// Needs a harness that already exists, because its constructor resets the runtime. The rooms are
// added before the runtime starts, and the closing step lets the new record live through one step
// before a test touches it. The reference is good only until the record is destroyed.
obj_global_controll& start_with_record(test::Harness& h) {
  add_rooms();
  plat::runtime_start();
  obj_global_controll* g = state::create_record();
  h.step();
  return *g;
}

// Asking for a room and stepping belong together: the checks that follow a call expect the change
// to have happened already.
void go_to(test::Harness& h, const std::string& room) {
  plat::room_goto(room);
  h.step();
}

TEST(Record, FreshRecordHoldsTheDefaults) {
  test::Harness h(7);
  // No rooms are added and no step is run, so the values below come from creation alone.
  obj_global_controll& g = *state::create_record();
  EXPECT_TRUE(g.persistent);
  EXPECT_EQ(g.char_, 0);
  EXPECT_EQ(g.dunge, 1);
  EXPECT_EQ(g.level, 0);
  EXPECT_EQ(g.hp, 0);
  EXPECT_EQ(g.maxhp, 0);
  EXPECT_EQ(g.exup, 0);
  // The tables are used from index 1: 10 rows of 3 columns make 30 cells. Item and sprite start at
  // -1 while type and colour start at 0, so one shared fill value would not do.
  for (int r = 1; r <= 10; ++r)
    for (int c = 1; c <= 3; ++c) {
      EXPECT_EQ(g.inv[r][c], -1);
      EXPECT_EQ(g.invtype[r][c], 0);
      EXPECT_EQ(g.invcol[r][c], 0);
      EXPECT_EQ(g.invspr[r][c], -1);
    }
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(g.invset[n], -1);
    EXPECT_EQ(g.invsetspr[n], -1);
  }
  for (int n = 1; n <= 6; ++n) {
    EXPECT_EQ(g.invekip[n], -1);
    EXPECT_EQ(g.invetype[n], 0);
    EXPECT_EQ(g.invespr[n], -1);
    EXPECT_EQ(g.spec[n], 0);
    EXPECT_EQ(g.spell[n], 0);
    EXPECT_EQ(g.spellcena[n], 0);
    EXPECT_EQ(g.spelllevel[n], 0);
  }
  EXPECT_EQ(g.dungeon1, 0);
  EXPECT_EQ(g.dungeon2, 1);
  EXPECT_EQ(g.dungeon3, 0);
  EXPECT_EQ(g.dungeongame, -1);
  EXPECT_EQ(g.key, 0);
  EXPECT_EQ(g.lang, 0);
  for (int n = 1; n <= 15; ++n) EXPECT_EQ(g.chall[n], 0);
}

TEST(Record, RecipesPairTheIngredientsOfEachRecipe) {
  test::Harness h;
  obj_global_controll& g = *state::create_record();
  struct Row {
    double craft1, craft2, craft1z, craft2z;
  };
  // The recipe arrays are used from index 0, unlike the inventory tables, which start at 1.
  const Row rows[] = {{3, 5, 9, 11}, {1, 5, 10, 11}, {2, 5, 6, 9}, {4, 5, 8, 10}};
  for (int n = 0; n < 4; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(g.craft1[n], rows[n].craft1);
    EXPECT_EQ(g.craft2[n], rows[n].craft2);
    EXPECT_EQ(g.craft1z[n], rows[n].craft1z);
    EXPECT_EQ(g.craft2z[n], rows[n].craft2z);
  }
}

TEST(Record, SetsUpTwentyOneLivePresetsAndLetsThemGoWithIt) {
  test::Harness h;
  obj_global_controll& g = *state::create_record();
  std::vector<plat::Instance::Field> fields;
  g.list_fields(fields);
  std::set<int> systems, types;
  for (const auto& f : fields) {
    std::string name = f.name;
    // Presets are found by name, so a new field ending in "main" joins this check by itself. The
    // length test leaves out a field called just "main", which would have no name left for its
    // type.
    bool is_system = name.size() > 4 && name.ends_with("main");
    if (!is_system) continue;
    // A system drops its suffix to find its particle type, as smash1main gives smash1. The pair
    // psmain and pt1 is the one exception. A system whose type is not listed makes get throw,
    // which fails the test.
    std::string type_name = name == "psmain" ? "pt1" : name.substr(0, name.size() - 4);
    double type = h.get(g, type_name);
    EXPECT_TRUE(plat::part_system_exists(static_cast<int>(*f.value))) << name;
    EXPECT_TRUE(plat::part_type_exists(static_cast<int>(type))) << type_name;
    // Sets count distinct handles: two fields sharing one system or type would bring the total
    // below 21.
    systems.insert(static_cast<int>(*f.value));
    types.insert(static_cast<int>(type));
  }
  EXPECT_EQ(systems.size(), 21u);
  EXPECT_EQ(types.size(), 21u);

  // Destroying the record (New game) ends its presets.
  int smash = static_cast<int>(g.smash1main);
  // The handle was copied out beforehand because g must not be read once its instance is
  // destroyed.
  plat::instance_destroy(&g);
  EXPECT_FALSE(plat::part_system_exists(smash));
}

TEST(Record, EveryRandomFieldFollowsTheSeed) {
  // Each call builds and drops its own harness, so no run inherits random state from the one
  // before. The result holds 30 x 4 x 2 = 240 values.
  auto tree_of = [](std::uint64_t seed) {
    test::Harness h(seed);
    obj_global_controll& g = *state::create_record();
    std::vector<double> v;
    for (int r = 1; r <= 30; ++r)
      for (int c = 1; c <= 4; ++c) {
        v.push_back(g.pro[r][c]);
        v.push_back(g.protype[r][c]);
      }
    return v;
  };
  EXPECT_EQ(tree_of(11), tree_of(11));
  // Without this check a record that ignored the seed and always filled in the same values would
  // pass.
  EXPECT_NE(tree_of(11), tree_of(12));
}

TEST(Record, ListsEveryFieldItHolds) {
  test::Harness h;
  obj_global_controll& g = *state::create_record();
  std::vector<plat::Instance::Field> fields;
  g.list_fields(fields);
  // Every listed field is a distinct part of the record, and together they
  // cover every double of it: no field escapes the dump.
  size_t covered = 0;
  std::set<std::string> names;
  for (const auto& f : fields) {
    EXPECT_TRUE(names.insert(f.name).second) << f.name;
    // Zero rows means a single value and zero columns a plain array. A field of 5 rows and 0
    // columns counts as 5 x 1 doubles, or 40 bytes, and a single value as 8.
    covered += sizeof(double) * static_cast<size_t>(f.rows ? f.rows * std::max(f.cols, 1) : 1);
  }
  // What the record adds to its base class must be doubles and nothing else. A double added to the
  // class but not to list_fields makes the two sums differ.
  size_t own = sizeof(obj_global_controll) - sizeof(plat::Instance);
  EXPECT_EQ(covered, own);
  for (const char* name : {"char", "dunge", "inv", "prolevelmax", "craft2z", "chall", "K", "XX",
                           "YY", "uron", "rashod", "psmain", "pt1", "luchmain", "luch"})
    EXPECT_TRUE(h.has_field(g, name)) << name;
  // These are the last used cells. Harness::get throws for an index beyond the listed rows or
  // columns, so the calls also prove that the listed sizes reach that far.
  EXPECT_EQ(h.get(g, "inv", 10, 3), g.inv[10][3]);
  EXPECT_EQ(h.get(g, "pro", 30, 4), g.pro[30][4]);
}

TEST(Record, ClampsHealthAndManaOnlyInTheDungeonRoom) {
  test::Harness h;
  obj_global_controll& g = start_with_record(h);
  go_to(h, "map");
  g.maxhp = 50;
  g.hp = 80;
  g.maxmana = 30;
  g.mana = 45;
  h.step(5);
  EXPECT_EQ(g.hp, 80) << "outside the dungeon nothing is clamped";
  EXPECT_EQ(g.mana, 45);

  go_to(h, "mazeroom");
  // go_to has already stepped once for the room change; this step gives the clamp a whole step
  // inside the dungeon room.
  h.step();
  EXPECT_EQ(g.hp, 50);
  EXPECT_EQ(g.mana, 30);

  // Below the maxima, and below zero, nothing is touched.
  g.hp = -5;
  g.mana = 10;
  h.step();
  EXPECT_EQ(g.hp, -5);
  EXPECT_EQ(g.mana, 10);
}

TEST(Record, SurvivesEveryRoomChange) {
  test::Harness h;
  obj_global_controll& g = start_with_record(h);
  // The id is remembered so that a new record carrying the same gold would still be noticed.
  plat::InstanceId id = g.id;
  g.gold = 123;
  for (const char* room : {"menu", "select", "map", "mazeroom", "map"}) {
    go_to(h, room);
    ASSERT_NE(state::record(), nullptr) << room;
    EXPECT_EQ(state::record()->id, id);
    EXPECT_EQ(state::record()->gold, 123);
  }
  EXPECT_EQ(h.count<obj_global_controll>(), 1);
}

// One display size and the layout expected for it: K, the size of the output, and the top left
// corner of the play port inside it.
struct LetterboxCase {
  int display_w, display_h;
  double K;
  int out_w, out_h, port_x, port_y;
};

class Letterbox : public ::testing::TestWithParam<LetterboxCase> {};

TEST_P(Letterbox, SizesTheOutputAndPlacesThePlayPort) {
  const LetterboxCase& c = GetParam();
  test::Harness h;
  start_with_record(h);
  // The first room has already started at another display size, so the new size has to be picked
  // up by the room change below.
  plat::display_set_size(c.display_w, c.display_h);
  go_to(h, "menu");
  obj_global_controll& g = *state::record();
  EXPECT_NEAR(g.K, c.K, 1e-9);
  EXPECT_EQ(plat::view(1).port_w, c.out_w);
  EXPECT_EQ(plat::view(1).port_h, c.out_h);
  EXPECT_EQ(plat::view(1).w, 0);
  EXPECT_EQ(plat::view(1).h, 0);
  EXPECT_EQ(plat::view(0).port_x, c.port_x);
  EXPECT_EQ(plat::view(0).port_y, c.port_y);
  EXPECT_EQ(plat::view(0).port_w, 480);
  EXPECT_EQ(plat::view(0).port_h, 800);
  EXPECT_EQ(plat::output_width(), c.out_w);
  EXPECT_EQ(plat::output_height(), c.out_h);
}

// In these rows K is width / height + 0.4. From 1 upwards the output widens to 480 x K: 1920 x
// 1080 gives 2.1778, a width of 1045 and a left margin of 282.7, rounded to 283. Below 1 it grows
// taller, to 800 x (2 - K): 800 x 1600 gives 0.9, a height of 880 and a top margin of 40. The
// first two rows share a ratio and so a layout.
INSTANTIATE_TEST_SUITE_P(
    DisplaySizes, Letterbox,
    ::testing::Values(LetterboxCase{1080, 1920, 0.9625, 480, 830, 0, 15},  // 9:16
                      LetterboxCase{450, 800, 0.9625, 480, 830, 0, 15},
                      LetterboxCase{600, 800, 1.15, 552, 800, 36, 0},  // 3:4
                      LetterboxCase{480, 800, 1.0, 480, 800, 0, 0},
                      LetterboxCase{1200, 2000, 1.0, 480, 800, 0, 0},  // 3:5
                      LetterboxCase{1920, 1080, 2.177777777777778, 1045, 800, 283, 0},
                      LetterboxCase{800, 1600, 0.9, 480, 880, 0, 40}));

TEST(Record, LetterboxesAgainAtEveryRoomStart) {
  test::Harness h;
  start_with_record(h);
  plat::display_set_size(600, 800);
  go_to(h, "menu");
  EXPECT_EQ(plat::output_width(), 552);
  plat::display_set_size(450, 800);
  go_to(h, "select");
  EXPECT_EQ(plat::output_width(), 480);
  EXPECT_EQ(plat::output_height(), 830);
  // The display keeps its size here, so the margin must again be (830 - 800) / 2 = 15 and not add
  // up over repeated room starts.
  plat::room_restart();
  h.step();
  EXPECT_EQ(plat::view(0).port_y, 15);
}

// The save slot's sections and keys as the file holds them.
std::map<std::string, std::set<std::string>> file_keys(const std::string& path) {
  // Reads the text directly instead of through plat::IniFile, so the check does not depend on the
  // class that wrote the file.
  std::map<std::string, std::set<std::string>> out;
  std::ifstream in(path);
  std::string line, section;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    if (line[0] == '[') {
      section = line.substr(1, line.find(']') - 1);
      // Indexing creates the entry, so a section without keys still counts towards the number of
      // sections.
      out[section];
    } else {
      out[section].insert(line.substr(0, line.find('=')));
    }
  }
  return out;
}

TEST(Record, EnteringTheDungeonWritesTheWholeSlot) {
  test::Harness h;
  obj_global_controll& g = start_with_record(h);
  state::apply_class_defaults(g, 2);
  go_to(h, "map");
  EXPECT_FALSE(state::save_slot_exists(2)) << "only the dungeon room writes";
  go_to(h, "mazeroom");
  ASSERT_TRUE(state::save_slot_exists(2));
  auto keys = file_keys(plat::save_file_path("save_slot2.ini"));
  // The counts follow from the tables: 30 cells x 4 fields, 6 spells x 3, 120 tree nodes x 5, 6
  // equipment slots x 3.
  std::map<std::string, size_t> expected = {
      {"inventory", 120},    {"spell", 18},          {"prokachka", 600},
      {"inventory_set", 12}, {"inventory_ekip", 18}, {"characteristics", 23},
      {"special", 6},        {"challenge", 15},      {"progress", 2}};
  size_t total = 0;
  // This has to stop the test on a mismatch, since keys[section] below would quietly add a missing
  // section.
  ASSERT_EQ(keys.size(), expected.size());
  for (const auto& [section, n] : expected) {
    EXPECT_EQ(keys[section].size(), n) << section;
    total += keys[section].size();
  }
  EXPECT_EQ(total, 814u);
  for (const char* key : {"itm1", "itmtype30", "itmspr17", "itmcol2"})
    EXPECT_TRUE(keys["inventory"].count(key)) << key;
  for (const char* key : {"pro1", "protype60", "proopen120", "prolevel9", "prolevelmax120"})
    EXPECT_TRUE(keys["prokachka"].count(key)) << key;
  for (const char* key : {"sp1", "spcena6", "spelllevel3"})
    EXPECT_TRUE(keys["spell"].count(key)) << key;
}

TEST(Record, EachNewLevelRewritesTheSlot) {
  test::Harness h;
  obj_global_controll& g = start_with_record(h);
  state::apply_class_defaults(g, 2);
  go_to(h, "mazeroom");
  g.gold = 77;
  g.dunge = 2;
  // Restarting the dungeon room stands for reaching the next level; no test code calls the save
  // itself, so the new gold and dunge can only reach the file through the room start.
  plat::room_restart();
  h.step();
  plat::IniFile f;
  f.open("save_slot2.ini");
  EXPECT_EQ(f.read_real("characteristics", "gold", -1), 77);
  EXPECT_EQ(f.read_real("progress", "dunge", -1), 2);
}

}  // namespace
