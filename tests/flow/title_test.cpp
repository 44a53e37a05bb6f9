// Boot room and title screen: room order, music, the start button's fade-in
// and wait, the exit button.
#include <gtest/gtest.h>

#include "flow/obj_about_game.hpp"
#include "flow/obj_achiv_game.hpp"
#include "flow/obj_exit_game.hpp"
#include "flow/obj_start_game.hpp"
#include "flow_game.hpp"
#include "platform/assets.hpp"
#include "platform/particles.hpp"
#include "platform/sound.hpp"

namespace flowtest {
namespace {

using TitleTest = FlowGame;

constexpr double start_x = 240, start_y = 560;
constexpr double exit_x = 240, exit_y = 660;

// Counts since the log was last cleared. Only calls of the music type are matched, so stops and
// plain plays do not add to the number.
int music_starts(const char* name) {
  int n = 0, id = plat::sound_find(name);
  for (const auto& c : plat::sound_log())
    if (c.type == plat::SoundCall::music && c.sound == id) ++n;
  return n;
}

int clicks() { return test::sound_plays("snd_click"); }

TEST_F(TitleTest, BootRoomMakesTheRecordAndMovesOnAfterFiveSteps) {
  // This test does not call boot(), so the count starts with the boot room's very first step.
  EXPECT_EQ(plat::room_name(), "boot");
  EXPECT_EQ(h.count<state::obj_global_controll>(), 1);
  h.step(4);
  EXPECT_EQ(plat::room_name(), "boot");
  h.step();
  EXPECT_EQ(plat::room_name(), "menu");
  // The count is still one in the menu: the record outlives the room change and the title makes no
  // second.
  EXPECT_EQ(h.count<state::obj_global_controll>(), 1);
  EXPECT_EQ(music_starts("snd_music_menu"), 1);
}

TEST_F(TitleTest, RoomsFollowTheFixedOrder) {
  const char* order[] = {"boot", "menu", "select", "map", "mazeroom"};
  ASSERT_EQ(plat::room_count(), 5);
  for (int i = 0; i < 5; ++i) {
    plat::room_goto(order[i]);
    // A requested room becomes current through the next step, so the index is read only after it.
    h.step();
    EXPECT_EQ(plat::room_index(), i) << order[i];
  }
}

TEST_F(TitleTest, StartButtonFadesInAfterTheScreenClears) {
  boot();
  auto* b = h.first<flow::obj_start_game>();
  ASSERT_NE(b, nullptr);
  // Steps 1..5 only thin the black sheet; the button shows on the 6th.
  h.step(5);
  EXPECT_EQ(b->image_alpha, 0);
  h.step();
  // The fade adds 0.04 a step, 25 steps in all: 0.04 at step 6, 0.96 at step 29 and 1 at step 30.
  EXPECT_NEAR(b->image_alpha, 0.04, 1e-9);
  EXPECT_NEAR(b->a, 0.7, 1e-9);
  // Fully shown 30 steps after the room start, the sheet long gone.
  h.step(23);
  EXPECT_LT(b->image_alpha, 1);
  h.step();
  EXPECT_EQ(b->image_alpha, 1);
  EXPECT_EQ(b->a, 0);
}

TEST_F(TitleTest, StartButtonSparksOnlyDuringItsFirstFiveFadeSteps) {
  boot();
  plat::particle_log_enable(true);
  plat::particle_log_clear();
  int sparks_by_step[40] = {};
  for (int s = 1; s < 40; ++s) {
    // The log keeps growing, so its size before the step marks where this step's bursts begin.
    size_t before = plat::particle_log().size();
    h.step();
    auto* b = h.first<flow::obj_start_game>();
    // Other things may emit particles too, so a burst counts only if it is of the button's own
    // type and lies within 140 of its centre.
    for (size_t i = before; i < plat::particle_log().size(); ++i)
      if (plat::particle_log()[i].type == static_cast<int>(b->start) &&
          plat::point_distance(plat::particle_log()[i].x, plat::particle_log()[i].y, start_x,
                               start_y) < 140)
        sparks_by_step[s] += plat::particle_log()[i].count;
  }
  plat::particle_log_enable(false);
  for (int s = 6; s <= 10; ++s) EXPECT_GE(sparks_by_step[s], 4) << "step " << s;
  for (int s = 11; s < 40; ++s) EXPECT_EQ(sparks_by_step[s], 0) << "step " << s;
}

TEST_F(TitleTest, PressDuringTheFadeInDoesNothing) {
  boot();
  // At step 10 the button is only partly visible; it is fully shown at step 30.
  h.step(10);
  h.tap(start_x, start_y);
  EXPECT_EQ(h.first<flow::obj_start_game>()->p, 0);
  EXPECT_EQ(clicks(), 0);
  // Forty steps is well beyond the ten-step wait, so a start that had been queued silently would
  // show up here.
  h.step(40);
  EXPECT_EQ(plat::room_name(), "menu");
}

TEST_F(TitleTest, StartLeadsToSelectionTenStepsAfterTheTap) {
  boot();
  // Thirty steps is the earliest moment at which the button is fully shown and takes a press.
  h.step(30);
  h.press(start_x, start_y);
  h.step();  // the press is handled: the wait starts
  EXPECT_EQ(h.first<flow::obj_start_game>()->p, 1);
  EXPECT_EQ(clicks(), 1);
  h.step(9);
  EXPECT_EQ(plat::room_name(), "menu");
  h.step();
  EXPECT_EQ(plat::room_name(), "select");
  // The menu music plays on into hero selection.
  EXPECT_EQ(plat::music_current(), plat::sound_find("snd_music_menu"));
}

TEST_F(TitleTest, SecondPressRestartsTheWait) {
  boot();
  h.step(30);
  h.tap(start_x, start_y);  // handled in the first of these two steps
  h.step(4);
  h.tap(start_x, start_y);  // 6 steps later: the wait starts over
  // If the first press is handled at step T, the second is handled at T + 6 and this ends at T +
  // 15. Without the restart the room would have changed at T + 10.
  h.step(8);
  EXPECT_EQ(plat::room_name(), "menu");
  h.step();
  EXPECT_EQ(plat::room_name(), "select");
}

TEST_F(TitleTest, ExitEndsTheGameFromTheFirstStep) {
  boot();
  // Tapped right after the room start: unlike the start button, this one has no fade-in to wait
  // for.
  h.tap(exit_x, exit_y);
  EXPECT_TRUE(plat::game_ended());
  EXPECT_EQ(clicks(), 1);
}

TEST_F(TitleTest, DecorationsSlideIntoPlaceInTenSteps) {
  boot();
  auto* about = h.first<flow::obj_about_game>();
  auto* achiv = h.first<flow::obj_achiv_game>();
  // The two start on opposite sides, 100 outside their resting places, so they slide towards each
  // other.
  EXPECT_EQ(about->x, about->xstart - 100);
  EXPECT_EQ(achiv->x, achiv->xstart + 100);
  EXPECT_EQ(about->y, about->ystart - 50);
  h.step(9);
  EXPECT_NE(about->x, about->xstart);
  h.step();
  for (plat::Instance* d :
       {static_cast<plat::Instance*>(about), static_cast<plat::Instance*>(achiv)}) {
    // Exact equality is meant: the slide must land on the start position and not merely come near
    // it.
    EXPECT_EQ(d->x, d->xstart);
    EXPECT_EQ(d->y, d->ystart);
  }
}

TEST_F(TitleTest, EachEntryIntoTheTitleStartsItsMusicAgain) {
  enter("select");
  // Cleared after the first pass through the title, so only the music started by the return is
  // counted.
  plat::sound_log_clear();
  plat::room_goto_previous();
  h.step();
  EXPECT_EQ(plat::room_name(), "menu");
  EXPECT_EQ(music_starts("snd_music_menu"), 1);
}

}  // namespace
}  // namespace flowtest
