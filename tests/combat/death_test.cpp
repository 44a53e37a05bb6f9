// The hero's death: the second chance rolled once a death, the save slot
// deleted only in the step that makes the Game Over veil, the veil waiting
// for other veils, harm from the level leading there too, and the restart
// of the whole game with a fresh record.
#include <gtest/gtest.h>

#include "dungeon/hero_hurt.hpp"
#include "fight_fixture.hpp"
#include "flow/flow_game.hpp"
#include "state/obj_global_controll.hpp"
#include "state/save_slot.hpp"
#include "ui/obj_black.hpp"

using namespace combat;
using combat_test::FightTest;

class Death : public FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    ASSERT_TRUE(state::save_slot_write(*rec()));
  }
  bool slot() const { return state::save_slot_exists(rec()->char_); }
  ui::obj_black* veil() const { return h.first<ui::obj_black>(); }
};

TEST_F(Death, TheSlotGoesInTheStepThatMakesTheVeil) {
  rec()->hp = 0;
  h.step();
  ASSERT_NE(veil(), nullptr);
  EXPECT_NEAR(veil()->image_alpha, 0.1, 1e-9);
  EXPECT_FALSE(slot());
  EXPECT_EQ(hero()->boy, 0);
  EXPECT_EQ(hero()->obj, static_cast<double>(veil()->id));
  h.step(5);
  EXPECT_EQ(h.count<ui::obj_black>(), 1) << "made once";
}

TEST_F(Death, AnotherVeilMakesItWaitAndKeepsTheSlot) {
  auto* dimmer = plat::instance_create<ui::obj_black>(0, 0);
  rec()->hp = -5;
  h.step(10);
  EXPECT_TRUE(slot());
  EXPECT_EQ(h.count<ui::obj_black>(), 1);
  plat::instance_destroy(dimmer);
  h.step();
  EXPECT_FALSE(slot());
  ASSERT_NE(veil(), nullptr);
  EXPECT_NEAR(veil()->image_alpha, 0.1, 1e-9);
}

TEST_F(Death, SecondChanceIsRolledOnceADeath) {
  rec()->maxhp = 81;
  rec()->spec[1] = 22;
  rec()->spec[4] = 22;
  rec()->hp = 0;
  force({1});
  h.step();
  EXPECT_EQ(rec()->hp, 41) << "R(40.5)";
  EXPECT_TRUE(slot());
  EXPECT_EQ(veil(), nullptr);
  h.step();
  // The next death: both slots fail, and later steps roll nothing more.
  rec()->hp = 0;
  force({0, 0});
  h.step();
  EXPECT_EQ(plat::random_script_left(), 0u);
  force({1, 1});
  h.step(3);
  EXPECT_EQ(plat::random_script_left(), 2u) << "no roll after the first";
  EXPECT_EQ(rec()->hp, 0);
  EXPECT_FALSE(slot());
}

TEST_F(Death, HarmFromTheLevelLeadsToTheSameDeath) {
  dungeon::hero_hurt(rec()->hp + 7);
  EXPECT_EQ(rec()->hp, -7) << "not stopped at 0";
  h.step();
  EXPECT_NE(veil(), nullptr);
  EXPECT_FALSE(slot());
}

namespace {
class DeathInTheGame : public flowtest::FlowGame {};
}  // namespace

TEST_F(DeathInTheGame, GameOverRestartsTheWholeGame) {
  boot();
  record().char_ = 2;
  enter("mazeroom");
  const plat::InstanceId old_record = record().id;
  ASSERT_TRUE(state::save_slot_exists(2)) << "written at the level's start";
  record().hp = 0;
  // The arrival's dimmer holds the veil back, and the slot with it.
  const int waited = step_until([&] { return !state::save_slot_exists(2); }, 600);
  ASSERT_GT(waited, 1);
  EXPECT_EQ(plat::room_name(), "mazeroom");
  h.step(120);  // 120 steps from the veil's first step
  EXPECT_EQ(plat::room_name(), "mazeroom");
  h.step();
  EXPECT_EQ(plat::room_name(), "boot");
  ASSERT_EQ(h.count<state::obj_global_controll>(), 1);
  EXPECT_NE(record().id, old_record) << "a fresh record";
  EXPECT_EQ(record().char_, 0);
}
