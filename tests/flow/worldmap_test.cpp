// World map and dungeon info panel: which sites open, the panel's growth,
// its buttons, and what it draws.
#include <gtest/gtest.h>

#include <algorithm>

#include "flow/obj_button_back.hpp"
#include "flow/obj_dunginfo.hpp"
#include "flow/obj_perehod_controll.hpp"
#include "flow/obj_worldmap_dungeon1.hpp"
#include "flow/obj_worldmap_dungeon2.hpp"
#include "flow/obj_worldmap_dungeon3.hpp"
#include "flow/obj_worldmap_hero.hpp"
#include "flow/obj_worldmap_point.hpp"
#include "flow/obj_worldmap_utes.hpp"
#include "flow_game.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "ui/obj_black.hpp"

namespace flowtest {
namespace {

// Fixture for the map and panel tests. Input goes through the harness h at room positions, and
// results are read back from live instances, from the record and from the draw log.
class WorldMapTest : public FlowGame {
 protected:
  // Gives the first live instance of site n's kind, or null when there is none. n must be 1 to 3,
  // since it indexes the array as n - 1 without a check.
  plat::Instance* site(int n) {
    plat::KindId kinds[] = {flow::obj_worldmap_dungeon1::kind_id(),
                            flow::obj_worldmap_dungeon2::kind_id(),
                            flow::obj_worldmap_dungeon3::kind_id()};
    auto list = h.all(kinds[n - 1]);
    return list.empty() ? nullptr : list.front();
  }
  // A failed ASSERT leaves only this helper, not the test that called it, so later checks in the
  // test still run.
  void tap_site(int n) {
    plat::Instance* s = site(n);
    ASSERT_NE(s, nullptr);
    h.tap(s->x, s->y);
  }
  // Into the map with the panel of site 2 fully grown.
  void open_panel() {
    enter("map");
    h.step(30);
    tap_site(2);
    // The tap leaves the panel at scale 0.1 and it gains 0.1 a step, so nine steps would fill it
    // and ten leave one to spare. Presses before full scale are ignored.
    h.step(10);
    ASSERT_NE(h.first<flow::obj_dunginfo>(), nullptr);
  }
  // Collects the strings of the text calls in drawing order. Callers clear the log and then step
  // once, so that the answer speaks of a single frame.
  std::vector<std::string> texts() {
    std::vector<std::string> out;
    for (const plat::DrawCall& c : plat::draw_log())
      if (c.type == plat::DrawKind::text) out.push_back(c.text);
    return out;
  }
  // Matches the whole string of one draw call: "1" is not found inside "1/15".
  bool drawn(const std::string& text) {
    auto t = texts();
    return std::find(t.begin(), t.end(), text) != t.end();
  }
};

TEST_F(WorldMapTest, ThreeSitesEachWithAMarkerOnlyTheSecondOpen) {
  enter("map");
  h.step(60);
  for (int n = 1; n <= 3; ++n) EXPECT_NE(site(n), nullptr) << n;
  ASSERT_EQ(h.count<flow::obj_worldmap_point>(), 3);
  int open = 0;
  for (plat::Instance* p : h.all(flow::obj_worldmap_point::kind_id())) {
    EXPECT_EQ(p->image_xscale, 1);
    if (p->image_index == 1) {
      ++open;
      // The open marker is tied to its site by position, through overlapping boxes.
      EXPECT_TRUE(site(2)->bbox().overlaps(p->bbox()));
    }
  }
  EXPECT_EQ(open, 1);
  // The open marker shows the level number.
  plat::draw_log_clear();
  h.step();
  EXPECT_TRUE(drawn("1"));
}

TEST_F(WorldMapTest, BackdropClearsThenHeroAndMarkersShow) {
  enter("map");
  auto* utes = h.first<flow::obj_worldmap_utes>();
  auto* hero = h.first<flow::obj_worldmap_hero>();
  // Step 16 is the last with the hero and markers hidden; the next one starts the hero's fade at
  // 0.05.
  h.step(16);
  EXPECT_NEAR(utes->a, 0.2, 1e-9);
  EXPECT_EQ(hero->image_alpha, 0);
  for (plat::Instance* p : h.all(flow::obj_worldmap_point::kind_id()))
    EXPECT_EQ(p->image_xscale, 0);
  h.step();
  EXPECT_NEAR(hero->image_alpha, 0.05, 1e-9);
  // At 0.05 a step the fade needs nineteen more steps to reach 1. The twentieth also checks that
  // alpha stops at exactly 1 instead of running on to 1.05.
  h.step(20);
  EXPECT_EQ(hero->image_alpha, 1);
  EXPECT_EQ(utes->a, 0);
}

TEST_F(WorldMapTest, BackdropSendsTwoCloudsAfterTwoSeconds) {
  enter("map");
  // Two seconds are 120 steps at 60 a second. Checking at 119 and again at 120 pins the exact
  // step.
  h.step(119);
  EXPECT_EQ(h.count(plat::kind_find("obj_worldmap_cloud")), 0);
  h.step();
  EXPECT_EQ(h.count(plat::kind_find("obj_worldmap_cloud")), 2);
}

TEST_F(WorldMapTest, LockedAndThirdSitesDoNothing) {
  enter("map");
  h.step(30);
  tap_site(1);
  tap_site(3);
  EXPECT_EQ(h.count<flow::obj_dunginfo>(), 0);
  // -1 is the value while no dungeon is chosen; opening the panel of site 2 stores 1.
  EXPECT_EQ(record().dungeongame, -1);
}

TEST_F(WorldMapTest, HoldShowsThePressedFrameAndReleaseOpensThePanel) {
  enter("map");
  h.step(30);
  plat::Instance* s = site(2);
  h.press(s->x, s->y);
  h.step();
  EXPECT_EQ(s->image_index, 1);
  h.release(s->x, s->y);
  h.step();
  EXPECT_EQ(s->image_index, 0);
  EXPECT_EQ(record().dungeongame, 1);
  auto* panel = h.first<flow::obj_dunginfo>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->x, 240);
  EXPECT_EQ(panel->y, 400);
  EXPECT_EQ(panel->image_index, 0);
  EXPECT_EQ(h.count<ui::obj_black>(), 1);
  // While the panel is open the site keeps its released frame.
  h.press(s->x, s->y);
  h.step();
  EXPECT_EQ(s->image_index, 0);
}

TEST_F(WorldMapTest, ReleaseAwayFromTheSiteOpensNothing) {
  enter("map");
  h.step(30);
  plat::Instance* s = site(2);
  h.press(s->x, s->y);
  h.step();
  // Letting go 200 pixels off in both directions must still bring back the released frame, though
  // nothing opens.
  h.release(s->x + 200, s->y + 200);
  h.step();
  EXPECT_EQ(s->image_index, 0);
  EXPECT_EQ(h.count<flow::obj_dunginfo>(), 0);
}

TEST_F(WorldMapTest, PanelTakesPressesOnlyOnceFullyGrown) {
  enter("map");
  h.step(30);
  tap_site(2);  // grown to 0.1 by now
  // 0.1 plus seven steps of 0.1 gives the 0.8 at which the first close press is handled and
  // ignored. The same tap works once the panel is full.
  h.step(7);
  h.tap(430, 50);  // close, handled at scale 0.8
  EXPECT_EQ(h.count<flow::obj_dunginfo>(), 1);
  h.tap(430, 50);
  EXPECT_EQ(h.count<flow::obj_dunginfo>(), 0);
  EXPECT_EQ(h.count<ui::obj_black>(), 0);
  EXPECT_EQ(record().dungeongame, -1);
}

// One press on the grown panel and what it must cause; what names the case in a failure message.
struct PanelPress {
  const char* what;
  double x, y;
  bool closes, starts;
};

// WithParamInterface adds only GetParam. TestWithParam would bring in a second testing::Test base
// beside the one WorldMapTest already has.
class PanelButtonTest : public WorldMapTest, public ::testing::WithParamInterface<PanelPress> {};

TEST_P(PanelButtonTest, PressAreasExcludeBothBounds) {
  const PanelPress& c = GetParam();
  open_panel();
  h.press(c.x, c.y);
  h.step();
  // Comparing two booleans lets one line check both that the button acts and that it does not.
  EXPECT_EQ(h.count<flow::obj_dunginfo>() == 0, c.closes) << c.what;
  EXPECT_EQ(h.count<flow::obj_perehod_controll>() == 1, c.starts) << c.what;
}

// Close takes 400 < x < 462 and 18 < y < 80; start takes 290 < x < 420 and 672 < y < 748. The
// outside cases put one coordinate exactly on a bound and keep the other inside.
INSTANTIATE_TEST_SUITE_P(Bounds, PanelButtonTest,
                         ::testing::Values(PanelPress{"close inside", 430, 50, true, false},
                                           PanelPress{"close left", 400, 50, false, false},
                                           PanelPress{"close right", 462, 50, false, false},
                                           PanelPress{"close top", 430, 18, false, false},
                                           PanelPress{"close bottom", 430, 80, false, false},
                                           PanelPress{"start inside", 355, 710, false, true},
                                           PanelPress{"start left", 290, 710, false, false},
                                           PanelPress{"start right", 420, 710, false, false},
                                           PanelPress{"start top", 355, 672, false, false},
                                           PanelPress{"start bottom", 355, 748, false, false}));

TEST_F(WorldMapTest, StartEntersTheDungeonFiftySixStepsLater) {
  open_panel();
  h.press(355, 710);
  h.step();
  ASSERT_EQ(h.count<flow::obj_perehod_controll>(), 1);
  auto* t = h.first<flow::obj_perehod_controll>();
  EXPECT_EQ(t->save, 1);
  h.release(355, 710);
  // The press took step 1 and these bring the count to 55, the last step on the map. Step 56
  // changes the room.
  h.step(54);
  EXPECT_EQ(plat::room_name(), "map");
  h.step();
  EXPECT_EQ(plat::room_name(), "mazeroom");
  EXPECT_EQ(record().dungeongame, 1);
}

TEST_F(WorldMapTest, StartTwiceMakesTwoTransitionsAndTheFirstChangesTheRoom) {
  open_panel();
  h.tap(355, 710);
  h.step(3);
  h.tap(355, 710);
  EXPECT_EQ(h.count<flow::obj_perehod_controll>(), 2);
  // A transition needs 56 steps from its press, so the second one is not yet due here and the room
  // change belongs to the first.
  h.step(50);
  EXPECT_EQ(plat::room_name(), "mazeroom");
}

TEST_F(WorldMapTest, CloseDuringTheDepartureStillEntersTheDungeon) {
  open_panel();
  h.tap(355, 710);
  h.step(10);
  h.tap(430, 50);
  EXPECT_EQ(h.count<flow::obj_dunginfo>(), 0);
  EXPECT_EQ(h.count<ui::obj_black>(), 0);
  EXPECT_EQ(record().dungeongame, -1);
  // The transition lives on without the panel: closing clears the choice and the black cover but
  // does not call off the room change.
  h.step(42);
  EXPECT_EQ(plat::room_name(), "mazeroom");
}

TEST_F(WorldMapTest, BackButtonRisesIntoPlaceAndGoesBack) {
  enter("map");
  auto* b = h.first<flow::obj_button_back>();
  EXPECT_EQ(b->y, b->ystart + 100);
  // The button starts 100 below its place and climbs 10 a step: 10 remain after nine steps and
  // none after ten.
  h.step(9);
  EXPECT_EQ(b->y, b->ystart + 10);
  h.step();
  EXPECT_EQ(b->y, b->ystart);
  h.tap(b->x, b->y);
  EXPECT_EQ(plat::room_name(), "select");
}

struct ProgressCase {
  double dunge;
  const char* first;
  const char* third;
};

class PanelProgressTest : public WorldMapTest,
                          public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(PanelProgressTest, ProgressLines) {
  const ProgressCase& c = GetParam();
  open_panel();
  // Set after the panel has opened, so the lines must be read from the record at drawing time and
  // not kept from its creation.
  record().dunge = c.dunge;
  record().killer = 12;
  plat::draw_log_clear();
  h.step();
  EXPECT_TRUE(drawn(c.first)) << c.dunge;
  EXPECT_TRUE(drawn("12"));
  EXPECT_TRUE(drawn(c.third)) << c.dunge;
  EXPECT_TRUE(drawn("0/5"));
  for (const char* title : {"Hunting for mouse", "In search of treasures", "Lastminute the heels",
                            "Hunting for cyclops", "Clash of the Titans"})
    EXPECT_TRUE(drawn(title)) << title;
}

// The first line is dunge out of 15. The third counts full threes: 2 gives 0, 3 gives 1, and 5
// still gives 1.
INSTANTIATE_TEST_SUITE_P(Levels, PanelProgressTest,
                         ::testing::Values(ProgressCase{5, "5/15", "1/3"},
                                           ProgressCase{1, "1/15", "0/3"},
                                           ProgressCase{2, "2/15", "0/3"},
                                           ProgressCase{3, "3/15", "1/3"}));

TEST_F(WorldMapTest, PanelDrawsChallengeMarksAsStoredAndSkipsBadOnes) {
  open_panel();
  state::obj_global_controll& g = record();
  // Index 0 is filler, because challenges are numbered from 1. Only 0 and 1 name frames, so rows 3
  // to 5 must draw no mark.
  const double marks[6] = {0, 1, 0, -1, 7, 0.5};
  for (int k = 1; k <= 5; ++k) g.chall[k] = marks[k];
  plat::draw_log_clear();
  h.step();
  const int sheet = plat::sprite_find("spr_dungquest");
  std::vector<plat::DrawCall> drawn_marks;
  for (const plat::DrawCall& c : plat::draw_log())
    if (c.type == plat::DrawKind::sprite && c.sheet == sheet) drawn_marks.push_back(c);
  // Row 1 (done, lowest), row 2 (open); -1, 7 and 0.5 are no frames.
  ASSERT_EQ(drawn_marks.size(), 2u);
  EXPECT_EQ(drawn_marks[0].frame, 1);
  // Positions are offsets from the panel's y of 400. Row 1 is at 623 and row 2 at 573, so rows
  // climb by 50.
  EXPECT_EQ(drawn_marks[0].y, 400 + 223);
  EXPECT_EQ(drawn_marks[1].frame, 0);
  EXPECT_EQ(drawn_marks[1].y, 400 + 173);
  EXPECT_EQ(g.chall[1], 1);  // drawing keeps the saved mark
}

}  // namespace
}  // namespace flowtest
