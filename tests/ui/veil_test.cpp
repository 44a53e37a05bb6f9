// The black veil's uses on screen: dimmer, fading dimmer and Game Over.
#include <gtest/gtest.h>

#include "flow/flow_game.hpp"
#include "platform/draw.hpp"
#include "ui/obj_black.hpp"

namespace flowtest {
namespace {

// Runs ui::obj_black in the "map" room and follows its opacity, its alarm and the text it draws.
// What the veil does depends on the fields a test sets between creating it and the first step:
// untouched it stays, with start at 1 it fades out, and from opacity 0.1 it darkens and restarts
// the game. The text counts come from the draw log, so tests clear it before the steps they
// measure.
class VeilTest : public FlowGame {
 protected:
  void SetUp() override {
    FlowGame::SetUp();
    enter("map");
  }
  int game_over_texts() {
    int n = 0;
    for (const plat::DrawCall& c : plat::draw_log())
      if (c.type == plat::DrawKind::text && c.text == "Game Over") ++n;
    return n;
  }
};

TEST_F(VeilTest, DimmerStaysAtItsOpacityAndNeverRestarts) {
  auto* v = plat::instance_create<ui::obj_black>(0, 0);
  EXPECT_DOUBLE_EQ(v->image_alpha, 0.7);
  h.step(300);
  ASSERT_EQ(h.count<ui::obj_black>(), 1);
  EXPECT_DOUBLE_EQ(v->image_alpha, 0.7);
  EXPECT_EQ(v->alarm[0], -1);
  EXPECT_EQ(plat::room_name(), "map");
}

TEST_F(VeilTest, FadingDimmerVanishesSixtyStepsFromPointSix) {
  auto* v = plat::instance_create<ui::obj_black>(0, 0);
  v->start = 1;
  v->image_alpha = 0.6;
  // Fading takes 0.01 a step, so 0.6 lasts 60 steps and the veil still exists after 59.
  h.step(59);
  EXPECT_EQ(h.count<ui::obj_black>(), 1);
  h.step();
  EXPECT_EQ(h.count<ui::obj_black>(), 0);
}

TEST_F(VeilTest, GameOverDarkensShowsItsTextAndRestartsTheGame) {
  const plat::InstanceId old_record = record().id;
  auto* v = plat::instance_create<ui::obj_black>(0, 0);
  v->image_alpha = 0.1;
  plat::draw_log_clear();
  h.step();
  EXPECT_NEAR(v->image_alpha, 0.11, 1e-9);
  EXPECT_EQ(v->alarm[0], 120);
  // Four red copies and the white one, from the first step.
  EXPECT_EQ(game_over_texts(), 5);
  // Step 60 in all: 0.1 plus 60 times 0.01 gives 0.7.
  h.step(59);
  EXPECT_NEAR(v->image_alpha, 0.7, 1e-9);
  // This makes 119 steps. The alarm of 120 was set in step 1, so step 120 still belongs to the map
  // and step 121 restarts.
  h.step(59);
  EXPECT_EQ(plat::room_name(), "map");
  plat::draw_log_clear();
  h.step(1);
  EXPECT_EQ(game_over_texts(), 5);
  plat::draw_log_clear();
  h.step(1);
  EXPECT_EQ(game_over_texts(), 5) << "the last frame before the restart shows it too";
  // The whole game starts over at the boot room with a fresh record.
  EXPECT_EQ(plat::room_name(), "boot");
  ASSERT_EQ(h.count<state::obj_global_controll>(), 1);
  EXPECT_NE(record().id, old_record);
  EXPECT_EQ(record().char_, 0);
}

TEST_F(VeilTest, DimmerDrawsNoGameOverText) {
  plat::instance_create<ui::obj_black>(0, 0);
  plat::draw_log_clear();
  h.step(5);
  EXPECT_EQ(game_over_texts(), 0);
}

}  // namespace
}  // namespace flowtest
