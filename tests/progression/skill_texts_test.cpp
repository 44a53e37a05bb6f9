// The info block's texts: fixed ones, and those built from the node level.
#include "progression/skill_texts.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "state/code_tables.hpp"

namespace {

using progression::skill_text;
using progression::SkillText;

// A refusal counts as a non-fatal failure and the caller still gets t as it stands, so its
// comparisons run on and may fail as well.
SkillText text_of(int hero_class, int type, int level) {
  SkillText t;
  EXPECT_TRUE(skill_text(hero_class, type, level, t));
  return t;
}

// Level 0 and the higher levels together pin each formula. Throw a dagger goes from 0m to 50m at
// level 5, so 10 a level, while Intensive trainings goes from +1 to +6, so its bonus is the level
// plus one. The space before the last bracket differs between skills and is compared exactly.
TEST(SkillTexts, BuiltTitlesAtLevelZeroAndAtTheCaps) {
  struct Case {
    int hero_class, type, level;
    const char* title;
    const char* description;  // nullptr: not checked
  };
  const Case cases[] = {
      {1, 8, 0, "Throw a dagger (Lvl 0)(0m)", nullptr},
      {2, 13, 0, "Fiery explosion (Lvl 0) (0m)", nullptr},
      {1, 9, 0, "Increased reaction (Lvl 0)(pas)", "+0 agility hero."},
      {3, 10, 0, "Intensive trainings (Lvl 0) (pas)", "+1 strength forever."},
      {4, 13, 0, "Multilayer barrier (Lvl 0)(pas)", "+(Lvl 0) durability hero."},
      {1, 8, 5, "Throw a dagger (Lvl 5)(50m)", nullptr},
      {2, 16, 4, "Frostbolt (Lvl 4) (28m)", nullptr},
      {4, 14, 3, "Heavenly punishment (Lvl 3)(60m)", nullptr},
      {3, 10, 5, "Intensive trainings (Lvl 5) (pas)", "+6 strength forever."},
      {1, 16, 4, "Blow of the shadows (Lvl 4)(60m)", nullptr},
      {2, 14, 2, "Lightning (Lvl 2) (30m)", nullptr},
      {2, 11, 5, "Stoneskin (Lvl 5) (pas)", "Reduces physical damage."},
      {4, 11, 3, "Morale (Lvl 3)(pas)", nullptr},
      {3, 16, 4, "Whirlwind (Lvl 4)(60m)", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    SkillText t = text_of(c.hero_class, c.type, c.level);
    EXPECT_EQ(t.title, c.title);
    // A null pointer must not reach the string comparison, so only the rows with a description
    // compare one.
    if (c.description) {
      EXPECT_EQ(t.description, c.description);
    }
  }
}

// Class 1's start skill shows no level, unlike the other three, which begin at level 1.
TEST(SkillTexts, StartNodesAtTheStartOfAGame) {
  EXPECT_EQ(text_of(1, 7, 0).title, "Stealth (10m)");
  EXPECT_EQ(text_of(2, 7, 1).title, "Fireball (Lvl 1)(5m)");
  EXPECT_EQ(text_of(3, 7, 1).title, "Furious kick (Lvl 1)(10m)");
  EXPECT_EQ(text_of(4, 7, 1).title, "Healing (Lvl 1)(10m)");
  EXPECT_EQ(text_of(2, 7, 1).description, "Attacks the enemy a fireball.#Fire damage.");
}

TEST(SkillTexts, OneTimeSkillReadsTheSameBeforeAndAfterItsPurchase) {
  for (int cls = 1; cls <= 4; ++cls)
    for (int type = 8; type <= 16; ++type) {
      // Level -1 is what a one-time skill holds once it is granted, and 0 is what it holds before.
      SkillText before = text_of(cls, type, 0), after = text_of(cls, type, -1);
      if (before.title.find("Lvl") != std::string::npos) continue;  // a levelled one
      EXPECT_EQ(before.title, after.title) << cls << " " << type;
      EXPECT_EQ(before.description, after.description) << cls << " " << type;
    }
}

TEST(SkillTexts, StatNodesReadAlikeInEveryClassAndOnlyDescriptionsBreakLines) {
  const char* titles[] = {"Increase the strength", "Increase the durability",
                          "Increase the energy",   "Increase the intellect",
                          "Increase the agility",  "Increase the resistance"};
  for (int type = 1; type <= 6; ++type)
    for (int cls = 1; cls <= 4; ++cls) {
      // Class 1 serves as the reference for the descriptions, so its own pass compares a text with
      // itself and the other three classes do the testing.
      SkillText t = text_of(cls, type, 0);
      EXPECT_EQ(t.title, titles[type - 1]);
      EXPECT_EQ(t.description, text_of(1, type, 0).description);
    }
  EXPECT_EQ(text_of(1, 5, 0).description, "Affects evasion and#critical hits.");
  // A # breaks a line in a description, so no title may hold one, whether of a stat node or a
  // skill.
  for (int cls = 1; cls <= 4; ++cls)
    for (int type = 1; type <= 16; ++type)
      EXPECT_EQ(text_of(cls, type, 3).title.find('#'), std::string::npos) << cls << " " << type;
}

TEST(SkillTexts, PassiveMarkOnExactlyThePassiveSkills) {
  // By class, the node types whose skills are passive.
  const std::vector<int> passive[5] = {
      {}, {9, 11, 12, 13, 14, 15}, {11, 15}, {10, 12, 13, 14}, {11, 12, 13}};
  for (int cls = 1; cls <= 4; ++cls)
    for (int type = 7; type <= 16; ++type) {
      // Each title must carry exactly one of the two endings, which is why the second check
      // expects the opposite of the first.
      const bool want =
          std::find(passive[cls].begin(), passive[cls].end(), type) != passive[cls].end();
      const std::string title = text_of(cls, type, 2).title;
      EXPECT_EQ(title.find("(pas)") != std::string::npos, want) << title;
      EXPECT_EQ(title.find("m)") != std::string::npos, !want) << title;
      // Skills count from 1 where node types count from 7, so type 7 is skill 1 and type 16 is
      // skill 10.
      EXPECT_EQ(state::skill_passive(cls, type - 6), want) << "the buttons' own list: " << title;
    }
}

// Type 16 shares only its description with class 3. Its title is checked by itself, since class
// 3's carries a level, as in Whirlwind (Lvl 4)(60m).
TEST(SkillTexts, PaladinShowsTheWarriorsNamesForItsLastTwoNodes) {
  EXPECT_EQ(text_of(4, 15, 2).title, text_of(3, 15, 2).title);
  EXPECT_EQ(text_of(4, 15, 2).description, text_of(3, 15, 2).description);
  EXPECT_EQ(text_of(4, 16, 0).title, "Whirlwind (10m)");
  EXPECT_EQ(text_of(4, 16, 0).description, text_of(3, 16, 0).description);
}

TEST(SkillTexts, NothingOutsideTheFourClassesAndSixteenTypes) {
  // One object goes through all the refused calls, so a single write to its title by any of them
  // shows at the end.
  SkillText t{"kept", "kept"};
  for (int cls : {0, 5, -1}) EXPECT_FALSE(skill_text(cls, 8, 1, t)) << cls;
  for (int type : {0, 17, -3}) EXPECT_FALSE(skill_text(2, type, 1, t)) << type;
  EXPECT_EQ(t.title, "kept");
}

}  // namespace
