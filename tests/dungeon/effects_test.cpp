// Floating text and the screen shake.
#include "combat/obj_tryaska.hpp"
#include "dungeon_fixture.hpp"
#include "ui/obj_text_up.hpp"

using namespace dungeon;
using dungeon_test::DungeonTest;

namespace {
class test_spot : public plat::Kind<test_spot> {
 public:
  static constexpr const char* kind_name = "test_spot";
};
}  // namespace

class Effects : public DungeonTest {};

// The text starts 40 px above the spot (500 - 40 = 460), rises 4 px a step and loses 0.02 of its
// alpha: after 10 steps it is at 460 - 40 = 420 with 1 - 0.2 = 0.8. The depth lags one rise
// behind, -2 x 424 = -848.
TEST_F(Effects, FloatingTextStartsAboveItsSpotRisesAndEndsAfterFiftySteps) {
  auto* spot = plat::instance_create<test_spot>(300, 500);
  auto* t = ui::text_up(*spot, "MISS", ui::text_maroon, ui::text_white);
  const plat::InstanceId id = t->id;
  EXPECT_EQ(t->y, 460);
  EXPECT_EQ(t->color1, ui::text_maroon);
  EXPECT_EQ(t->color2, ui::text_white);
  h.step(10);
  t = plat::find<ui::obj_text_up>(id);
  ASSERT_NE(t, nullptr);
  EXPECT_NEAR(t->alpha, 0.8, 1e-9);
  EXPECT_EQ(t->y, 420);
  EXPECT_EQ(t->depth, -848) << "-2y, set in the step before that step's rise";
  h.step(39);
  EXPECT_NE(plat::find<ui::obj_text_up>(id), nullptr);
  plat::instance_destroy(spot);  // its spot going away does not end it
  h.step();
  EXPECT_EQ(plat::find<ui::obj_text_up>(id), nullptr) << "gone at the 50th step";
}

// A jolt comes every 4 steps, first 15 down and then 14 up, so fifteen of them take 1 + 14 x 4 =
// 57 steps. The second shake starts 15 steps after the first and outlives it by as much, and
// `vspeed` must stay 6 meanwhile.
TEST_F(Effects, ShakeJoltsFifteenTimesAndTheLastToEndLiftsTheCap) {
  plat::View& v = plat::view(0);
  // No followed instance may move the view while its height is checked.
  v.follow = plat::noone;
  v.y = 300;
  auto* first = plat::instance_create<combat::obj_tryaska>(0, 0);
  const plat::InstanceId a = first->id;
  EXPECT_EQ(v.vspeed, 6);
  h.step();
  EXPECT_EQ(v.y, 315) << "15 is odd: down";
  h.step(4);
  EXPECT_EQ(v.y, 301) << "then 14 up";
  h.step(10);
  auto* second = plat::instance_create<combat::obj_tryaska>(0, 0);
  const plat::InstanceId b = second->id;
  h.step(42);
  EXPECT_EQ(plat::instance_get(a), nullptr) << "15 jolts over 57 steps";
  EXPECT_NE(plat::instance_get(b), nullptr);
  EXPECT_EQ(v.vspeed, 6) << "another shake still runs";
  h.step(20);
  EXPECT_EQ(plat::instance_get(b), nullptr);
  EXPECT_EQ(v.vspeed, -1);
  EXPECT_EQ(v.hspeed, -1);
}
