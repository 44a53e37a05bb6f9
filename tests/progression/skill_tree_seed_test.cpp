// Seeding a skill tree and setting it up for a class.
#include "progression/skill_tree_seed.hpp"

#include <gtest/gtest.h>

#include <cstring>

#include "state/class_defaults.hpp"
#include "state/obj_global_controll.hpp"
#include "support/harness.hpp"

namespace {

using state::obj_global_controll;

// Pins how a fresh record's random skill tree is seeded and what tree_class_setup then writes on
// it. Each test starts a Harness with a fixed seed before create_record, because the record draws
// its tree from that random source. The grid is 30 rows by 4 columns, indexed from 1: ten skill
// types, 7 to 16, take one node each, and the other 110 nodes hold stat types 1 to 6. Class setup
// changes only levels and caps on skill nodes, so tests compare whole trees or read those two
// arrays.
TEST(SkillTreeSeed, EveryTreeHoldsEachSkillTypeOnceAndTheStartNodeAtTwoTwo) {
  // Many seeds: a skill type drawn onto [2,2] would be lost in about one
  // tree out of fourteen.
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE(seed);
    test::Harness h(seed);
    obj_global_controll& g = *state::create_record();
    int count[17] = {};
    for (int r = 1; r <= 30; ++r)
      for (int c = 1; c <= 4; ++c) {
        int type = static_cast<int>(g.protype[r][c]);
        // The two range checks abort the test on failure, so a bad type can't index past count[16]
        // below.
        ASSERT_GE(type, 1);
        ASSERT_LE(type, 16);
        ++count[type];
        EXPECT_GE(g.pro[r][c], 1);
        EXPECT_LE(g.pro[r][c], 3);
        // Amounts are stored as doubles; comparing with the truncated value rejects a fraction
        // such as 1.5, which the range checks let through.
        EXPECT_EQ(g.pro[r][c], static_cast<int>(g.pro[r][c]));
        EXPECT_EQ(g.prolevel[r][c], 0);
        EXPECT_EQ(g.prolevelmax[r][c], -1);
      }
    EXPECT_EQ(g.protype[2][2], 7);
    for (int type = 7; type <= 16; ++type) EXPECT_EQ(count[type], 1) << "type " << type;
    int stat_nodes = 0;
    for (int type = 1; type <= 6; ++type) stat_nodes += count[type];
    EXPECT_EQ(stat_nodes, 110);
  }
}

TEST(SkillTreeSeed, OnlyTheStartNodeIsOpenedAndItsFourNeighboursAvailable) {
  test::Harness h(5);
  obj_global_controll& g = *state::create_record();
  for (int r = 1; r <= 30; ++r)
    for (int c = 1; c <= 4; ++c) {
      // State 2 is opened, 1 available and 0 closed. Diagonals such as [1,1] stay closed.
      bool start = r == 2 && c == 2;
      bool next_to_start =
          (r == 1 && c == 2) || (r == 3 && c == 2) || (r == 2 && c == 1) || (r == 2 && c == 3);
      double want = start ? 2 : next_to_start ? 1 : 0;
      EXPECT_EQ(g.proopen[r][c], want) << r << "," << c;
    }
}

TEST(SkillTreeSeed, StatNodeTypesAndAmountsAllOccur) {
  // A roll that never reached one end of its range would show here.
  test::Harness h(9);
  obj_global_controll& g = *state::create_record();
  bool type_seen[7] = {}, amount_seen[4] = {};
  for (int r = 1; r <= 30; ++r)
    for (int c = 1; c <= 4; ++c) {
      // Skill types 7 and up are skipped, since they would index past the end of type_seen.
      if (g.protype[r][c] <= 6) type_seen[static_cast<int>(g.protype[r][c])] = true;
      amount_seen[static_cast<int>(g.pro[r][c])] = true;
    }
  for (int t = 1; t <= 6; ++t) EXPECT_TRUE(type_seen[t]) << t;
  for (int a = 1; a <= 3; ++a) EXPECT_TRUE(amount_seen[a]) << a;
}

TEST(SkillTreeSeed, NodeNumbers) {
  // Nodes count along a row first: (row - 1) * 4 + column, so [30,4] is 29 * 4 + 4 = 120.
  EXPECT_EQ(progression::node_number(1, 1), 1);
  EXPECT_EQ(progression::node_number(1, 4), 4);
  EXPECT_EQ(progression::node_number(2, 1), 5);
  EXPECT_EQ(progression::node_number(30, 4), 120);
}

// Compares raw bytes of the whole arrays, so the unused row 0 and column 0 must match too.
bool same_tree(const obj_global_controll& a, const obj_global_controll& b) {
  return std::memcmp(a.pro, b.pro, sizeof a.pro) == 0 &&
         std::memcmp(a.protype, b.protype, sizeof a.protype) == 0 &&
         std::memcmp(a.proopen, b.proopen, sizeof a.proopen) == 0 &&
         std::memcmp(a.prolevel, b.prolevel, sizeof a.prolevel) == 0 &&
         std::memcmp(a.prolevelmax, b.prolevelmax, sizeof a.prolevelmax) == 0;
}

TEST(TreeClassSetup, ClassesOutsideOneToFourLeaveTheTreeAsSeeded) {
  test::Harness h(21);
  obj_global_controll& seeded = *state::create_record();
  // Rewinds the random source to the first record's seed, so both records draw the same tree.
  h.seed(21);
  obj_global_controll& g = *state::create_record();
  ASSERT_TRUE(same_tree(seeded, g));
  for (int c : {0, 5, -3, 9}) {
    progression::tree_class_setup(g, c);
    EXPECT_TRUE(same_tree(seeded, g)) << c;
  }
}

TEST(TreeClassSetup, TwiceIsTheSameAsOnce) {
  for (int c = 1; c <= 4; ++c) {
    SCOPED_TRACE(c);
    test::Harness h(30);
    obj_global_controll& once = *state::create_record();
    progression::tree_class_setup(once, c);
    h.seed(30);
    obj_global_controll& twice = *state::create_record();
    progression::tree_class_setup(twice, c);
    progression::tree_class_setup(twice, c);
    EXPECT_TRUE(same_tree(once, twice));
  }
}

TEST(TreeClassSetup, StartNodeRoomToGrowPerClass) {
  // Levels still to buy on the start node: cap above level.
  const int more[5] = {0, 0, 3, 2, 2};
  for (int c = 1; c <= 4; ++c) {
    SCOPED_TRACE(c);
    test::Harness h;
    obj_global_controll& g = *state::create_record();
    progression::tree_class_setup(g, c);
    // A cap of -1 at level 0 gives -1, which the clamp below turns into 0; cap 4 at level 1 gives
    // 3.
    double left = g.prolevelmax[2][2] - g.prolevel[2][2];
    EXPECT_EQ(std::max(0.0, left), more[c]);
  }
}

TEST(TreeClassSetup, StatNodesNeverGetACap) {
  test::Harness h(2);
  obj_global_controll& g = *state::create_record();
  // All four setups run on one record, so a cap that any of them put on a stat node shows unless a
  // later one clears it.
  for (int c = 1; c <= 4; ++c) progression::tree_class_setup(g, c);
  for (int r = 1; r <= 30; ++r)
    for (int col = 1; col <= 4; ++col)
      if (g.protype[r][col] <= 6) {
        EXPECT_EQ(g.prolevelmax[r][col], -1);
      }
}

}  // namespace
