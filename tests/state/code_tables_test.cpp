// The code tables: values read from the record (or a damaged slot) are
// checked before they pick a sheet, a frame or a table row.
#include "state/code_tables.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "platform/assets.hpp"
#include "support/harness.hpp"

namespace {

// Checks the lookups that turn numbers kept in the record into sheets, frames, slots and names.
// Record values are doubles, so each lookup has to cope with numbers that are no code at all, such
// as fractions, NaN or codes out of range, and answer with a neutral result: false, 0, -1 or a
// null name. Item pictures go from sheet code to sheet name to the sprite catalogue, and only then
// to a frame. One test uses a small made-up catalogue for this, while another loads the real
// assets and holds the table to them.
TEST(CodeTables, EveryItemSheetHasItsOwnCodeAndNameBothWays) {
  std::set<int> codes;
  std::set<std::string> names;
  for (const auto& row : state::item_sheets()) {
    // A set's insert reports false for a value it already holds, so a repeated code or name fails
    // on its own row.
    EXPECT_TRUE(codes.insert(row.code).second) << row.name;
    EXPECT_TRUE(names.insert(row.name).second) << row.name;
    EXPECT_GT(row.code, 0) << "-1 and 0 never name a sheet";
    EXPECT_EQ(state::sheet_code(row.name), row.code);
    EXPECT_STREQ(state::sheet_name(row.code), row.name);
  }
  EXPECT_EQ(codes.size(), 16u);
  // An unknown name gives sheet_none instead of some sheet's code.
  EXPECT_EQ(state::sheet_code("spr_nothing"), state::sheet_none);
  // Each item kind's sheets are the ones its type lists.
  EXPECT_EQ(state::sheet_code("spr_zeliy_craft"), state::sheet_zeliy_craft);
  EXPECT_EQ(state::sheet_code("spr_craft"), state::sheet_craft);
}

// One lookup and its expected answer. When drawn is false, frame is -1 and the sprite must be -1
// too.
struct PictureCase {
  const char* what;
  double sheet, id;
  bool drawn;
  int frame;
};

class ItemPicture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(ItemPicture, DrawsOnlyAKnownSheetAndOneOfItsFrames) {
  const PictureCase& c = GetParam();
  test::Harness h;
  // Starts from an empty catalogue, so the two sheets added below are the only ones a lookup can
  // find.
  plat::assets_clear();
  // The catalogue order differs from the code order on purpose.
  plat::sprite_add({"spr_ring2", "", 3, 16, 16});
  // Added after the ring sheet, so its index follows catalogue order. The 30 frames make 29 the
  // last valid id and 30 the first bad one.
  int weapon = plat::sprite_add({"spr_weapon", "", 30, 32, 32});
  // Both start at 0, which is a possible answer, so a refused lookup must really write -1 to pass.
  int sprite = 0, frame = 0;
  EXPECT_EQ(state::item_picture(c.sheet, c.id, sprite, frame), c.drawn);
  EXPECT_EQ(sprite, c.drawn ? weapon : -1);
  EXPECT_EQ(frame, c.frame);
  plat::assets_clear();
}

// NaN fails every ordered comparison, so a check written as "below 0 or past the end" would let it
// through. Converting NaN or infinity to int is undefined, so the test for a whole number in range
// has to come first.
const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Cases, ItemPicture,
    ::testing::Values(PictureCase{"first frame", state::sheet_weapon, 0, true, 0},
                      PictureCase{"last frame", state::sheet_weapon, 29, true, 29},
                      PictureCase{"past the last frame", state::sheet_weapon, 30, false, -1},
                      PictureCase{"empty cell id", state::sheet_weapon, -1, false, -1},
                      PictureCase{"fractional id", state::sheet_weapon, 2.5, false, -1},
                      PictureCase{"NaN id", state::sheet_weapon, nan, false, -1},
                      PictureCase{"no sheet", -1, 3, false, -1},
                      PictureCase{"sheet 0", 0, 3, false, -1},
                      PictureCase{"unknown code", 99, 3, false, -1},
                      PictureCase{"fractional code", 3.5, 3, false, -1},
                      PictureCase{"infinite code", inf, 3, false, -1},
                      PictureCase{"sheet not in the catalogue", state::sheet_armor, 0, false, -1}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so "NaN id" becomes NaN_id.
      // Names must stay distinct after the replacement.
      std::string s = info.param.what;
      for (char& ch : s)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return s;
    });

TEST(CodeTables, ItemIdsOfEachSheetAreTheFramesOfItsPicture) {
  test::Harness h;
  // Needs the real assets, because the table's id counts are compared with the frames of the
  // actual pictures.
  ASSERT_TRUE(h.load_assets());
  for (const auto& row : state::item_sheets()) {
    const plat::SpriteInfo* info = plat::sprite_info(plat::sprite_find(row.name));
    ASSERT_NE(info, nullptr) << row.name;
    // Whoever adds a frame to a sheet must raise the row's ids as well. With 30 ids, 29 is
    // accepted and 30 is not.
    EXPECT_EQ(info->frames, row.ids) << row.name;
    EXPECT_TRUE(state::item_key_valid(row.code, row.ids - 1)) << row.name;
    EXPECT_FALSE(state::item_key_valid(row.code, row.ids)) << row.name;
    EXPECT_EQ(state::sheet_item_type(row.code), row.item_type) << row.name;
  }
  for (double id : {-1.0, 2.5, nan, inf})
    EXPECT_FALSE(state::item_key_valid(state::sheet_ring, id));
  for (double sheet : {-1.0, 0.0, 17.0, 3.5, nan}) {
    EXPECT_FALSE(state::item_key_valid(sheet, 0));
    EXPECT_EQ(state::sheet_item_type(sheet), state::type_empty);
  }
}

TEST(CodeTables, ArtFrameOfEachClass) {
  // Class 2 shares frame 0 with every unknown class, so a result of 0 doesn't prove the class was
  // valid.
  const std::pair<double, int> cases[] = {{0, 0}, {1, 2}, {2, 0},  {3, 1},   {4, 3},
                                          {5, 0}, {6, 0}, {-1, 0}, {2.5, 0}, {nan, 0}};
  for (const auto& [hero_class, frame] : cases)
    EXPECT_EQ(state::art_frame(hero_class), frame) << hero_class;
}

TEST(CodeTables, EquipmentSlotOfEachItemType) {
  // Slot 0 means the item can't be worn. Types 2 to 7 fill slots 1 to 6 once each, so no two of
  // these types compete for a slot.
  const std::pair<double, int> cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 5},  {4, 2}, {5, 4},
                                          {6, 6}, {7, 3}, {8, 0}, {-1, 0}, {9, 0}, {nan, 0}};
  for (const auto& [type, slot] : cases) EXPECT_EQ(state::equipment_slot_of(type), slot) << type;
}

TEST(CodeTables, SpecialPropertiesLeaveTheUnusedCodesOut) {
  for (double unused : {0.0, 9.0, 11.0, 19.0, 20.0, 21.0, 31.0, -1.0, 4.5})
    EXPECT_EQ(state::special_name(unused), nullptr) << unused;
  EXPECT_STREQ(state::special_name(4), "stun chance");
  EXPECT_STREQ(state::special_name(26), "cheaper goods");
  // Taking the gaps 9, 11, 19, 20 and 21 out of 1 to 30 leaves 25.
  EXPECT_EQ(state::special_properties().size(), 25u);
}

TEST(CodeTables, SkillTitlesAndPassivesByClass) {
  EXPECT_STREQ(state::skill_title(1, 10), "Blow of the shadows");
  EXPECT_STREQ(state::skill_title(2, 1), "Fireball");
  EXPECT_STREQ(state::skill_title(3, 9), "Double damage");
  EXPECT_STREQ(state::skill_title(4, 9), "Double damage");
  EXPECT_STREQ(state::skill_title(3, 10), "Whirlwind");
  EXPECT_STREQ(state::skill_title(4, 10), "Whirlwind");
  // Classes run from 1 to 4 and codes from 1 to 10. Outside that the title is null, so a caller
  // must check it before using it as text.
  EXPECT_EQ(state::skill_title(0, 1), nullptr);
  EXPECT_EQ(state::skill_title(5, 1), nullptr);
  EXPECT_EQ(state::skill_title(2, 0), nullptr);
  EXPECT_EQ(state::skill_title(2, 11), nullptr);
  // Passive skills: buttons of these ignore presses.
  const int passive_count[5] = {0, 6, 2, 4, 3};
  for (int c = 1; c <= 4; ++c) {
    int n = 0;
    // Adds each true as 1. The total catches a skill wrongly marked passive or active, though not
    // two errors that cancel out.
    for (int code = 1; code <= 10; ++code) n += state::skill_passive(c, code);
    EXPECT_EQ(n, passive_count[c]) << c;
  }
  // Code 5 is passive for class 2 but not for class 3, so a skill code means nothing without its
  // class.
  EXPECT_TRUE(state::skill_passive(2, 5));   // Stoneskin
  EXPECT_FALSE(state::skill_passive(3, 5));  // Broken shield
  EXPECT_FALSE(state::skill_passive(4, 8));  // Heavenly punishment
}

}  // namespace
