// The tree's neighbours and its openable test, also on values no tree holds.
#include "progression/skill_tree.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "support/harness.hpp"
#include "tree_support.hpp"

namespace {

using progression::neighbours;
using progression::Node;
using progression::openable;

TEST(SkillTree, NeighboursWrapAroundRowsAndColumns) {
  struct Case {
    Node at;
    std::array<Node, 4> want;  // previous row, next row, previous column, next column
  };
  const Case cases[] = {
      {{1, 1}, {{{30, 1}, {2, 1}, {1, 4}, {1, 2}}}},
      {{30, 4}, {{{29, 4}, {1, 4}, {30, 3}, {30, 1}}}},
      {{1, 2}, {{{30, 2}, {2, 2}, {1, 1}, {1, 3}}}},
      {{15, 3}, {{{14, 3}, {16, 3}, {15, 2}, {15, 4}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.at.row << "," << c.at.col);
    EXPECT_EQ(neighbours(c.at.row, c.at.col), c.want);
  }
}

TEST(SkillTree, OpenableByStateLevelAndCap) {
  test::Harness h(4);
  state::obj_global_controll& g = *state::create_record();
  // [5,1] is made a skill node to try each state and level against a cap.
  g.protype[5][1] = 12;
  struct Case {
    double state, level, cap;
    bool openable;
  };
  const Case cases[] = {
      {0, 0, -1, false},  {0, 0, 4, false},   // closed, whatever its cap
      {1, 0, -1, true},   {2, 0, -1, false},  // available; bought without a cap
      {2, -1, -1, false},                     // a one-time skill once granted
      {2, 1, 4, true},    {2, 3, 4, true},   {2, 4, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.state << " " << c.level << "/" << c.cap);
    g.proopen[5][1] = c.state;
    g.prolevel[5][1] = c.level;
    g.prolevelmax[5][1] = c.cap;
    EXPECT_EQ(openable(g, 5, 1), c.openable);
  }
}

TEST(SkillTree, StartNodeOpenableAsOftenAsItsClassMayLevelIt) {
  const int more[] = {0, 0, 3, 2, 2};  // by class
  for (int cls = 1; cls <= 4; ++cls) {
    SCOPED_TRACE(cls);
    test::Harness h(8);
    state::obj_global_controll& g = progression_test::hero(cls);
    int buys = 0;
    while (openable(g, 2, 2) && buys < 10) {
      g.prolevel[2][2] += 1;
      ++buys;
    }
    EXPECT_EQ(buys, more[cls]);
  }
}

TEST(SkillTree, TreeWithoutCapsLetsEachSkillNodeBeBoughtOnceAndNeverTheStartNode) {
  test::Harness h(11);
  state::obj_global_controll& g = *state::create_record();
  EXPECT_FALSE(openable(g, 2, 2));
  for (int type = 8; type <= 16; ++type) {
    Node n = progression_test::node_of_type(g, type);
    g.proopen[n.row][n.col] = 1;
    EXPECT_TRUE(openable(g, n.row, n.col)) << type;
    g.proopen[n.row][n.col] = 2;
    EXPECT_FALSE(openable(g, n.row, n.col)) << type;
  }
}

TEST(SkillTree, ValuesNoTreeHoldsOpenNothing) {
  // What a damaged save might hand back; each makes an otherwise
  // openable node unreadable.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    double (state::obj_global_controll::*array)[31][5];
    double value;
  };
  using G = state::obj_global_controll;
  const Case cases[] = {
      {"type 0", &G::protype, 0},        {"type 17", &G::protype, 17},
      {"type -1", &G::protype, -1},      {"type 8.5", &G::protype, 8.5},
      {"type NaN", &G::protype, nan},    {"state 3", &G::proopen, 3},
      {"state -1", &G::proopen, -1},     {"state 1.5", &G::proopen, 1.5},
      {"level 2.5", &G::prolevel, 2.5},  {"level -7", &G::prolevel, -7},
      {"level NaN", &G::prolevel, nan},  {"cap 1e9", &G::prolevelmax, 1e9},
      {"cap inf", &G::prolevelmax, inf}, {"cap 4.5", &G::prolevelmax, 4.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::Harness h(3);
    state::obj_global_controll& g = *state::create_record();
    // An opened levelled node with levels left, so that only the bad value can shut it.
    g.protype[9][3] = 13;
    g.proopen[9][3] = 2;
    g.prolevel[9][3] = 1;
    g.prolevelmax[9][3] = 4;
    ASSERT_TRUE(openable(g, 9, 3));
    (g.*c.array)[9][3] = c.value;
    EXPECT_FALSE(openable(g, 9, 3));
  }
}

TEST(SkillTree, StatNodeWithAnAmountOutsideOneToThreeIsNoNode) {
  test::Harness h(3);
  state::obj_global_controll& g = *state::create_record();
  progression_test::make_stat(g, 1, 2, 1, 2);
  ASSERT_TRUE(openable(g, 1, 2));
  for (double bad : {0.0, 4.0, 1.5, -1.0}) {
    g.pro[1][2] = bad;
    EXPECT_FALSE(openable(g, 1, 2)) << bad;
    EXPECT_EQ(progression::node_type(g, 1, 2), 0) << bad;
  }
}

}  // namespace
