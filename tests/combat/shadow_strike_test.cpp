// The thief's darkness strike on the veil: it darkens, slashes every enemy
// in play, clears, hurts them all and hands a living fought enemy its turn.
#include "combat/shadow_strike.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "combat/obj_enemy.hpp"
#include "dungeon/player.hpp"
#include "flow/flow_game.hpp"
#include "platform/particles.hpp"
#include "state/code_tables.hpp"
#include "ui/obj_black.hpp"
#include "ui/obj_text_up.hpp"

namespace flowtest {
namespace {

// Every test starts in the room "map" with a running game. A veil created there takes its level
// and damage from the record at its creation, so a test must set ag, agp and the spell slots
// first.
class StrikeTest : public FlowGame {
 protected:
  void SetUp() override {
    FlowGame::SetUp();
    enter("map");
  }
};

TEST_F(StrikeTest, DarknessStrikeDarkensSlashesAndClears) {
  auto* enemy = plat::instance_create<combat::obj_enemy>(300, 300);
  enemy->hp = 1000;
  // One switched off out of view: neither slashed nor hurt.
  auto* away = plat::instance_create<combat::obj_enemy>(900, 300);
  // The same hp as the other enemy, so that a strike which ignored the switched-off state would
  // show up as a difference at the end.
  away->hp = 1000;
  plat::instance_deactivate(away);
  auto* v = plat::instance_create<ui::obj_black>(0, 0);
  // Phase 1 at depth -9000 is how the thief's cast creates the veil; the test starts it by hand
  // with no cast and no hero.
  v->spell = 1;
  v->depth = -9000;
  v->image_alpha = 0;
  const plat::InstanceId id = v->id;
  struct Phase {
    int step;
    double spell, alpha;
  };
  // Each row is the veil's state after that step. Darkening adds 0.05 a step, so 20 steps reach 1;
  // phase 3 slashes during steps 21 to 35; phase 4 holds the dark to step 40; phase 2 takes 0.05
  // off a step until 0 at step 60.
  const Phase phases[] = {{1, 1, 0.05}, {20, 1, 1}, {21, 3, 1},    {35, 3, 1},
                          {36, 4, 1},   {40, 4, 1}, {41, 2, 0.95}, {60, 2, 0}};
  plat::particle_log_enable(true);
  plat::particle_log_clear();
  int slash_steps = 0;
  for (int s = 1; s <= 60; ++s) {
    // Only entries past this mark belong to the current step, since the log keeps growing through
    // the loop.
    const size_t before = plat::particle_log().size();
    h.step();
    v = plat::find<ui::obj_black>(id);
    ASSERT_NE(v, nullptr) << s;
    for (size_t i = before; i < plat::particle_log().size(); ++i)
      if (plat::particle_log()[i].type == static_cast<int>(record().smash1)) {
        ++slash_steps;
        // The slash appears 30 right of and 20 above the enemy at (300, 300). One on the
        // switched-off enemy would be at another x and would also double the count.
        EXPECT_EQ(plat::particle_log()[i].x, 330);
        EXPECT_EQ(plat::particle_log()[i].y, 280);
        EXPECT_EQ(plat::particle_log()[i].count, 10);
        EXPECT_TRUE(s >= 21 && s <= 35) << s;
      }
    for (const Phase& p : phases)
      if (p.step == s) {
        EXPECT_EQ(v->spell, p.spell) << s;
        EXPECT_NEAR(v->image_alpha, p.alpha, 1e-9) << s;
      }
  }
  plat::particle_log_enable(false);
  EXPECT_EQ(slash_steps, 15);
  // Slashes do no harm by themselves. The damage falls in step 61, in which the veil also removes
  // itself, so its uron has to be copied before that step.
  EXPECT_EQ(enemy->hp, 1000);
  const double uron = v->uron;
  h.step();
  EXPECT_EQ(plat::find<ui::obj_black>(id), nullptr);
  EXPECT_EQ(enemy->hp, 1000 - uron);
  EXPECT_EQ(away->hp, 1000);
  EXPECT_EQ(plat::room_name(), "map");
}

// Who fights whom when the strike lands: the hand-off follows only for a
// fight whose enemy lives on.
struct HandOffCase {
  const char* what;
  double boy;
  int engaged;  // 0 the strong enemy, 1 the weak one, -1 none
  bool hand_off;
};

// Joins the room set up by StrikeTest with one hand-off case per run.
class StrikeHandOffTest : public StrikeTest, public ::testing::WithParamInterface<HandOffCase> {};

TEST_P(StrikeHandOffTest, EngagedEnemyTakesTheTurnIfItLives) {
  const HandOffCase& c = GetParam();
  record().ag = 8;
  record().spell[1] = state::skill_shadow_blow;
  record().spelllevel[1] = 1;  // A = 16: the damage is 15..17
  combat::obj_enemy* foes[2] = {plat::instance_create<combat::obj_enemy>(300, 300),
                                plat::instance_create<combat::obj_enemy>(100, 500)};
  // With at least 15 damage, 10 hp is surely fatal and 100 surely is not, whatever the roll.
  foes[0]->hp = 100;
  foes[1]->hp = 10;
  auto* hero = plat::instance_create<dungeon::player>(200, 400);
  hero->boy = c.boy;
  hero->stop = c.boy;  // a fight under way: contact was made
  record().hp = record().maxhp = 100;
  // The hero holds the fought enemy's id as a number, and 0 stands for nobody.
  hero->obj = c.engaged < 0 ? 0 : static_cast<double>(foes[c.engaged]->id);
  auto* v = plat::instance_create<ui::obj_black>(0, 0);
  // Phase 2 with alpha already 0 is the end of the clearing, so the strike lands in the very next
  // step without the 60 before it.
  v->spell = 2;
  v->image_alpha = 0;
  const double uron = v->uron;
  ASSERT_GE(uron, 15);
  ASSERT_LE(uron, 17);
  h.step();
  EXPECT_EQ(h.count<ui::obj_black>(), 0) << c.what;
  EXPECT_EQ(foes[0]->hp, 100 - uron);
  EXPECT_EQ(foes[1]->hp, 10 - uron);
  EXPECT_EQ(h.count<ui::obj_text_up>(), 2);
  for (plat::Instance* t : h.all(ui::obj_text_up::kind_id()))
    EXPECT_EQ(static_cast<ui::obj_text_up*>(t)->text, "-" + std::to_string(int(uron)));
  // hod 2 is the enemy's turn. It is handed over only if the hero is fighting, has an enemy and
  // that enemy survives; otherwise hod stays 0.
  EXPECT_EQ(hero->hod, c.hand_off ? 2 : 0) << c.what;
  for (int f = 0; f < 2; ++f) {
    const bool handed = c.hand_off && f == c.engaged;
    // Only the fought enemy gets its two alarms, 30 and 10. The bystander's stay at -1, not
    // running, even though it was hurt as well.
    EXPECT_EQ(foes[f]->alarm[0], handed ? 30 : -1) << c.what;
    EXPECT_EQ(foes[f]->alarm[1], handed ? 10 : -1) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(Fights, StrikeHandOffTest,
                         ::testing::Values(HandOffCase{"fight, enemy lives", 1, 0, true},
                                           HandOffCase{"fight, enemy killed", 1, 1, false},
                                           HandOffCase{"no fight", 0, 0, false},
                                           HandOffCase{"fight without an enemy", 1, -1, false}));

struct StrikeCase {
  double level;  // spelllevel of Blow of the shadows
  double ag, agp;
  double a;  // the base damage
};

class StrikeDamageTest : public StrikeTest, public ::testing::WithParamInterface<StrikeCase> {};

TEST_P(StrikeDamageTest, DamageSpreadsTenPercentAroundTheBase) {
  const StrikeCase& c = GetParam();
  state::obj_global_controll& g = record();
  // Another skill sits in the first slot and the strike in the third, so the level must be found
  // through the matching slot, not read from a fixed one.
  g.spell[1] = 1;
  g.spell[3] = state::skill_shadow_blow;
  g.spelllevel[3] = c.level;
  g.ag = c.ag;
  g.agp = c.agp;
  // The damage is rolled at creation, so each seed needs a new veil. For a base of 16 the limits
  // are floor(14.4) = 14 and ceil(17.6) = 18.
  for (int seed = 1; seed <= 40; ++seed) {
    h.seed(seed);
    auto* v = plat::instance_create<ui::obj_black>(0, 0);
    EXPECT_EQ(v->level, c.level);
    EXPECT_GE(v->uron, std::floor(c.a - c.a / 10)) << seed;
    EXPECT_LE(v->uron, std::ceil(c.a + c.a / 10)) << seed;
    EXPECT_TRUE(std::isfinite(v->uron));
    plat::instance_destroy(v);
  }
}

// The base is (ag + agp) x 10 / (6 - level), and the divisor never falls below 1: level 0 gives 80
// / 6, while levels 6 and 9 both give 80 / 1.
INSTANTIATE_TEST_SUITE_P(Levels, StrikeDamageTest,
                         ::testing::Values(StrikeCase{1, 5, 3, 16},  // (8 x 10) / 5
                                           StrikeCase{4, 5, 3, 40},  // (8 x 10) / 2, its cap
                                           StrikeCase{0, 5, 3, 80.0 / 6},
                                           // Levels from a bad save never divide by zero.
                                           StrikeCase{6, 5, 3, 80}, StrikeCase{9, 5, 3, 80},
                                           // Nor does a huge agility overflow the roll.
                                           StrikeCase{1, 1e300, 0, 2e300}));

TEST_F(StrikeTest, StrikeWithoutTheSkillHasLevelZero) {
  record().ag = 8;
  auto* v = plat::instance_create<ui::obj_black>(0, 0);
  // Without the skill the veil still strikes, at level 0: 80 / 6 is about 13.3, and a tenth either
  // way gives 12 to 14.7, rounded up to 15.
  EXPECT_EQ(v->level, 0);
  EXPECT_GE(v->uron, 12);
  EXPECT_LE(v->uron, 15);
}

}  // namespace
}  // namespace flowtest
