// The rosters: kind ranges by dungeon level, the attributes a kind rolls
// scaled by the hero's level, the rows the rosters lack, and what a new
// enemy and boss take from them.
#include <gtest/gtest.h>

#include "combat/enemy_roster.hpp"
#include "combat/obj_boss.hpp"
#include "fight_fixture.hpp"
#include "platform/draw.hpp"
#include "platform/random.hpp"
#include "state/obj_global_controll.hpp"

using namespace combat;
using combat_test::FightTest;

namespace {

// One end of every range a row can roll. The lowest and the highest roll each fill one of these,
// in the same field order as the expected values in the tables.
struct Bounds {
  double hp, at, df, ag, re, ex;
};

// Rolls the row with every roll forced to its lowest, then to its highest.
void extremes(const RosterRow& row, double level, Bounds& low, Bounds& high) {
  // The rolls lie far outside any range, so each is cut to the end of its own range. Five are
  // enough for six fields because ex is fixed by the row and the level.
  plat::random_script({-1e9, -1e9, -1e9, -1e9, -1e9});
  Attributes a = roll_attributes(row, level);
  low = {a.hp, a.at, a.df, a.ag, a.re, a.ex};
  plat::random_script({1e9, 1e9, 1e9, 1e9, 1e9});
  a = roll_attributes(row, level);
  high = {a.hp, a.at, a.df, a.ag, a.re, a.ex};
  // Anything left in the script would leak into the next test's rolls.
  plat::random_script_clear();
}

// The row rolls these lowest and highest health, attack, durability,
// agility (and resistance when asked) and this experience at `level`.
void expect_extremes(const RosterRow& row, double level, const Bounds& want_low,
                     const Bounds& want_high, bool resistance) {
  Bounds low, high;
  extremes(row, level, low, high);
  EXPECT_EQ(low.hp, want_low.hp);
  EXPECT_EQ(high.hp, want_high.hp);
  EXPECT_EQ(low.at, want_low.at);
  EXPECT_EQ(high.at, want_high.at);
  EXPECT_EQ(low.df, want_low.df);
  EXPECT_EQ(high.df, want_high.df);
  EXPECT_EQ(low.ag, want_low.ag);
  EXPECT_EQ(high.ag, want_high.ag);
  if (resistance) {
    EXPECT_EQ(low.re, want_low.re);
    EXPECT_EQ(high.re, want_high.re);
  }
  EXPECT_EQ(low.ex, want_low.ex);
}

}  // namespace

TEST(Roster, KindRangeByDungeonLevel) {
  struct Case {
    int d;
    long long lo, hi;
  };
  // In the rows listed, the lower end is d - 1 up to level 15, d + 7 from 16 to 30 and d + 15 at
  // 31, so level 15 starts at 14 but level 16 at 23. Levels 15, 16, 30 and 31 are there to catch a
  // step made one level too early or too late. The ranges run past 24, the roster's last kind.
  const Case cases[] = {{1, 0, 2},   {2, 1, 4},    {3, 2, 5},    {4, 3, 7},    {5, 4, 8},
                        {10, 9, 15}, {15, 14, 22}, {16, 23, 30}, {30, 37, 50}, {31, 46, 59}};
  for (const Case& c : cases) {
    long long lo, hi;
    enemy_kind_range(c.d, lo, hi);
    EXPECT_EQ(lo, c.lo) << c.d;
    EXPECT_EQ(hi, c.hi) << c.d;
  }
}

TEST(Roster, AttributesScaleWithTheHeroLevel) {
  struct Case {
    int kind;
    double level;
    Bounds low, high;
  };
  // The worked example (kind 5 at L 4), the unscaled rows at L 0, the steep
  // durability of kinds 2 and 3, and a high level.
  const Case cases[] = {
      {5, 4, {28, 5, 6, 3, 10, 90}, {42, 7, 8, 4, 15, 90}},
      {0, 0, {14, 2, 2, 1, 10, 10}, {14, 2, 2, 3, 10, 10}},
      {2, 4, {14 + 7, 4, 5, 2, 10, 45}, {3 * 7 + 14, 5, 8, 5, 15, 45}},
      {3, 10, {42, 6, 7, 5, 10, 90}, {56, 9, 12, 7, 15, 90}},
      {24, 20, {175, 15, 15, 23, 30, 2310}, {217, 22, 22, 35, 40, 2310}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " L " << c.level);
    const auto row = roster_row(enemy_roster, c.kind);
    ASSERT_TRUE(row);
    expect_extremes(*row, c.level, c.low, c.high, true);
  }
}

TEST(Roster, EveryKindHasItsRowAndNoneBeyond) {
  for (int k = 0; k <= 24; ++k) EXPECT_TRUE(roster_row(enemy_roster, k)) << k;
  // 25 and -1 are the nearest numbers outside the table on either side; both must give an empty
  // result instead of a neighbouring row.
  EXPECT_FALSE(roster_row(enemy_roster, 25));
  EXPECT_FALSE(roster_row(enemy_roster, -1));
  for (int k = 0; k <= 2; ++k) EXPECT_TRUE(roster_row(boss_roster, k)) << k;
  EXPECT_FALSE(roster_row(boss_roster, 3));
}

TEST(Roster, BossStartingValuesByKind) {
  struct Case {
    int kind;
    double level;
    Bounds low, high;
    double special, specialver, special2;
  };
  const Case cases[] = {
      {0, 0, {175, 16, 16, 2, 50, 300}, {189, 18, 18, 3, 60, 300}, 15, 8, boss_quake},
      {1, 0, {196, 18, 12, 8, 60, 400}, {224, 20, 14, 10, 70, 400}, 2, 8, boss_poison_blast},
      // Kind 2: durability's lower bound + R(0.2 L), agility's upper + R(0.4 L).
      {2, 10, {259, 29, 24, 13, 70, 3600}, {287, 33, 29, 16, 80, 3600}, 2, 8, boss_pulses},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const auto row = roster_row(boss_roster, c.kind);
    ASSERT_TRUE(row);
    expect_extremes(*row, c.level, c.low, c.high, false);
    EXPECT_EQ(row->special, c.special);
    EXPECT_EQ(row->specialver, c.specialver);
    EXPECT_EQ(row->special2, c.special2);
  }
}

// Adds nothing to FightTest. It gives these tests their own suite name, with a hero and a record
// in place, because creating an enemy reads the dungeon level from the record.
class NewEnemy : public FightTest {};

TEST_F(NewEnemy, LevelFiveOnlyGivesKindsZeroToEight) {
  rec()->dunge = 5;
  // The kind is rolled freely, so the range is tried 60 times. Level 5 gives kinds 4 to 8, the
  // same pair as in the range table above.
  for (int n = 0; n < 60; ++n) {
    auto* e = plat::instance_create<obj_enemy1>(dungeon::tile_cx(4), dungeon::tile_cy(4));
    EXPECT_GE(e->image_index, 4);
    EXPECT_LE(e->image_index, 8);
    EXPECT_GT(e->hp, 0);
    plat::instance_destroy(e);
  }
}

TEST_F(NewEnemy, AKindPastTheRosterHasNothingDiesAtOnceAndDrawsNoFrame) {
  // The real sheets, whatever an earlier test left loaded: "no frame" means
  // none of the enemy sheet's 25.
  test::CatalogueScope catalogue;
  ASSERT_TRUE(catalogue.loaded());
  rec()->dunge = 16;  // kinds 23..30
  force({26});
  auto* e = plat::instance_create<obj_enemy1>(dungeon::tile_cx(4), dungeon::tile_cy(4));
  EXPECT_EQ(e->image_index, 26);
  for (double v : {e->hp, e->at, e->df, e->ag, e->re, e->ex, e->type, e->special}) EXPECT_EQ(v, 0);
  const double ex = rec()->ex;
  plat::draw_log_clear();
  h.step();
  EXPECT_EQ(e->dead, 1) << "it dies in its first step";
  for (const plat::DrawCall& c : plat::draw_log()) {
    EXPECT_FALSE(c.type == plat::DrawKind::sprite && c.x == e->x && c.y == e->y &&
                 c.sheet == e->sprite_index);
  }
  h.step(50);
  EXPECT_EQ(h.count<obj_enemy1>(true), 0);
  EXPECT_EQ(rec()->ex, ex) << "no experience";
}

TEST_F(NewEnemy, BossKindFollowsTheLevelAndPastItsRosterHasNothing) {
  struct Case {
    double dunge;
    double kind;
    bool row;
  };
  // The kind is the level divided by 5, less one: level 15 gives 2, the last row, and level 20
  // gives 3, which has none. Such a boss keeps its kind number and its boss mark but has no hp.
  const Case cases[] = {{5, 0, true}, {10, 1, true}, {15, 2, true}, {20, 3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dunge);
    rec()->dunge = c.dunge;
    auto* b = plat::instance_create<obj_boss>(dungeon::tile_cx(4), dungeon::tile_cy(4));
    EXPECT_EQ(b->image_index, c.kind);
    EXPECT_EQ(b->boss, 1);
    EXPECT_EQ(b->key, 0);
    EXPECT_EQ(b->type, 0);
    EXPECT_EQ(b->hp > 0, c.row);
    EXPECT_EQ(b->specialver2, c.row ? 5 : 0);
    // The reset stands at the end because the first pass already has the world that the fixture
    // set up. Later passes must not meet the previous boss.
    plat::runtime_reset();
    SetUp();
  }
}
