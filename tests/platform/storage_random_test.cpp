// INI storage, random numbers and the real-number rules.
#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "platform/ini.hpp"
#include "platform/platform_paths.hpp"
#include "platform/random.hpp"
#include "platform/reals.hpp"
#include "support/harness.hpp"

namespace {

// Writes numbers to INI files and reads them back, then checks seeded random rolls and the
// tolerant comparing and rounding of doubles. Tests that save call close() before a second IniFile
// or read_file looks at the result; read_file returns the raw text, or an empty string if the file
// cannot be opened. A harness in scope keeps saves in a temporary folder. The locale, the write
// interruption, the random seed and the pin are shared by the whole process, so tests set what
// they need and switch off or restore what would disturb others.
std::string read_file(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(Ini, RoundTripOfNumbersBySectionAndKey) {
  test::Harness h;
  plat::IniFile f;
  ASSERT_TRUE(f.open("slot.ini"));
  // Values must come back exactly, not nearly. The last one is 0.30000000000000004, which would
  // return as 0.3 if only 15 digits were written.
  const double values[] = {0, -1, 1, 0.1, 2.5, -0.75, 123456789, 1e-7, 0.1 + 0.2};
  int i = 0;
  for (double v : values) f.write_real("characteristics", "k" + std::to_string(i++), v);
  f.write_real("inventory", "itm1", 7);
  ASSERT_TRUE(f.close());
  EXPECT_TRUE(plat::save_file_exists("slot.ini"));

  plat::IniFile g;
  g.open("slot.ini");
  // The counter starts over so that keys k0 to k8 meet the same values again. The default of -99
  // is none of them, so a lost key shows up.
  i = 0;
  for (double v : values)
    EXPECT_EQ(g.read_real("characteristics", "k" + std::to_string(i++), -99), v);
  EXPECT_EQ(g.read_real("inventory", "itm1", -1), 7);
  EXPECT_EQ(g.read_real("inventory", "itm2", -1), -1);
  // The key exists, but in another section, so the default must win.
  EXPECT_EQ(g.read_real("nosection", "itm1", -1), -1);
  EXPECT_TRUE(g.section_exists("inventory"));
  g.close();

  EXPECT_TRUE(plat::save_file_delete("slot.ini"));
  EXPECT_FALSE(plat::save_file_exists("slot.ini"));
  EXPECT_FALSE(plat::save_file_delete("slot.ini"));
}

TEST(Ini, NumbersUseTheCLocaleWhateverTheProcessLocale) {
  test::Harness h;
  const char* old = std::setlocale(LC_NUMERIC, nullptr);
  // The text is copied because a later setlocale call may overwrite the buffer that old points to.
  std::string saved = old ? old : "C";
  // Both locales write a decimal comma. The second is tried only if the first is not installed.
  bool switched =
      std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "ru_RU.UTF-8");
  plat::IniFile f;
  f.open("locale.ini");
  f.write_real("s", "v", 2.5);
  f.close();
  // The raw text is checked because a writer and reader that both used a comma would agree with
  // each other and hide the mistake.
  EXPECT_NE(read_file(plat::save_file_path("locale.ini")).find("v=2.5"), std::string::npos);
  plat::IniFile g;
  g.open("locale.ini");
  EXPECT_EQ(g.read_real("s", "v", 0), 2.5);
  // The locale is process-wide, so leaving it switched would change number formatting in later
  // tests.
  std::setlocale(LC_NUMERIC, saved.c_str());
  if (!switched) GTEST_LOG_(INFO) << "no other locale installed; checked in C only";
}

TEST(Ini, CorruptOrEmptyFilesReadAsDefaults) {
  test::Harness h;
  struct Case {
    const char* what;
    std::string text;
  };
  // In the unclosed section hp=5 must not be picked up, and 1e999 is too large for a double, so
  // both give the default.
  const Case cases[] = {
      {"empty", ""},
      {"garbage bytes", std::string("\x01\x02\xff\xfe[[[=\n==\n", 12)},
      {"unclosed section", "[characteristics\nhp=5\n"},
      {"not a number", "[characteristics]\nhp=lots\n"},
      {"half a line", "[characteristics]\nhp"},
      {"infinite", "[characteristics]\nhp=1e999\n"},
  };
  for (const Case& c : cases) {
    {
      // The inner block closes the stream, which flushes the text to disk before the file is
      // opened for reading.
      std::ofstream out(plat::save_file_path("bad.ini"), std::ios::binary);
      out << c.text;
    }
    plat::IniFile f;
    ASSERT_TRUE(f.open("bad.ini")) << c.what;
    EXPECT_EQ(f.read_real("characteristics", "hp", -1), -1) << c.what;
  }
  // A good key among broken lines still reads.
  {
    std::ofstream out(plat::save_file_path("bad.ini"));
    // Spaces around the key and the value are dropped, and the line without a key does not spoil
    // the ones after it.
    out << "junk\n[characteristics]\n=3\nhp = 12.5 \n";
  }
  plat::IniFile f;
  f.open("bad.ini");
  EXPECT_EQ(f.read_real("characteristics", "hp", -1), 12.5);
}

TEST(Ini, InterruptedSaveLeavesTheOldSlotWhole) {
  test::Harness h;
  plat::IniFile f;
  f.open("save_slot2.ini");
  f.write_real("progress", "dunge", 3);
  ASSERT_TRUE(f.close());
  std::string before = read_file(plat::save_file_path("save_slot2.ini"));

  plat::ini_interrupt_writes(true);
  plat::IniFile g;
  g.open("save_slot2.ini");
  g.write_real("progress", "dunge", 4);
  // The extra keys make the new text far longer than the old, so a partly overwritten slot could
  // not pass for the old one.
  for (int i = 0; i < 200; ++i) g.write_real("inventory", "itm" + std::to_string(i), i);
  EXPECT_FALSE(g.close()) << "a failed write is reported";
  // The switch outlives this test, so it must go off again or later saves would fail too. The
  // check above is an EXPECT, so a failure there still reaches this line.
  plat::ini_interrupt_writes(false);

  EXPECT_EQ(read_file(plat::save_file_path("save_slot2.ini")), before);
  plat::IniFile r;
  r.open("save_slot2.ini");
  EXPECT_EQ(r.read_real("progress", "dunge", -1), 3);
}

// The test binary never reaches the player's own save folder, not even
// between two harnesses, and looking for a file makes no folder.
TEST(Ini, TestsKeepTheirSavesOutOfThePlayersFolder) {
  const std::string tmp = std::filesystem::temp_directory_path().string();
  // With a start position of 0, rfind matches only at the very beginning, so this asks whether the
  // path starts with the temporary folder.
  EXPECT_EQ(plat::save_dir().rfind(tmp, 0), 0u) << plat::save_dir();
  {
    // The harness lives in its own block so that the last check runs after it is gone.
    test::Harness h;
    EXPECT_EQ(plat::save_dir(), h.save_dir());
    const std::filesystem::path unmade = std::filesystem::path(h.save_dir()) / "not-yet";
    plat::save_dir_override(unmade.string());
    EXPECT_FALSE(plat::save_file_exists("save_slot2.ini"));
    plat::IniFile f;
    f.open("save_slot2.ini");
    f.close();
    EXPECT_FALSE(std::filesystem::exists(unmade)) << "reading made the folder";
    f.open("save_slot2.ini");
    f.write_real("progress", "dunge", 2);
    EXPECT_TRUE(f.close());
    EXPECT_TRUE(std::filesystem::exists(unmade / "save_slot2.ini")) << "the first save makes it";
  }
  EXPECT_EQ(plat::save_dir().rfind(tmp, 0), 0u) << plat::save_dir();
}

TEST(Random, SeededRollsRepeatAndStayInBounds) {
  plat::random_set_seed(42);
  std::vector<long long> first;
  for (int i = 0; i < 50; ++i) first.push_back(plat::irandom_range(1, 6));
  plat::random_set_seed(42);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(plat::irandom_range(1, 6), first[static_cast<size_t>(i)]);

  std::set<long long> seen;
  for (int i = 0; i < 2000; ++i) {
    // The bounds may come in either order and both ends count, so -2 to 3 gives six possible
    // values, the number the set must reach.
    long long v = plat::irandom_range(3, -2);  // reversed bounds
    EXPECT_GE(v, -2);
    EXPECT_LE(v, 3);
    seen.insert(v);
    // Here the upper bound is left out, unlike with irandom_range. Equal bounds still return that
    // value, as the check on 2 and 2 shows.
    double r = plat::random_range(0.5, 0.25);
    EXPECT_GE(r, 0.25);
    EXPECT_LT(r, 0.5);
  }
  EXPECT_EQ(seen.size(), 6u) << "both ends are reachable";
  EXPECT_EQ(plat::irandom_range(7, 7), 7);
  EXPECT_EQ(plat::random_range(2, 2), 2);
  for (int i = 0; i < 100; ++i) {
    int c = plat::choose({4, 8, 15});
    EXPECT_TRUE(c == 4 || c == 8 || c == 15);
  }
}

// Under a pin the clock is never read: the first seeding takes the pinned
// seed, each later one (every level build) a seed of its own drawn from it,
// and pinning again replays the same seeds.
TEST(Random, ClockSeedingGoesThroughThePin) {
  // Reseeds six times and notes the seed in use after each, giving a sequence that can be compared
  // between pins.
  auto seeds = [] {
    std::vector<std::uint64_t> out;
    for (int i = 0; i < 6; ++i) {
      plat::randomize();
      out.push_back(plat::random_get_seed());
    }
    return out;
  };
  plat::random_pin(true, 99);
  const std::vector<std::uint64_t> first = seeds();
  EXPECT_EQ(first[0], 99u);
  EXPECT_EQ(std::set<std::uint64_t>(first.begin(), first.end()).size(), first.size())
      << "every seeding after the first gets its own seed";
  plat::random_pin(true, 99);
  EXPECT_EQ(seeds(), first);
  plat::random_pin(true, 100);
  // The first seed is the pin itself and would differ anyway, so the second is compared to show
  // that derived seeds depend on the pin.
  EXPECT_NE(seeds()[1], first[1]);
  // Releasing the pin lets later tests seed in the ordinary way.
  plat::random_pin(false);
}

TEST(Reals, ToleranceAndRounding) {
  double sum = 0;
  // Ten additions of 0.1 give 0.9999999999999999, so a plain comparison would call the sum less
  // than 1.
  for (int i = 0; i < 10; ++i) sum += 0.1;
  EXPECT_NE(sum, 1.0);
  EXPECT_TRUE(plat::real_eq(sum, 1.0));
  EXPECT_TRUE(plat::real_ge(sum, 1.0));
  EXPECT_FALSE(plat::real_lt(sum, 1.0));
  struct Case {
    double in, out;
  };
  // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. A value a hair below a half
  // counts as the half, which is why 1.4999999999999 gives 2.
  const Case cases[] = {{2.5, 3}, {-2.5, -3}, {2.4, 2},
                        {2.6, 3}, {0, 0},     {-0.4, 0},
                        {0.5, 1}, {7.0, 7},   {1.4999999999999, 2}};
  for (const Case& c : cases) EXPECT_EQ(plat::R(c.in), c.out) << c.in;
  double frac = 0;
  for (int i = 0; i < 25; ++i) frac += 0.1;  // 2.5000000000000004 or 2.4999999999999996
  EXPECT_EQ(plat::R(frac), 3);
}

}  // namespace
