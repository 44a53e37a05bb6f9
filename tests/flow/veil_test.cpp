// The black veil's four uses: dimmer, fading dimmer, Game Over and the
// darkness strike.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "flow/obj_black.hpp"
#include "flow_game.hpp"
#include "platform/draw.hpp"

namespace flowtest {
namespace {

class VeilTest : public FlowGame {
 protected:
  void SetUp() override {
    FlowGame::SetUp();
    // The map brings no veil of its own, so each test counts only those it makes.
    enter("map");
  }
  // The hooks are shared by all tests, and a test's lambdas refer to its local variables, so they
  // must be dropped before those are used again.
  void TearDown() override { flow::strike_hooks() = {}; }
  // Counts the draws since the log was last cleared, so callers clear it just before the steps
  // they mean.
  int game_over_texts() {
    int n = 0;
    for (const plat::DrawCall& c : plat::draw_log())
      if (c.type == plat::DrawKind::text && c.text == "Game Over") ++n;
    return n;
  }
};

TEST_F(VeilTest, DimmerStaysAtItsOpacityAndNeverRestarts) {
  auto* v = plat::instance_create<flow::obj_black>(0, 0);
  EXPECT_DOUBLE_EQ(v->image_alpha, 0.7);
  h.step(300);
  ASSERT_EQ(h.count<flow::obj_black>(), 1);
  EXPECT_DOUBLE_EQ(v->image_alpha, 0.7);
  // An alarm of -1 is not running, so nothing is pending that could restart the game later.
  EXPECT_EQ(v->alarm[0], -1);
  EXPECT_EQ(plat::room_name(), "map");
}

TEST_F(VeilTest, FadingDimmerVanishesSixtyStepsFromPointSix) {
  auto* v = plat::instance_create<flow::obj_black>(0, 0);
  v->start = 1;
  // At 0.01 a step, 0.6 lasts 60 steps, so the veil must still be there after 59.
  v->image_alpha = 0.6;
  h.step(59);
  EXPECT_EQ(h.count<flow::obj_black>(), 1);
  h.step();
  EXPECT_EQ(h.count<flow::obj_black>(), 0);
}

TEST_F(VeilTest, GameOverDarkensShowsItsTextAndRestartsTheGame) {
  const plat::InstanceId old_record = record().id;
  auto* v = plat::instance_create<flow::obj_black>(0, 0);
  // The opacity of 0.1 is what turns this veil into Game Over; it is set before the first step,
  // which then arms the alarm.
  v->image_alpha = 0.1;
  plat::draw_log_clear();
  h.step();
  EXPECT_NEAR(v->image_alpha, 0.11, 1e-9);
  EXPECT_EQ(v->alarm[0], 120);
  // Four red copies and the white one, from the first step.
  EXPECT_EQ(game_over_texts(), 5);
  // After 60 steps of 0.01 the opacity has gone from 0.1 to 0.7.
  h.step(59);
  EXPECT_NEAR(v->image_alpha, 0.7, 1e-9);
  h.step(59);
  EXPECT_EQ(plat::room_name(), "map");
  plat::draw_log_clear();
  h.step(1);
  EXPECT_EQ(game_over_texts(), 5);
  // The alarm was set to 120 in step 1, so it runs out in step 121; the step before still draws
  // the text.
  h.step(1);
  // The whole game starts over at the boot room with a fresh record.
  EXPECT_EQ(plat::room_name(), "boot");
  ASSERT_EQ(h.count<state::obj_global_controll>(), 1);
  EXPECT_NE(record().id, old_record);
  EXPECT_EQ(record().char_, 0);
}

TEST_F(VeilTest, DimmerDrawsNoGameOverText) {
  plat::instance_create<flow::obj_black>(0, 0);
  plat::draw_log_clear();
  h.step(5);
  EXPECT_EQ(game_over_texts(), 0);
}

TEST_F(VeilTest, DarknessStrikeDarkensStrikesAndClears) {
  // Real damage is not negative, so -1 means that the hook has not been called.
  double damage_dealt = -1;
  int hand_offs = 0;
  flow::strike_hooks().damage_enemies = [&](double uron) { damage_dealt = uron; };
  flow::strike_hooks().hand_off = [&] { ++hand_offs; };
  auto* v = plat::instance_create<flow::obj_black>(0, 0);
  v->spell = 1;
  v->depth = -9000;
  v->image_alpha = 0;
  const plat::InstanceId id = v->id;
  // Read before the strike begins, because the veil is gone by the time the damage is compared.
  const double uron = v->uron;
  struct Phase {
    int step;
    double spell, alpha;
  };
  // The veil darkens by 0.05 a step for 20 steps, stays black for 15 steps as spell 3 and 5 as
  // spell 4, then clears in 20 as spell 2.
  const Phase phases[] = {{1, 1, 0.05}, {20, 1, 1}, {21, 3, 1},    {35, 3, 1},
                          {36, 4, 1},   {40, 4, 1}, {41, 2, 0.95}, {60, 2, 0}};
  for (int s = 1; s <= 60; ++s) {
    h.step();
    v = plat::find<flow::obj_black>(id);
    ASSERT_NE(v, nullptr) << s;
    for (const Phase& p : phases)
      if (p.step == s) {
        EXPECT_EQ(v->spell, p.spell) << s;
        EXPECT_NEAR(v->image_alpha, p.alpha, 1e-9) << s;
      }
  }
  // Even fully clear at step 60 it has not struck; the damage, the hand-off and the removal all
  // come in step 61.
  EXPECT_EQ(damage_dealt, -1);
  h.step();
  EXPECT_EQ(plat::find<flow::obj_black>(id), nullptr);
  EXPECT_EQ(damage_dealt, uron);
  EXPECT_EQ(hand_offs, 1);
  EXPECT_EQ(plat::room_name(), "map");
}

struct StrikeCase {
  double level;  // spelllevel of Blow of the shadows
  double ag, agp;
  double a;  // the base damage
};

class StrikeDamageTest : public VeilTest, public ::testing::WithParamInterface<StrikeCase> {};

TEST_P(StrikeDamageTest, DamageSpreadsTenPercentAroundTheBase) {
  const StrikeCase& c = GetParam();
  state::obj_global_controll& g = record();
  g.spell[1] = 1;
  g.spell[3] = flow::shadow_blow_skill;
  g.spelllevel[3] = c.level;
  g.ag = c.ag;
  g.agp = c.agp;
  for (int seed = 1; seed <= 40; ++seed) {
    // The damage has a random spread, so forty fixed seeds sample it and a failure can be
    // repeated.
    h.seed(seed);
    auto* v = plat::instance_create<flow::obj_black>(0, 0);
    EXPECT_EQ(v->level, c.level);
    // The limits are rounded outwards: a base of 16 with a spread of 1.6 allows 14 to 18.
    EXPECT_GE(v->uron, std::floor(c.a - c.a / 10)) << seed;
    EXPECT_LE(v->uron, std::ceil(c.a + c.a / 10)) << seed;
    EXPECT_TRUE(std::isfinite(v->uron));
    plat::instance_destroy(v);
  }
}

// The base is (ag + agp) * 10 = 80, divided by 6 minus the level but by no less than 1. Level 4
// gives 40, level 0 gives 13.3, and levels 6 and 9 both give 80.
INSTANTIATE_TEST_SUITE_P(Levels, StrikeDamageTest,
                         ::testing::Values(StrikeCase{1, 5, 3, 16},  // (8 x 10) / 5
                                           StrikeCase{4, 5, 3, 40},  // (8 x 10) / 2, its cap
                                           StrikeCase{0, 5, 3, 80.0 / 6},
                                           // Levels from a bad save never divide by zero.
                                           StrikeCase{6, 5, 3, 80}, StrikeCase{9, 5, 3, 80}));

TEST_F(VeilTest, StrikeWithoutTheSkillHasLevelZero) {
  record().ag = 8;
  auto* v = plat::instance_create<flow::obj_black>(0, 0);
  EXPECT_EQ(v->level, 0);
  // Level zero divides 80 by 6, which is 13.3; ten percent either way, rounded outwards, gives 12
  // to 15.
  EXPECT_GE(v->uron, 12);
  EXPECT_LE(v->uron, 15);
}

}  // namespace
}  // namespace flowtest
