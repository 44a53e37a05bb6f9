// Buying tree nodes: stat gains, the class skill rules by level, the
// neighbours opened and the spell buttons rebuilt.
#include "progression/skill_purchase.hpp"

#include <gtest/gtest.h>

#include "support/harness.hpp"
#include "tree_support.hpp"

namespace {

using progression::Node;
using progression::node_purchase;
using progression::openable;
using progression_test::hero;
using progression_test::node_of_type;
using G = state::obj_global_controll;

// Buys tree nodes through node_purchase and checks what changes in the hero's state. A test takes
// a hero, finds or makes a node, marks it open in proopen, gives points and buys. A bought node
// goes from 1 to 2 and closed neighbours go from 0 to 1. A skill node fills spell, spellcena and
// spelllevel at one shared slot index, with the node type minus 6 as the skill number. Skill
// purchases also call a rebuild hook, which the fixture points at a counter, so looping tests that
// check the count set it back to zero for each case.
int rebuilds = 0;
void count_rebuild() { ++rebuilds; }

class Purchase : public ::testing::Test {
 protected:
  void SetUp() override {
    rebuilds = 0;
    progression::purchase_hooks().rebuild_spell_buttons = count_rebuild;
  }
  // The hook is shared by the whole process, so it is cleared to keep later tests from calling
  // this file's counter.
  void TearDown() override { progression::purchase_hooks().rebuild_spell_buttons = nullptr; }
  test::Harness h{12};
};

TEST_F(Purchase, EnergyNodeRaisesHealthWithItsMaximum) {
  G& g = hero(2);
  // The arguments are row, column, stat type and amount: here type 3, energy, raised by 2.
  progression_test::make_stat(g, 1, 2, 3, 2);
  g.en = 5;
  g.enp = 0;
  g.hp = 40;
  g.point = 1;
  ASSERT_TRUE(node_purchase(g, 1, 2));
  EXPECT_EQ(g.en, 7);
  // Each point of energy is worth 10 health, so 7 energy gives 70. Current health rises by the
  // same 20 as the maximum, from 40 to 60, and is not refilled.
  EXPECT_EQ(g.maxhp, 70);
  EXPECT_EQ(g.hp, 60);
  EXPECT_EQ(g.point, 0);
  EXPECT_EQ(g.proopen[1][2], 2);
  EXPECT_EQ(g.proopen[30][2], 1) << "row 1's previous row is row 30";
  EXPECT_EQ(g.proopen[1][1], 1);
  EXPECT_EQ(g.proopen[1][3], 1);
  EXPECT_EQ(g.proopen[2][2], 2) << "the opened start node stays opened";
  EXPECT_EQ(rebuilds, 0) << "a stat node leaves the spell buttons alone";
}

TEST_F(Purchase, EachStatNodeRaisesItsOwnStat) {
  struct Case {
    int type;
    // A pointer to member lets one loop read a different stat of the hero in each case.
    double G::*stat;
  };
  const Case cases[] = {{1, &G::at}, {2, &G::df}, {3, &G::en},
                        {4, &G::in}, {5, &G::ag}, {6, &G::re}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    G& g = hero(3);
    progression_test::make_stat(g, 2, 3, c.type, 3);
    // The bonus of 2 counts towards the maximum but is not part of the purchase, so current mana
    // rises by 3 * 10 = 30 only.
    g.inp = 2;
    const double before = g.*c.stat, mana = g.mana;
    node_purchase(g, 2, 3);
    EXPECT_EQ(g.*c.stat, before + 3);
    if (c.type == 4) {
      EXPECT_EQ(g.maxmana, (g.in + 2) * 10);
      EXPECT_EQ(g.mana, mana + 30);
    }
  }
}

TEST_F(Purchase, NodeInColumnFourOpensColumnOne) {
  G& g = hero(1);
  progression_test::make_stat(g, 10, 4, 5, 1);
  // This row is away from the start node, so the node has to be opened by hand.
  g.proopen[10][4] = 1;
  node_purchase(g, 10, 4);
  // Columns form a ring of four, so the one after 4 is 1, while rows 9 and 11 open in the same
  // column.
  EXPECT_EQ(g.proopen[10][1], 1);
  EXPECT_EQ(g.proopen[9][4], 1);
  EXPECT_EQ(g.proopen[11][4], 1);
  EXPECT_EQ(g.proopen[10][3], 1);
}

TEST_F(Purchase, LevelledSkillsByLevel) {
  // Cost and slot level after each purchase, from the class defaults.
  struct Case {
    // The length of costs is also the node's cap, since the loop buys once per entry and then
    // expects a refusal. Gains are totals, not steps: 1, 3, 6, 10, 15 means that purchase k adds
    // k. Slot 1 already holds the class's starting skill, so its levels begin at 2.
    const char* name;
    int hero_class, type, slot;
    std::vector<double> costs, levels;
    double G::*stat = nullptr;
    std::vector<double> stat_gains = {};  // stat above its start after each purchase
    double G::*stat2 = nullptr;
    std::vector<double> stat2_gains = {};
  };
  const Case cases[] = {
      {"thief dagger", 1, 8, 2, {10, 20, 30, 40, 50}, {1, 2, 3, 4, 5}},
      {"thief reaction", 1, 9, 2, {0, 0, 0, 0, 0}, {1, 2, 3, 4, 5}, &G::ag, {1, 3, 6, 10, 15}},
      {"thief shadows", 1, 16, 2, {15, 30, 45, 60}, {1, 2, 3, 4}},
      {"mage fireball", 2, 7, 1, {10, 20, 40}, {2, 3, 4}},
      {"mage stoneskin",
       2,
       11,
       2,
       {0, 0, 0, 0, 0},
       {0, 0, 0, 0, 0},
       &G::brn,
       {20, 40, 60, 80, 100}},
      {"mage explosion", 2, 13, 2, {15, 30, 45, 60}, {1, 2, 3, 4}},
      {"mage lightning", 2, 14, 2, {20, 40, 60, 80}, {1, 2, 3, 4}},
      {"mage frostbolt", 2, 16, 2, {7, 14, 21, 28}, {1, 2, 3, 4}},
      {"warrior kick", 3, 7, 1, {20, 30}, {2, 3}},
      {"warrior trainings", 3, 10, 2, {0, 0, 0, 0, 0}, {1, 2, 3, 4, 5}, &G::at, {1, 3, 6, 10, 15}},
      {"warrior whirlwind", 3, 16, 2, {15, 30, 45, 60}, {1, 2, 3, 4}},
      {"paladin healing", 4, 7, 2, {10, 20}, {1, 2}},
      {"paladin morale",
       4,
       11,
       2,
       {0, 0, 0},
       {1, 2, 3},
       &G::atk,
       {10, 20, 30},
       &G::brn,
       {20, 40, 60}},
      {"paladin barrier", 4, 13, 2, {0, 0, 0, 0}, {1, 2, 3, 4}, &G::df, {1, 3, 6, 10}},
      {"paladin punishment", 4, 14, 2, {20, 40, 60}, {1, 2, 3}},
      {"paladin double damage", 4, 15, 1, {40, 60, 80}, {2, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    G& g = hero(c.hero_class);
    const Node n = node_of_type(g, c.type);
    // Only a closed node is raised to 1, so a node that the hero starts with keeps its state.
    if (g.proopen[n.row][n.col] == 0) g.proopen[n.row][n.col] = 1;
    g.point = 10;
    // The starting values are noted because the gains are measured from them, and the hero's stats
    // depend on the class.
    const double stat0 = c.stat ? g.*c.stat : 0, stat20 = c.stat2 ? g.*c.stat2 : 0;
    const double node0 = g.prolevel[n.row][n.col];
    for (size_t k = 0; k < c.costs.size(); ++k) {
      SCOPED_TRACE(k + 1);
      ASSERT_TRUE(openable(g, n.row, n.col));
      ASSERT_TRUE(node_purchase(g, n.row, n.col));
      // For example, type 13 of the mage gives skill 7.
      EXPECT_EQ(g.spell[c.slot], c.type - 6);
      EXPECT_EQ(g.spellcena[c.slot], c.costs[k]);
      EXPECT_EQ(g.spelllevel[c.slot], c.levels[k]);
      // The node's own level rises with each purchase even where the slot level does not, as with
      // stoneskin, whose slot stays at 0.
      EXPECT_EQ(g.prolevel[n.row][n.col], node0 + static_cast<double>(k) + 1);
      if (c.stat) {
        EXPECT_EQ(g.*c.stat - stat0, c.stat_gains[k]);
      }
      if (c.stat2) {
        EXPECT_EQ(g.*c.stat2 - stat20, c.stat2_gains[k]);
      }
    }
    EXPECT_FALSE(openable(g, n.row, n.col)) << "at its cap";
    const double points = g.point;
    // Points are still left here, so the refusal comes from the cap, and a refused purchase must
    // not take a point.
    EXPECT_FALSE(node_purchase(g, n.row, n.col));
    EXPECT_EQ(g.point, points);
    EXPECT_EQ(g.point, 10 - static_cast<double>(c.costs.size()));
    EXPECT_EQ(rebuilds, static_cast<int>(c.costs.size()));
    rebuilds = 0;
    // A skill that goes into another slot must leave the starting skill in slot 1 alone.
    if (c.slot != 1) {
      EXPECT_EQ(g.spell[1], state::class_defaults_of(c.hero_class)->skill);
    }
  }
}

TEST_F(Purchase, OneTimeSkillsTakeTheFirstEmptySlotOnce) {
  struct Case {
    int hero_class, type;
    double cost;
  };
  const Case cases[] = {
      {1, 10, 10}, {1, 11, 0},  {1, 12, 0},  {1, 13, 0},  {1, 14, 0}, {1, 15, 0},
      {2, 8, 10},  {2, 9, 0},   {2, 10, 20}, {2, 12, 20}, {2, 15, 0}, {3, 8, 30},
      {3, 9, 30},  {3, 11, 10}, {3, 12, 0},  {3, 13, 0},  {3, 14, 0}, {3, 15, 30},
      {4, 8, 30},  {4, 9, 20},  {4, 10, 30}, {4, 12, 0},  {4, 16, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "class " << c.hero_class << " type " << c.type);
    G& g = hero(c.hero_class);
    // The 99 is a filler that matches no skill bought here, so it shows that an occupied slot is
    // passed over and not overwritten.
    g.spell[2] = 99;  // someone else's slot: the grant goes on to slot 3
    const Node n = node_of_type(g, c.type);
    g.proopen[n.row][n.col] = 1;
    // One point is left after buying, so openable cannot be refusing for want of points.
    g.point = 2;
    ASSERT_TRUE(node_purchase(g, n.row, n.col));
    EXPECT_EQ(g.spell[3], c.type - 6);
    EXPECT_EQ(g.spellcena[3], c.cost);
    EXPECT_EQ(g.spelllevel[3], 0);
    // A level of -1 marks a one-time skill as bought for good, and openable then refuses the node.
    EXPECT_EQ(g.prolevel[n.row][n.col], -1);
    EXPECT_EQ(g.spell[4], 0);
    EXPECT_FALSE(openable(g, n.row, n.col));
    EXPECT_EQ(rebuilds, 1);
    rebuilds = 0;
  }
}

TEST_F(Purchase, ThiefStartNodeIsNeverBought) {
  G& g = hero(1);
  g.point = 3;
  EXPECT_FALSE(node_purchase(g, 2, 2));
  EXPECT_EQ(g.point, 3);
  // The starting skill's cost is unchanged, so the refused call did not count as an upgrade.
  EXPECT_EQ(g.spellcena[1], 10);
}

TEST_F(Purchase, SixFullSlotsSpendThePointAndGrantNothing) {
  G& g = hero(1);
  // Slots 2 to 6 get skills 4 to 8, which leaves no room for skill 10 from the type 16 node.
  for (int s = 2; s <= 6; ++s) g.spell[s] = s + 2;  // five one-time skills beside Stealth
  const Node n = node_of_type(g, 16);
  g.proopen[n.row][n.col] = 1;
  g.point = 2;
  ASSERT_TRUE(node_purchase(g, n.row, n.col));
  EXPECT_EQ(g.point, 1);
  EXPECT_EQ(g.proopen[n.row][n.col], 2);
  // At least 1 is asked for, because a neighbour that was already bought stays at 2.
  for (const Node nb : progression::neighbours(n.row, n.col))
    EXPECT_GE(g.proopen[nb.row][nb.col], 1);
  // With no slot granted the node's level stays at 0, so it can be bought again and the second
  // purchase takes the last point.
  EXPECT_EQ(g.prolevel[n.row][n.col], 0);
  for (int s = 1; s <= 6; ++s) EXPECT_NE(g.spell[s], 10);
  EXPECT_EQ(rebuilds, 1) << "the buttons are rebuilt all the same";
  ASSERT_TRUE(openable(g, n.row, n.col)) << "still its first level to buy";
  ASSERT_TRUE(node_purchase(g, n.row, n.col));
  EXPECT_EQ(g.point, 0);
}

TEST_F(Purchase, ClassesOutsideOneToFourGetNoSkillFromASkillNode) {
  for (int cls : {0, 5}) {
    SCOPED_TRACE(cls);
    G& g = hero(cls);
    const Node n = node_of_type(g, 8);
    g.proopen[n.row][n.col] = 1;
    g.point = 1;
    // The purchase itself succeeds; it just has no class rule to grant a skill, so the slots stay
    // at 0.
    EXPECT_TRUE(node_purchase(g, n.row, n.col));
    for (int s = 1; s <= 6; ++s) EXPECT_EQ(g.spell[s], 0);
  }
}

TEST_F(Purchase, WithoutARegisteredRebuildASkillNodeStillBuys) {
  // An empty hook must be skipped, since calling a null function pointer would crash the purchase.
  progression::purchase_hooks().rebuild_spell_buttons = nullptr;
  G& g = hero(2);
  const Node n = node_of_type(g, 8);
  g.proopen[n.row][n.col] = 1;
  g.point = 1;
  EXPECT_TRUE(node_purchase(g, n.row, n.col));
  // Slot 1 holds the mage's starting skill, so type 8 puts skill 2 into slot 2.
  EXPECT_EQ(g.spell[2], 2);
}

}  // namespace
