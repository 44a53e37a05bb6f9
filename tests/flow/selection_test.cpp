// Hero selection: the icons' flight out of the ring, the mage's tap (slot or
// class defaults), the hero window's buttons with their exclusive bounds,
// and New game.
#include <gtest/gtest.h>

#include <cmath>

#include "flow/obj_close_selectcircle.hpp"
#include "flow/obj_icon.hpp"
#include "flow/obj_select_hero_art.hpp"
#include "flow/obj_select_text.hpp"
#include "flow/obj_select_windows.hpp"
#include "flow/obj_text_select.hpp"
#include "flow_game.hpp"
#include "platform/ini.hpp"
#include "state/save_slot.hpp"

namespace flowtest {
namespace {

// Where the mage's icon comes to rest: one full turn from the ring's right.
constexpr double mage_x = 420, mage_y = 400;

// The helpers build on each other: settle() brings the room to rest, open_window() taps the mage
// from there, and icon() finds a hero wherever the icon is at the moment.
class SelectionTest : public FlowGame {
 protected:
  // The frame is the hero's identity, so the lookup holds while icons move: 0 is the mage, 1 the
  // warrior, 2 the thief. It gives null until that icon has been made, so a test that uses the
  // result unchecked must first step far enough.
  flow::obj_icon* icon(int frame) {
    for (plat::Instance* i : h.all(flow::obj_icon::kind_id()))
      if (i->image_index == frame) return static_cast<flow::obj_icon*>(i);
    return nullptr;
  }
  // Into the room and on until every icon rests.
  void settle() {
    enter("select");
    // The last icon is made at step 45 and turns for 8 steps, and the first is made at step 5 and
    // turns for 45, so all are at rest by about step 53.
    h.step(60);
  }
  void open_window() {
    settle();
    h.tap(mage_x, mage_y);
    h.step(45);
    // A failed ASSERT here returns from this helper only; the calling test carries on, so tests
    // that go on to use the window's objects check them again.
    ASSERT_NE(h.first<flow::obj_select_windows>(), nullptr);
  }
};

TEST_F(SelectionTest, IconsLeaveTheRingEightStepsApart) {
  enter("select");
  // Indexed by how many icons exist, so entry 0 stays idle. Zero can mean "not seen yet" because
  // steps are counted from 1.
  int made_at[7] = {};
  for (int s = 1; s <= 60; ++s) {
    h.step();
    int n = h.count<flow::obj_icon>();
    if (n > 0 && made_at[n] == 0) made_at[n] = s;
  }
  // Icon 1 is due at step 5 and icon 6 at step 45. Two icons made in the same step would leave the
  // lower entry at 0 and fail too.
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(made_at[k], 5 + 8 * (k - 1)) << "icon " << k;
  for (int f = 0; f < 6; ++f) EXPECT_NE(icon(f), nullptr) << "frame " << f;
}

TEST_F(SelectionTest, IconsComeToRestAboutSixtyDegreesApart) {
  struct Case {
    int k, stop_steps;
  };
  // Sixty degrees at 8 degrees a step is 7.5 steps, so icon k turns for 7.5 * (7 - k) steps with
  // halves rounded up: k = 4 gives 22.5, hence 23, and k = 6 gives 7.5, hence 8.
  const Case cases[] = {{1, 45}, {2, 38}, {3, 30}, {4, 23}, {5, 15}, {6, 8}};
  for (const Case& c : cases) EXPECT_EQ(flow::icon_stop_steps(c.k), c.stop_steps) << c.k;

  settle();
  for (int f = 0; f < 6; ++f) {
    flow::obj_icon* i = icon(f);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->stop, 1);
    // Turned 8 degrees a step for as many steps as its stop time.
    EXPECT_DOUBLE_EQ(i->n, 90 + 8.0 * flow::icon_stop_steps(f + 1)) << f;
    // The rounded stop times shift icons along the ring but not off it: each stays 180 from the
    // centre (240, 400).
    EXPECT_NEAR(std::hypot(i->x - 240, i->y - 400), 180, 1e-6);
  }
  // The mage turns 45 steps of 8 degrees, exactly 360, so he rests at 240 + 180 = 420, the point
  // the other tests tap.
  EXPECT_NEAR(icon(0)->x, mage_x, 1e-6);
  EXPECT_NEAR(icon(0)->y, mage_y, 1e-6);
}

TEST_F(SelectionTest, MageTapWhileMovingOnlySelects) {
  enter("select");
  // At step 20 the mage's icon, made at step 5, exists but still has most of its 45 turning steps
  // ahead.
  h.step(20);
  flow::obj_icon* mage = icon(0);
  ASSERT_EQ(mage->stop, 0);
  h.tap(mage->x, mage->y);
  EXPECT_EQ(icon(0)->select, 1);
  EXPECT_EQ(icon(0)->circle, 2);
  // The record stays untouched and the ring stays in place: a tap before the icon rests marks the
  // icon but chooses no hero.
  EXPECT_EQ(record().char_, 0);
  EXPECT_EQ(h.count<flow::obj_close_selectcircle>(), 1);
}

TEST_F(SelectionTest, MageTapWithoutSlotAppliesDefaultsAndOpensTheWindowFortyStepsLater) {
  settle();
  // Press and release are kept apart here so that the effects of the press step can be checked
  // alone; that step is also where the forty-step count begins.
  h.press(mage_x, mage_y);
  h.step();
  // No slot was written in this test, so these are the mage's defaults and not loaded values.
  EXPECT_EQ(record().char_, 2);
  EXPECT_EQ(record().level, 1);
  EXPECT_EQ(record().in, 7);
  EXPECT_EQ(record().mana, 70);
  EXPECT_EQ(h.count<flow::obj_close_selectcircle>(), 0);
  for (plat::Instance* i : h.all(flow::obj_icon::kind_id()))
    EXPECT_EQ(static_cast<flow::obj_icon*>(i)->circle, 1);
  h.release(mage_x, mage_y);
  // The 39th step after the press was handled must still show no window; the next one is the 40th.
  h.step(39);
  EXPECT_EQ(h.count<flow::obj_select_windows>(), 0);
  h.step();
  ASSERT_EQ(h.count<flow::obj_select_windows>(), 1);
  auto* w = h.first<flow::obj_select_windows>();
  EXPECT_EQ(w->x, 240);
  EXPECT_EQ(w->y, 554);
  EXPECT_EQ(w->select_char, 2);
  // It grows in 20 steps, then makes the hero art.
  h.step(19);
  EXPECT_EQ(h.count<flow::obj_select_hero_art>(), 0);
  // Two steps are taken at once, so the check allows the art to appear on step 20 or 21 of the
  // window's life, but not by step 19.
  h.step(2);
  EXPECT_EQ(h.count<flow::obj_select_hero_art>(), 1);
}

TEST_F(SelectionTest, IconsLineUpInTheTopRows) {
  settle();
  h.tap(mage_x, mage_y);
  h.step(60);
  // Indexed by frame and not by the order on the ring: columns are 160 apart and rows 144, with
  // the mage at the top left.
  const double places[6][2] = {{80, 80}, {240, 80}, {400, 80}, {80, 224}, {240, 224}, {400, 224}};
  for (int f = 0; f < 6; ++f) {
    EXPECT_DOUBLE_EQ(icon(f)->x, places[f][0]) << f;
    EXPECT_DOUBLE_EQ(icon(f)->y, places[f][1]) << f;
  }
}

TEST_F(SelectionTest, CaptionGoesWithTheRingAndLettersShrinkAway) {
  settle();
  EXPECT_EQ(h.count<flow::obj_text_select>(), 12);
  EXPECT_EQ(h.count<flow::obj_select_text>(), 1);
  h.tap(mage_x, mage_y);
  // The caption is gone as soon as the tap's own steps are over, while the letters need their
  // shrinking time.
  EXPECT_EQ(h.count<flow::obj_select_text>(), 0);
  h.step(47);
  // All twelve letters are still counted while they shrink, then go within the next two steps.
  EXPECT_EQ(h.count<flow::obj_text_select>(), 12);
  h.step(2);
  EXPECT_EQ(h.count<flow::obj_text_select>(), 0);
}

TEST_F(SelectionTest, LetterBobsAfterItsWait) {
  enter("select");
  flow::obj_text_select* first = nullptr;
  // The letter is picked by its n, which sets its wait, and not by creation order.
  for (plat::Instance* i : h.all(flow::obj_text_select::kind_id()))
    if (static_cast<flow::obj_text_select*>(i)->n == 3)
      first = static_cast<flow::obj_text_select*>(i);
  ASSERT_NE(first, nullptr);
  const double y0 = first->y;
  h.step(39);  // letter 3 waits 40 steps
  EXPECT_EQ(first->y, y0);
  // The wait ends on step 40, so by step 59 the letter has moved for 20 steps and stands 20
  // higher; 20 steps later it is back.
  h.step(20);
  EXPECT_EQ(first->y, y0 - 20);
  h.step(20);
  EXPECT_EQ(first->y, y0);
  h.step(200);
  EXPECT_EQ(first->y, y0);
}

TEST_F(SelectionTest, MageTapLoadsHisSlotEveryTime) {
  {
    // The slot gets level 7 and gold 321, then the live record is cleared, so those numbers can
    // reappear only by loading the slot.
    state::obj_global_controll& g = record();
    g.char_ = 2;
    g.level = 7;
    g.gold = 321;
    ASSERT_TRUE(state::save_slot_write(g));
    g.char_ = 0;
    g.level = 0;
    g.gold = 0;
  }
  settle();
  EXPECT_EQ(icon(0)->lvl, 7);
  h.tap(mage_x, mage_y);
  EXPECT_EQ(record().level, 7);
  EXPECT_EQ(record().gold, 321);
  // A change made after the first tap must be lost on the second, which shows that the slot is
  // read again and not just once.
  record().gold = 5;
  h.step(10);
  // The icons have left the ring by now, so the tap uses the icon's current place and not mage_x,
  // mage_y.
  h.tap(icon(0)->x, icon(0)->y);
  EXPECT_EQ(record().gold, 321);
}

TEST_F(SelectionTest, OtherIconsOnlyRefreshTheHeroArt) {
  open_window();
  // The art needs time to reach full opacity; otherwise the later check for a fainter one would
  // prove nothing.
  h.step(30);
  auto* art = h.first<flow::obj_select_hero_art>();
  ASSERT_NE(art, nullptr);
  EXPECT_EQ(art->image_alpha, 1);
  // The id is kept rather than the pointer, because the tap replaces this instance.
  const plat::InstanceId old_art = art->id;
  record().gold = 99;
  flow::obj_icon* warrior = icon(1);
  h.tap(warrior->x, warrior->y);
  // Loading a slot or applying the defaults would overwrite the 99, so its survival shows the
  // record was left alone.
  EXPECT_EQ(record().gold, 99);
  EXPECT_EQ(record().char_, 2);
  EXPECT_EQ(icon(0)->select, 1);
  EXPECT_EQ(warrior->select, 0);
  auto* fresh = h.first<flow::obj_select_hero_art>();
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh->id, old_art);
  EXPECT_LT(fresh->image_alpha, 1);
}

TEST_F(SelectionTest, RingPressGoesBackToTheTitle) {
  settle();
  // This is the centre of the ring, 180 away from every resting icon.
  h.tap(240, 400);
  EXPECT_EQ(plat::room_name(), "menu");
}

TEST_F(SelectionTest, NewGameDeletesTheSlotAndStartsOverWithTheDefaults) {
  {
    // The reference lives only in this block: New game destroys the record and makes another, so
    // later lines call record() again.
    state::obj_global_controll& g = record();
    g.char_ = 2;
    g.level = 9;
    ASSERT_TRUE(state::save_slot_write(g));
  }
  open_window();
  ASSERT_EQ(record().level, 9);
  const plat::InstanceId old_record = record().id;
  EXPECT_EQ(icon(0)->lvl, 9);
  h.tap(340, 750);
  EXPECT_FALSE(plat::save_file_exists("save_slot2.ini"));
  EXPECT_NE(record().id, old_record);
  // A new id with a count of one means that the old record was replaced and not joined by a
  // second.
  EXPECT_EQ(h.count<state::obj_global_controll>(), 1);
  EXPECT_EQ(record().char_, 2);
  EXPECT_EQ(record().level, 1);
  EXPECT_EQ(icon(0)->lvl, 1);
  EXPECT_EQ(plat::room_name(), "select");
  // No slot now: the next mage tap gives the defaults to the fresh record.
  record().gold = 50;
  h.tap(icon(0)->x, icon(0)->y);
  EXPECT_EQ(record().gold, 0);
  EXPECT_EQ(record().level, 1);
}

TEST_F(SelectionTest, AfterNewGameTheSlotWaitsForTheFirstLevel) {
  {
    state::obj_global_controll& g = record();
    g.char_ = 2;
    ASSERT_TRUE(state::save_slot_write(g));
  }
  open_window();
  h.tap(340, 750);  // New game
  // Play leads only as far as the map and saves nothing on the way.
  h.tap(120, 740);  // Play
  ASSERT_EQ(plat::room_name(), "map");
  EXPECT_FALSE(plat::save_file_exists("save_slot2.ini"));
  plat::room_goto("mazeroom");
  // The slot is written by the dungeon's room start, which this step runs.
  h.step();
  EXPECT_TRUE(plat::save_file_exists("save_slot2.ini"));
}

// Icon labels read the mage's and the thief's slots only; a slot without
// the key shows -1.
struct LabelCase {
  const char* what;
  int slot_class;               // which slot file exists (0 none)
  bool with_level;              // whether it holds "level"
  double mage, thief, warrior;  // the labels of frames 0, 2 and 1
};

class IconLabelTest : public SelectionTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(IconLabelTest, LabelsComeFromTheSlots) {
  const LabelCase& c = GetParam();
  boot();
  if (c.slot_class > 0) {
    // The slot is written before the room is entered, so the icons find it when they take their
    // labels.
    plat::IniFile f;
    f.open(state::save_slot_name(c.slot_class));
    // This key makes the file exist even when "level" is left out, which separates a slot without
    // the key (-1) from no slot at all (1).
    f.write_real("progress", "dunge", 3);
    if (c.with_level) f.write_real("characteristics", "level", 12);
    ASSERT_TRUE(f.close());
  }
  settle();
  EXPECT_EQ(icon(0)->lvl, c.mage) << c.what;
  EXPECT_EQ(icon(2)->lvl, c.thief) << c.what;
  EXPECT_EQ(icon(1)->lvl, c.warrior) << c.what;
}

// The three results tell the paths apart: 12 is a level read, -1 a file without the key, 1 a slot
// that is missing or not consulted. The warrior's slot holds 12 and still gives 1.
INSTANTIATE_TEST_SUITE_P(Slots, IconLabelTest,
                         ::testing::Values(LabelCase{"no slot", 0, false, 1, 1, 1},
                                           LabelCase{"mage slot", 2, true, 12, 1, 1},
                                           LabelCase{"mage slot without level", 2, false, -1, 1, 1},
                                           LabelCase{"thief slot", 1, true, 1, 12, 1},
                                           LabelCase{"warrior slot unread", 3, true, 1, 1, 1}));

// Window buttons, pressed at room points: the window's top-left is (1, 298).
struct ButtonCase {
  // A room of "select" alone does not tell an ignored press from New game, which also stays there;
  // new_game settles that.
  const char* what;
  double x, y;
  const char* room;  // where the press leads
  bool new_game;
};

class WindowButtonTest : public SelectionTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(WindowButtonTest, PressAreasExcludeBothBounds) {
  const ButtonCase& c = GetParam();
  {
    state::obj_global_controll& g = record();
    g.char_ = 2;
    g.level = 4;
    ASSERT_TRUE(state::save_slot_write(g));
  }
  open_window();
  const plat::InstanceId before = record().id;
  // Only the press is sent, so the buttons must act without waiting for the release.
  h.press(c.x, c.y);
  h.step();
  EXPECT_EQ(plat::room_name(), c.room) << c.what;
  // The record is replaced and the slot deleted exactly when New game was hit; all other presses
  // must leave both alone.
  EXPECT_EQ(record().id != before, c.new_game) << c.what;
  EXPECT_EQ(plat::save_file_exists("save_slot2.ini"), !c.new_game) << c.what;
}

// Each bound case puts one coordinate on the edge and keeps the other inside, so only that edge
// can reject the press. For example, x = 407 is refused while 408 closes the window.
INSTANTIATE_TEST_SUITE_P(
    Bounds, WindowButtonTest,
    ::testing::Values(ButtonCase{"close inside", 440, 330, "menu", false},
                      ButtonCase{"close left bound", 407, 330, "select", false},
                      ButtonCase{"close right bound", 471, 330, "select", false},
                      ButtonCase{"close top bound", 440, 298, "select", false},
                      ButtonCase{"close bottom bound", 440, 360, "select", false},
                      ButtonCase{"close just inside", 408, 299, "menu", false},
                      ButtonCase{"play inside", 120, 740, "map", false},
                      ButtonCase{"play left bound", 49, 740, "select", false},
                      ButtonCase{"play right bound", 193, 740, "select", false},
                      ButtonCase{"play top bound", 120, 716, "select", false},
                      ButtonCase{"play bottom bound", 120, 768, "select", false},
                      ButtonCase{"new game inside", 340, 750, "select", true},
                      ButtonCase{"new game left bound", 267, 750, "select", false},
                      ButtonCase{"new game right bound", 427, 750, "select", false},
                      ButtonCase{"new game top bound", 340, 738, "select", false},
                      ButtonCase{"new game bottom bound", 340, 768, "select", false}));

}  // namespace
}  // namespace flowtest
