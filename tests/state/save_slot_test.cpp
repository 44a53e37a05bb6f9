// The save slot: every saved field round-trips, missing keys read -1, an
// interrupted or damaged file never costs the old slot or a crash.
#include "state/save_slot.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ini.hpp"
#include "platform/runtime.hpp"
#include "state/class_defaults.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"
#include "support/harness.hpp"
#include "support/run_script.hpp"

namespace {

using state::obj_global_controll;

// Holds copies of the names and the value, so a list taken from one record can still be compared
// after that record has changed or been destroyed.
struct SavedKey {
  std::string section, key;
  double value;
};

// Every saved key of a record with the value it holds.
std::vector<SavedKey> saved_keys(obj_global_controll& g) {
  std::vector<SavedKey> out;
  state::save_slot_keys(
      g, [&](const char* section, const std::string& key, double& field, const double*) {
        out.push_back({section, key, field});
      });
  return out;
}

// Puts an item into every place, each its own and one its place can show.
void fill_every_item_place(obj_global_controll& g, int shift) {
  const auto sheets = state::item_sheets();
  for (int n = 1; n <= state::inv_rows * state::inv_cols; ++n) {
    const int r = (n - 1) / state::inv_cols + 1, m = (n - 1) % state::inv_cols + 1;
    const state::ItemSheetRow& sheet = sheets[(n + shift) % sheets.size()];
    g.inv[r][m] = (n + shift) % sheet.ids;
    g.invtype[r][m] = sheet.item_type;
    g.invcol[r][m] = n + shift;
    g.invspr[r][m] = sheet.code;
  }
  for (int k = 1; k <= state::quick_slots; ++k) {
    g.invset[k] = k + shift % 5;
    g.invsettype[k] = state::type_potion;
    g.invsetcol[k] = 10 * k + shift;
    g.invsetspr[k] = state::sheet_zeliy;
  }
  for (int s = 1; s <= state::equipment_slot_count; ++s)
    for (const state::ItemSheetRow& sheet : sheets)
      if (state::equipment_slot_of(sheet.item_type) == s) {
        g.invekip[s] = (s + shift) % sheet.ids;
        g.invetype[s] = sheet.item_type;
        g.invespr[s] = sheet.code;
      }
}

// Gives every saved field its own value within the field's range (whole
// where the field is), so a key read into the wrong field shows.
void mark_every_saved_field(obj_global_controll& g, int shift = 0) {
  int i = 0;
  state::save_slot_keys(g, [&](const char*, const std::string& key, double& field, const double*) {
    const state::range::Range* r = state::save_slot_key_range(key);
    ASSERT_TRUE(r) << key;
    field = r->lo + (r->hi - r->lo) * (++i + shift) / 1024;
    if (r->whole) field = std::round(field);
  });
  fill_every_item_place(g, shift);
}

// Binary mode gives the bytes as they are on disk, which the before and after comparisons need. A
// file that cannot be opened reads as an empty string. It takes a full path, while write_text
// takes a bare save name.
std::string read_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Replaces the whole file. The stream closes on return, so the text is on disk before the caller
// loads it.
void write_text(const std::string& name, const std::string& text) {
  std::ofstream out(plat::save_file_path(name), std::ios::binary | std::ios::trunc);
  out << text;
}

// The file's text without one section.
std::string without_section(const std::string& text, const std::string& section) {
  std::istringstream in(text);
  std::string line, out;
  bool skip = false;
  while (std::getline(in, line)) {
    // The flag changes only at a header line, so the header goes together with its keys, and every
    // block under that name is dropped. The header must match the whole line.
    if (!line.empty() && line[0] == '[') skip = line == "[" + section + "]";
    if (!skip) out += line + "\n";
  }
  return out;
}

TEST(SaveSlot, FileNameFollowsTheHeroClass) {
  EXPECT_EQ(state::save_slot_name(1), "save_slot1.ini");
  EXPECT_EQ(state::save_slot_name(2), "save_slot2.ini");
  EXPECT_EQ(state::save_slot_name(4), "save_slot4.ini");
  EXPECT_EQ(state::save_slot_name(5), "save_slot5.ini");
}

TEST(SaveSlot, HoldsEightHundredFourteenDistinctKeys) {
  test::Harness h;
  obj_global_controll& g = *state::create_record();
  auto keys = saved_keys(g);
  // The total is 120 inventory, 18 spell, 600 prokachka, 12 inventory_set, 18 inventory_ekip, 23
  // characteristics, 6 special, 15 challenge and 2 progress keys.
  EXPECT_EQ(keys.size(), 814u);
  std::set<std::string> names;
  for (const auto& k : keys) EXPECT_TRUE(names.insert(k.section + "/" + k.key).second) << k.key;
}

// The writing order files already on disk follow: sections in their order,
// interleaved keys element by element, the stats in their own order.
TEST(SaveSlot, KeysAreWrittenInTheSlotsOrder) {
  test::Harness h;
  obj_global_controll& g = *state::create_record();
  auto keys = saved_keys(g);
  std::vector<std::string> sections;
  // Only a change of section is noted, so a section that is visited twice appears twice. That
  // happens to characteristics: the stats come before special, while gold to exup come after
  // challenge.
  for (const auto& k : keys)
    if (sections.empty() || sections.back() != k.section) sections.push_back(k.section);
  const std::vector<std::string> section_order = {
      "inventory",       "spell",   "prokachka", "inventory_set",   "inventory_ekip",
      "characteristics", "special", "challenge", "characteristics", "progress"};
  EXPECT_EQ(sections, section_order);
  struct At {
    size_t index;
    const char* key;
  };
  // The indexes follow from the interleaving. An inventory cell has 4 keys, so itmspr30 is at 29 x
  // 4 + 3 = 119. A tree node has 5 keys starting at 138, so prolevelmax120 is at 138 + 119 x 5 + 4
  // = 737.
  const At expected[] = {
      {0, "itm1"},
      {1, "itmtype1"},
      {3, "itmspr1"},
      {4, "itm2"},
      {119, "itmspr30"},
      {120, "sp1"},
      {122, "spelllevel1"},
      {123, "sp2"},
      {138, "pro1"},
      {142, "prolevelmax1"},
      {737, "prolevelmax120"},
      {738, "invset1"},
      {750, "invekip1"},
      {768, "atk"},
      {769, "brn"},
      {770, "at"},
      {771, "atp"},
      {781, "rep"},
      {782, "spec1"},
      {788, "chall1"},
      {803, "gold"},
      {808, "level"},
      {811, "exup"},
      {812, "dunge"},
      {813, "killer"},
  };
  for (const At& a : expected) {
    // Stops before the lookup below could read past the end of a list that came out too short.
    ASSERT_LT(a.index, keys.size());
    EXPECT_EQ(keys[a.index].key, a.key) << a.index;
  }
}

TEST(SaveSlot, EverySavedFieldRoundTrips) {
  test::Harness h;
  obj_global_controll& g = *state::create_record();
  // The class picks the file but is not stored in it, so the loading record needs the same value
  // set by hand.
  g.char_ = 2;
  mark_every_saved_field(g);
  auto written = saved_keys(g);
  ASSERT_TRUE(state::save_slot_write(g));

  // Loading into a new record makes sure that no marked value is simply left over from the one
  // that was saved.
  plat::instance_destroy(&g);
  obj_global_controll& fresh = *state::create_record();
  fresh.char_ = 2;
  // Both values differ from the defaults of 0 and -1, so a load that reset these fields would
  // show.
  fresh.key = 4;
  fresh.dungeongame = 1;
  ASSERT_TRUE(state::save_slot_load(fresh));
  auto loaded = saved_keys(fresh);
  ASSERT_EQ(loaded.size(), written.size());
  for (size_t i = 0; i < written.size(); ++i)
    EXPECT_EQ(loaded[i].value, written[i].value) << written[i].section << "/" << written[i].key;
  // Fields the slot does not hold keep what the record has.
  EXPECT_EQ(fresh.char_, 2);
  EXPECT_EQ(fresh.key, 4);
  EXPECT_EQ(fresh.dungeongame, 1);
  EXPECT_EQ(fresh.craft1[0], 3);
}

TEST(SaveSlot, MaximaAreTakenAsStoredNotRecomputed) {
  test::Harness h;
  obj_global_controll& g = *state::create_record();
  state::apply_class_defaults(g, 2);
  g.maxhp = 999;  // not (en + enp) x 10
  state::save_slot_write(g);
  // Cleared so that 999 can only come from the file; a recomputed maximum would be 50 for this
  // class.
  g.maxhp = 0;
  state::save_slot_load(g);
  EXPECT_EQ(g.maxhp, 999);
}

TEST(SaveSlot, BaseStatsAreSavedWithoutTheBattleBuff) {
  test::Harness h;
  obj_global_controll& g = *state::create_record();
  state::apply_class_defaults(g, 2);
  // A fight is on: buffs are added into the base stats.
  g.at += 3;
  g.ateff = 3;
  g.df += 2;
  g.dfeff = 2;
  g.ag -= 1;
  g.ageff = -1;
  g.re += 4;
  g.reeff = 4;
  ASSERT_TRUE(state::save_slot_write(g));
  EXPECT_EQ(g.at, 7) << "writing leaves the record as it is";

  plat::IniFile f;
  f.open("save_slot2.ini");
  // Each stat is written without its buff: at is 7 - 3 = 4 and re is 9 - 4 = 5. A negative buff
  // works the same way, so ag is 3 - (-1) = 4.
  EXPECT_EQ(f.read_real("characteristics", "at", -1), 4);
  EXPECT_EQ(f.read_real("characteristics", "df", -1), 3);
  EXPECT_EQ(f.read_real("characteristics", "ag", -1), 4);
  EXPECT_EQ(f.read_real("characteristics", "re", -1), 5);

  // Loaded stats hold no buff, so none is left to be taken back at a kill.
  state::save_slot_load(g);
  EXPECT_EQ(g.at, 4);
  EXPECT_EQ(g.ateff, 0);
  EXPECT_EQ(g.dfeff, 0);
  EXPECT_EQ(g.ageff, 0);
  EXPECT_EQ(g.reeff, 0);
}

TEST(SaveSlot, ItemSheetsAreStoredByTheirCodes) {
  test::Harness h;
  h.load_assets();
  obj_global_controll& g = *state::create_record();
  state::apply_class_defaults(g, 2);
  g.invekip[state::slot_ring] = 3;
  g.invespr[state::slot_ring] = state::sheet_ring2;
  state::save_slot_write(g);
  plat::IniFile f;
  f.open("save_slot2.ini");
  // Keys number the cells row by row, so itmspr1 and itmspr3 are the first and third cells of row
  // 1. The last check also ties slot_ring to index 6 of the equipment arrays.
  EXPECT_EQ(f.read_real("inventory", "itmspr1", 0), state::sheet_zeliy);
  EXPECT_EQ(f.read_real("inventory", "itmspr3", 0), state::sheet_weapon);
  EXPECT_EQ(f.read_real("inventory_ekip", "invespr6", 0), state::sheet_ring2);
}

class MissingSection : public ::testing::TestWithParam<const char*> {};

// Sections after the hero's own: a file without one is still the hero.
TEST_P(MissingSection, ReadsItsKeysAsMinusOneAndTheRestAsSaved) {
  const std::string section = GetParam();
  test::Harness h;
  obj_global_controll& g = *state::create_record();
  g.char_ = 2;
  mark_every_saved_field(g);
  auto written = saved_keys(g);
  state::save_slot_write(g);
  std::string path = plat::save_file_path("save_slot2.ini");
  // The file is a real save with one section cut out, so all the other keys are exactly as the
  // game wrote them.
  write_text("save_slot2.ini", without_section(read_text(path), section));

  mark_every_saved_field(g, 100);  // anything but what is on file
  ASSERT_TRUE(state::save_slot_load(g));
  auto loaded = saved_keys(g);
  for (size_t i = 0; i < written.size(); ++i) {
    // A missing key gives -1 even where the field's range starts higher. The stored value is not
    // clamped in that case: dunge has a lowest value of 1 and still reads -1.
    double want = written[i].section == section ? -1 : written[i].value;
    EXPECT_EQ(loaded[i].value, want) << written[i].section << "/" << written[i].key;
  }
}

// The characteristics section is not in this list because a file without it is refused as a hero,
// which the set-aside test covers.
INSTANTIATE_TEST_SUITE_P(EachSection, MissingSection,
                         ::testing::Values("inventory", "spell", "prokachka", "inventory_set",
                                           "inventory_ekip", "special", "challenge", "progress"));

// The hero's own keys, as a file of the game holds them.
const char* const hero_keys =
    "[characteristics]\natk=0\nbrn=0\nat=4\natp=0\ndf=3\ndfp=0\nen=5\nenp=0\nin=7\ninp=0\n"
    "ag=4\nagp=0\nre=5\nrep=0\ngold=10\nhp=50\nmaxhp=50\nmana=70\nmaxmana=70\nlevel=3\n"
    "point=0\nex=0\nexup=50\n";

TEST(SaveSlot, SingleMissingKeysReadMinusOne) {
  test::Harness h;
  write_text("save_slot2.ini",
             std::string(hero_keys) +
                 "[progress]\nkiller=2\n[inventory]\nitm5=4\nitmtype5=1\nitmspr5=1\n");
  obj_global_controll& g = *state::create_record();
  g.char_ = 2;
  ASSERT_TRUE(state::save_slot_load(g));
  EXPECT_EQ(g.level, 3);
  EXPECT_EQ(g.gold, 10);
  EXPECT_EQ(g.killer, 2);
  EXPECT_EQ(g.inv[2][2], 4);
  EXPECT_EQ(g.dunge, -1);
  EXPECT_EQ(g.inv[1][1], -1);
  EXPECT_EQ(g.invcol[2][2], -1);
  EXPECT_EQ(g.protype[2][2], -1);
  EXPECT_EQ(g.chall[3], -1);
}

TEST(SaveSlot, NoFileLoadsNothing) {
  test::Harness h;
  obj_global_controll& g = *state::create_record();
  g.char_ = 2;
  g.gold = 40;
  // A failed load must leave the record alone, so the gold set above has to survive it.
  EXPECT_FALSE(state::save_slot_load(g));
  EXPECT_EQ(g.gold, 40);
}

TEST(SaveSlot, InterruptedWriteLeavesTheOldSlotWhole) {
  test::Harness h;
  obj_global_controll& g = *state::create_record();
  state::apply_class_defaults(g, 2);
  g.gold = 100;
  ASSERT_TRUE(state::save_slot_write(g));
  std::string path = plat::save_file_path("save_slot2.ini");
  std::string before = read_text(path);

  // The record must differ from the file before the interrupted write; otherwise a write that went
  // through would look the same as one that did not.
  g.gold = 200;
  g.dunge = 4;
  plat::ini_interrupt_writes(true);
  EXPECT_FALSE(state::save_slot_write(g));
  // The switch is global, so it is turned off at once; the harness also clears it when it is built
  // and when it goes away.
  plat::ini_interrupt_writes(false);
  EXPECT_EQ(read_text(path), before);

  // Gold is cleared so that 100 can only come from the file, and dunge must return to the 1 of the
  // first save instead of the 4 that was never stored.
  g.gold = 0;
  ASSERT_TRUE(state::save_slot_load(g));
  EXPECT_EQ(g.gold, 100);
  EXPECT_EQ(g.dunge, 1);
}

TEST(SaveSlot, DamagedFilesLoadWithoutCrashing) {
  // The binary entry passes its length of 8 because it begins with a zero byte, at which a plain
  // string literal would end. Only the last entry has all the hero's keys.
  const std::vector<std::pair<const char*, std::string>> files = {
      {"empty", ""},
      {"binary", std::string("\0\xff\x01[\x7f=\n\0", 8)},
      {"half a file", "[inventory]\nitm1=3\nitmtype1=2\nitm"},
      {"no sections", "hp=40\nlevel=9\n"},
      {"words for numbers", "[characteristics]\nhp=lots\nlevel=nan\nmaxhp=inf\ngold=1e999\n"},
      {"broken brackets", "[characteristics\nhp=5\n]]\n[=\n=3\n"},
      {"huge values", std::string(hero_keys) +
                          "[inventory]\nitm1=1e300\nitmspr1=-1e300\n[progress]\ndunge=99999999\n"},
  };
  for (const auto& [what, text] : files) {
    SCOPED_TRACE(what);
    test::Harness h;
    write_text("save_slot2.ini", text);
    obj_global_controll& g = *state::create_record();
    g.char_ = 2;
    // Read before loading and straight from the file. It has to agree with the loaded level only
    // when the load accepts the file.
    const double label = state::save_slot_level_label(2);
    if (state::save_slot_load(g)) {
      EXPECT_EQ(label, g.level);
    }
    // Runs whether or not the load succeeded, since a refused file must not leave infinities or
    // NaN in the record either.
    for (const auto& k : saved_keys(g)) EXPECT_TRUE(std::isfinite(k.value)) << k.key;
  }
}

TEST(SaveSlot, WordsReadAsMissing) {
  test::Harness h;
  write_text("save_slot2.ini",
             std::string(hero_keys) +
                 "[inventory]\nitm1=lots\nitm2=nan\nitm3=inf\nitm4=7\nitmtype4=1\nitmspr4=1\n");
  obj_global_controll& g = *state::create_record();
  g.char_ = 2;
  ASSERT_TRUE(state::save_slot_load(g));
  EXPECT_EQ(g.inv[1][1], -1);
  EXPECT_EQ(g.inv[1][2], -1);
  EXPECT_EQ(g.inv[1][3], -1);
  EXPECT_EQ(g.inv[2][1], 7);
}

// What a loaded value becomes, by key: values on file outside their field's
// range are brought to its nearer end, so no later use of them overflows.
TEST(SaveSlot, ValuesAreBroughtIntoTheirRangeAtLoad) {
  struct Case {
    const char* section;
    const char* key;
    const char* on_file;
    double loaded;
  };
  const Case cases[] = {
      {"progress", "dunge", "2147483648", 9999},
      {"progress", "dunge", "0", 1},
      {"characteristics", "level", "1e308", 9999},
      {"characteristics", "gold", "1e308", 999999},
      {"characteristics", "gold", "-1e308", 0},
      {"characteristics", "gold", "1e9", 999999},
      {"characteristics", "hp", "-1e308", 1},
      {"characteristics", "hp", "0", 1},
      {"characteristics", "hp", "-5", 1},
      {"characteristics", "hp", "500", 50},  // the mage's maxhp, which it may not pass
      {"characteristics", "hp", "12.5", 12.5},
      {"characteristics", "maxhp", "0", 1},
      {"characteristics", "maxhp", "-40", 1},
      {"characteristics", "maxmana", "-3", 1},
      {"characteristics", "mana", "-12.5", -12.5},
      {"characteristics", "exup", "0", 1},
      {"characteristics", "at", "1e300", 1e6},
      {"inventory", "itmtype4", "99", 8},
      {"inventory", "itmspr2", "-7", -1},
      {"inventory", "itmcol3", "-3", 0},
      {"spell", "spelllevel1", "12", 5},
      {"spell", "sp2", "11", 10},
      {"prokachka", "protype7", "40", 16},
      {"prokachka", "prolevel9", "-5", -1},
      {"special", "spec3", "31", 30},
      {"challenge", "chall2", "2", 1},
      {"characteristics", "gold", "123.5", 124},
      {"characteristics", "level", "2.5", 3},
      {"progress", "dunge", "2.5", 3},
      {"progress", "dunge", "2.4", 2},
      {"progress", "killer", "7.6", 8},
      {"characteristics", "point", "1.2", 1},
      {"inventory", "itmcol1", "999999", 999},
      {"inventory", "itm1", "7.4", 7},
      {"inventory_set", "invsetcol1", "999999", 999},
      {"spell", "sp1", "1.5", 2},
      {"special", "spec2", "3.5", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.on_file);
    test::Harness h;
    obj_global_controll& g = *state::create_record();
    state::apply_class_defaults(g, 2);
    ASSERT_TRUE(state::save_slot_write(g));
    plat::IniFile f;
    f.open("save_slot2.ini");
    double on_file = 0;
    ASSERT_TRUE(plat::IniFile::parse_real(c.on_file, on_file));
    f.write_real(c.section, c.key, on_file);
    ASSERT_TRUE(f.close());

    ASSERT_TRUE(state::save_slot_load(g));
    double loaded = 0;
    for (const auto& k : saved_keys(g))
      if (k.key == c.key) loaded = k.value;
    EXPECT_EQ(loaded, c.loaded);
    // Written back as loaded: the bad value does not persist.
    ASSERT_TRUE(state::save_slot_write(g));
    plat::IniFile again;
    again.open("save_slot2.ini");
    EXPECT_EQ(again.read_real(c.section, c.key, -2), c.loaded);
  }
}

// Item keys no icon can show (a damaged or edited slot) are emptied at
// load: nothing could move or bin them, so a bag of them would look empty
// and refuse every pick-up. Keys with a picture stay as they are.
TEST(SaveSlot, ItemsNoIconCanShowAreEmptiedAtLoad) {
  struct Case {
    const char* what;
    const char* section;
    const char* keys;  // one place's keys, as on file
    bool kept;
  };
  const Case cases[] = {
      {"id past every sheet", "inventory", "itm4=999\nitmtype4=2\nitmspr4=3\nitmcol4=0", false},
      {"weapon on the armour sheet", "inventory", "itm4=3\nitmtype4=2\nitmspr4=6\nitmcol4=0", true},
      {"helmet id 30", "inventory", "itm4=30\nitmtype4=4\nitmspr4=8\nitmcol4=0", false},
      {"helmet id 29", "inventory", "itm4=29\nitmtype4=4\nitmspr4=8\nitmcol4=0", true},
      {"gloves id 20", "inventory", "itm4=20\nitmtype4=7\nitmspr4=14\nitmcol4=0", false},
      {"ingredient id 12", "inventory", "itm4=12\nitmtype4=8\nitmspr4=16\nitmcol4=2", false},
      {"ingredient id 11, any sheet", "inventory", "itm4=11\nitmtype4=8\nitmspr4=0\nitmcol4=2",
       true},
      {"no item type", "inventory", "itm4=5\nitmtype4=0\nitmspr4=3\nitmcol4=0", false},
      {"no sheet", "inventory", "itm4=5\nitmtype4=2\nitmspr4=-1\nitmcol4=0", false},
      {"potion past its sheet", "inventory_set",
       "invset1=12\ninvsettype1=1\ninvsetspr1=1\ninvsetcol1=3", false},
      {"weapon in a quick slot", "inventory_set",
       "invset1=2\ninvsettype1=2\ninvsetspr1=3\ninvsetcol1=1", false},
      {"potion in a quick slot", "inventory_set",
       "invset1=2\ninvsettype1=1\ninvsetspr1=1\ninvsetcol1=3", true},
      {"worn helmet id 30", "inventory_ekip", "invekip2=30\ninvetype2=4\ninvespr2=8", false},
      {"armour on the helmet slot", "inventory_ekip", "invekip2=3\ninvetype2=3\ninvespr2=6", false},
      {"worn helmet id 3", "inventory_ekip", "invekip2=3\ninvetype2=4\ninvespr2=8", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::Harness h;
    obj_global_controll& g = *state::create_record();
    state::apply_class_defaults(g, 2);
    ASSERT_TRUE(state::save_slot_write(g));
    plat::IniFile f;
    f.open("save_slot2.ini");
    std::map<std::string, double> on_file;
    std::istringstream lines(c.keys);
    for (std::string line; std::getline(lines, line);) {
      const size_t eq = line.find('=');
      on_file[line.substr(0, eq)] = std::stod(line.substr(eq + 1));
      f.write_real(c.section, line.substr(0, eq), on_file[line.substr(0, eq)]);
    }
    // A worn item carries its special (26, in the helmet's slot 2).
    const bool worn = std::string(c.section) == "inventory_ekip";
    if (worn) f.write_real("special", "spec2", 26);
    ASSERT_TRUE(f.close());

    ASSERT_TRUE(state::save_slot_load(g));
    std::map<std::string, double> loaded;
    for (const auto& k : saved_keys(g))
      if (on_file.count(k.key)) loaded[k.key] = k.value;
    if (worn) {
      EXPECT_EQ(g.spec[2], c.kept ? 26 : 0) << "the special goes with the item";
    }
    if (c.kept) {
      EXPECT_EQ(loaded, on_file);
      continue;
    }
    // Emptied as a fresh record's place: id and sheet -1, type and count 0.
    for (const auto& [key, value] : loaded) {
      const bool minus_one = key.rfind("itmtype", 0) != 0 && key.rfind("itmcol", 0) != 0 &&
                             key.rfind("invsettype", 0) != 0 && key.rfind("invsetcol", 0) != 0 &&
                             key.rfind("invetype", 0) != 0;
      EXPECT_EQ(value, minus_one ? -1 : 0) << key;
    }
  }
}

// What play writes loads back exactly: the slot the full-bag script starts
// from and the one a run of the merchants' levels leaves behind.
TEST(SaveSlot, SlotsWrittenByPlayLoadAsTheyStand) {
  test::ScratchDir run("save_slot_round_trip");
  const test::ScriptRun played =
      test::run_script(test::script_path("merchants.txt"), run.out(), run.saves());
  ASSERT_EQ(played.code, 0) << played.output;
  const std::filesystem::path slots[] = {test::script_path("full_bag/save_slot2.ini"),
                                         run.saves() / "save_slot2.ini"};
  for (const std::filesystem::path& slot : slots) {
    SCOPED_TRACE(slot.string());
    test::Harness h;
    const std::string written = read_text(slot.string());
    ASSERT_FALSE(written.empty());
    write_text("save_slot2.ini", written);
    obj_global_controll& g = *state::create_record();
    g.char_ = 2;
    ASSERT_TRUE(state::save_slot_load(g));
    const std::string path = plat::save_file_path("save_slot2.ini");
    std::filesystem::remove(path);
    ASSERT_TRUE(state::save_slot_write(g));
    EXPECT_EQ(read_text(path), written);
  }
}

// A file that misses one of the hero's own keys (empty, or cut off by a
// crash or a full disk) is not a hero: it is set aside whole and the class
// starts afresh with its defaults, which the next level start saves.
TEST(SaveSlot, SlotWithoutAHeroIsSetAsideAndTheClassStartsAfresh) {
  test::Harness h;
  obj_global_controll& g = *state::create_record();
  state::apply_class_defaults(g, 2);
  g.gold = 77;
  ASSERT_TRUE(state::save_slot_write(g));
  const std::string whole = read_text(plat::save_file_path("save_slot2.ini"));
  // The special section follows the hero's keys in the file, so a cut 30 bytes before it loses the
  // end of those keys.
  const size_t hero_end = whole.find("[special]");
  ASSERT_NE(hero_end, std::string::npos);

  struct Case {
    const char* what;
    std::string text;
  };
  std::vector<Case> cases = {
      {"empty", ""},
      {"only blanks", "\n\n  \n"},
      {"cut in the inventory", whole.substr(0, 200)},
      {"cut at half", whole.substr(0, whole.size() / 2)},
      {"cut inside the hero's keys", whole.substr(0, hero_end - 30)},
      {"without hp", without_section(whole, "characteristics") + "[characteristics]\nlevel=4\n"},
      {"hp unreadable",
       std::string(hero_keys).replace(std::string(hero_keys).find("hp=50"), 5, "hp=lots")},
  };
  // All cases share one harness and so one folder. Damaged files pile up there, which is what the
  // numbering is checked on: the first gets no number, the second ends in 2, the third in 3.
  int set_aside = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write_text("save_slot2.ini", c.text);
    obj_global_controll& r = *state::record();
    // The record is carried from case to case, so these marks make sure that the defaults are
    // applied anew each time.
    r.gold = -1;
    r.hp = -1;
    state::pick_class(r, state::class_mage);
    ++set_aside;
    EXPECT_FALSE(state::save_slot_exists(2));
    const std::string aside =
        "save_slot2.ini.damaged" + (set_aside > 1 ? std::to_string(set_aside) : std::string());
    ASSERT_TRUE(plat::save_file_exists(aside)) << aside;
    EXPECT_EQ(read_text(plat::save_file_path(aside)), c.text) << "kept as it was";
    EXPECT_EQ(r.level, 1);
    EXPECT_EQ(r.hp, 50);
    EXPECT_EQ(r.gold, 0);
    EXPECT_EQ(r.inv[1][3], 11) << "the mage's wand";
  }
}

// The slot holds what the game writes and nothing else: keys and sections
// it does not know are dropped at the next save instead of growing it.
TEST(SaveSlot, UnknownKeysAndSectionsAreNotCarriedIntoTheNextSave) {
  test::Harness h;
  obj_global_controll& g = *state::create_record();
  state::apply_class_defaults(g, 2);
  ASSERT_TRUE(state::save_slot_write(g));
  // The size of a clean save is the yardstick: after the junk is dropped the file must have
  // exactly this length again.
  const size_t normal = read_text(plat::save_file_path("save_slot2.ini")).size();
  {
    // The inner block closes the stream, so the appended megabyte is on disk before the load. It
    // opens a second characteristics block, so the unknown key sits in a section the game knows.
    std::ofstream out(plat::save_file_path("save_slot2.ini"), std::ios::binary | std::ios::app);
    out << "[characteristics]\njunk=" << std::string(1 << 20, '7') << "\n[extra]\nmore=1\n";
  }
  ASSERT_TRUE(state::save_slot_load(g));
  ASSERT_TRUE(state::save_slot_write(g));
  const std::string text = read_text(plat::save_file_path("save_slot2.ini"));
  EXPECT_EQ(text.size(), normal);
  EXPECT_EQ(text.find("junk"), std::string::npos);
  EXPECT_EQ(text.find("[extra]"), std::string::npos);
}

TEST(SaveSlot, LevelLabel) {
  test::Harness h;
  // The two failures differ: a class without a file is shown at level 1, while a file without a
  // level key gives -1. No record is needed for either.
  EXPECT_EQ(state::save_slot_level_label(2), 1) << "no file";
  write_text("save_slot2.ini", "[characteristics]\ngold=3\n");
  EXPECT_EQ(state::save_slot_level_label(2), -1) << "no level key";
  write_text("save_slot1.ini", "[characteristics]\nlevel=6\n");
  EXPECT_EQ(state::save_slot_level_label(1), 6);
}

TEST(SaveSlot, DeleteRemovesOnlyThatClassAndToleratesNoFile) {
  test::Harness h;
  write_text("save_slot1.ini", "[progress]\ndunge=2\n");
  write_text("save_slot2.ini", "[progress]\ndunge=3\n");
  state::save_slot_delete(2);
  EXPECT_FALSE(state::save_slot_exists(2));
  EXPECT_TRUE(state::save_slot_exists(1));
  // The second delete finds no file and must simply do nothing.
  state::save_slot_delete(2);
  EXPECT_FALSE(state::save_slot_exists(2));
}

}  // namespace
