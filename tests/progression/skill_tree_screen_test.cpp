// The skill-tree screen played by presses: opening, selection, buying for
// each class, the mage's delayed purchase and its animation, paging by
// swipe and by knob, the "No available points." box, drawing and closing.
#include <gtest/gtest.h>

#include <limits>
#include <map>

#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/runtime.hpp"
#include "platform/sound.hpp"
#include "progression/obj_gui_prikach_scroll.hpp"
#include "progression/obj_gui_prokach.hpp"
#include "progression/skill_purchase.hpp"
#include "support/harness.hpp"
#include "tree_support.hpp"
#include "ui/modal.hpp"
#include "ui/obj_black.hpp"
#include "ui/obj_message.hpp"

namespace {

using progression::obj_gui_prikach_scroll;
using progression::obj_gui_prokach;
using progression_test::hero;
using G = state::obj_global_controll;

// Play-view places once the panel has slid in: its corner is at (16, 50).
constexpr double corner_x = 16, corner_y = 50;
// The tree lies on its side: its rows run across the screen and its columns run down. Screen
// column 1 has its centre at x = 16 + 108 - 32 = 92, and tree column 1 at y = 50 + 108 + 32 = 190.
double node_x(int screen_col) { return corner_x + 108 * screen_col - 32; }
double node_y(int tree_col) { return corner_y + 108 * tree_col + 32; }
constexpr double buy_x = corner_x + 188, buy_y = corner_y + 692;
constexpr double close_x = corner_x + 348, close_y = corner_y + 31;
constexpr double track_left = corner_x + 54, knob_y = corner_y + 536;

// These live outside the fixture so that the hooks can count without capturing it. SetUp sets both
// back to zero.
int rebuilds = 0;
int releases = 0;

class Screen : public ::testing::Test {
 protected:
  // Tests that loop over classes call this again after runtime_reset, so it has to rebuild all
  // they rely on: assets, room, runtime, counters and hooks.
  void SetUp() override {
    ASSERT_TRUE(h.load_assets());
    plat::room_add({"tree_test", 480, 800, {}});
    plat::runtime_start();
    rebuilds = releases = 0;
    progression::purchase_hooks().rebuild_spell_buttons = [] { ++rebuilds; };
    ui::modal_hooks().release_hero = [] { ++releases; };
  }
  void TearDown() override { progression::purchase_hooks().rebuild_spell_buttons = nullptr; }

  // A hero of the class with a tree laid out for the tests: [1,2] an
  // available strength node adding 2, [1,1] a closed one, and the start
  // node [2,2] with its class set-up.
  G& start(int hero_class, double points = 3) {
    // hero destroys the previous record and makes a new one, so a reference kept from an earlier
    // start is dead after this call.
    G& g = hero(hero_class);
    g.point = points;
    progression_test::make_stat(g, 1, 2, 1, 2);
    progression_test::make_stat(g, 1, 1, 2, 1);
    progression_test::make_stat(g, 1, 3, 3, 1);
    progression_test::make_stat(g, 3, 1, 4, 1);
    return g;
  }
  // The default of 21 steps is 20 for the slide and one more in which the knob is made. With
  // fewer, the node and button places above would not yet hold.
  obj_gui_prokach* open(int settle = 21) {
    plat::instance_create<obj_gui_prokach>(100, 676);
    h.step(settle);
    return screen();
  }
  // Looked up afresh at each call, so it gives null once the screen has closed, where a kept
  // pointer would dangle.
  obj_gui_prokach* screen() { return h.first<obj_gui_prokach>(); }
  obj_gui_prikach_scroll* knob() { return h.first<obj_gui_prikach_scroll>(); }
  void tap(double vx, double vy) { h.tap(vx, vy); }
  void tap_node(int screen_col, int tree_col) { tap(node_x(screen_col), node_y(tree_col)); }
  // Press at `from`, hold at each point in turn for a step, release.
  void drag(std::pair<double, double> from, std::vector<std::pair<double, double>> path) {
    h.press(from.first, from.second);
    // The press needs a step of its own, so that the swipe is armed at the starting point before
    // the pointer moves.
    h.step();
    for (auto [px, py] : path) {
      h.hold(px, py);
      h.step();
    }
    // The path must hold at least one point, since back() on an empty vector is undefined.
    h.release(path.back().first, path.back().second);
    h.step();
  }
  // A swipe on the board between the nodes: sideways by dx, then by dy.
  void swipe(double dx, double dy) {
    drag({swipe_x, swipe_y}, {{swipe_x + dx, swipe_y}, {swipe_x + dx, swipe_y + dy}});
  }
  // The nearest node centre is (200, 298), about 67 px away, so a swipe that starts here selects
  // nothing by its press.
  static constexpr double swipe_x = 240, swipe_y = 352;

  test::Harness h{17};
};

// The screen starts 480 px aside and needs 20 steps to arrive. The knob comes one step later, and
// each layer must have a lower depth than the one it covers: dimmer, screen, knob.
TEST_F(Screen, OpensOnPageOneOverItsDimmerSlidesInAndThenMakesItsKnob) {
  start(2);
  plat::instance_create<obj_gui_prokach>(100, 676);
  obj_gui_prokach* s = screen();
  EXPECT_EQ(s->page, 1);
  EXPECT_EQ(s->selectdraw, 0);
  EXPECT_EQ(s->sdvig, 480);
  ASSERT_EQ(h.count<ui::obj_black>(), 1);
  EXPECT_EQ(h.first<ui::obj_black>()->depth, -350000);
  EXPECT_LT(s->depth, -350000);
  h.step(20);
  EXPECT_EQ(s->sdvig, 0);
  EXPECT_EQ(knob(), nullptr) << "no knob while sliding in";
  h.step();
  ASSERT_NE(knob(), nullptr);
  EXPECT_EQ(knob()->x1, track_left);
  EXPECT_EQ(knob()->y, knob_y);
  EXPECT_LT(knob()->depth, s->depth);
}

// The limit is strict, with 29 px inside and 30 px outside. The diagonal press is 18 + 18 = 36 px
// off along the axes but only 25.5 px in a straight line, so it shows that the straight distance
// counts.
TEST_F(Screen, PressSelectsANodeLessThanThirtyPixelsFromItsCentre) {
  G& g = start(3);
  obj_gui_prokach* s = open();
  tap(node_x(1) + 30, node_y(2));
  EXPECT_EQ(s->selectdraw, 0) << "30 px is outside";
  EXPECT_EQ(s->i1, 0);
  tap(node_x(1) + 29, node_y(2));
  EXPECT_EQ(s->i1, 1);
  EXPECT_EQ(s->j1, 2);
  EXPECT_EQ(s->selectdraw, 1);
  tap(node_x(1) + 18, node_y(1) - 18);  // 25.5 px off: the closed node [1,1]
  EXPECT_EQ(s->i1, 1);
  EXPECT_EQ(s->j1, 1);
  EXPECT_EQ(s->selectdraw, 1) << "a closed node leaves the shown type";
  EXPECT_EQ(g.proopen[1][1], 0);
  tap_node(2, 2);
  EXPECT_EQ(s->selectdraw, 7);
}

// The mage is left out because its purchase lands later. Buying [1,2] makes its closed neighbours
// available, among them [30,2], which is reached by wrapping from row 1 to row 30.
TEST_F(Screen, ThiefWarriorAndPaladinBuyAtThePress) {
  for (int cls : {1, 3, 4}) {
    SCOPED_TRACE(cls);
    plat::runtime_reset();
    SetUp();
    G& g = start(cls, 2);
    open();
    tap_node(1, 2);
    tap(buy_x, buy_y);
    EXPECT_EQ(g.point, 1);
    EXPECT_EQ(g.at, state::class_defaults_of(cls)->at + 2);
    EXPECT_EQ(g.proopen[1][2], 2);
    EXPECT_EQ(g.proopen[1][1], 1);
    EXPECT_EQ(g.proopen[30][2], 1);
    EXPECT_EQ(rebuilds, 0);
    // One point is still left here, so it is the node's state and not a lack of points that stops
    // the second purchase.
    tap(buy_x, buy_y);
    EXPECT_EQ(g.point, 1) << "a bought stat node is not openable";
  }
}

// Node type 7 is skill 1, hence index 1 in the spell arrays. The purchase raises its level from 1
// to 2, and the buttons must be rebuilt once to match.
TEST_F(Screen, SkillNodePurchaseRebuildsTheSpellButtons) {
  G& g = start(3, 2);
  open();
  tap_node(2, 2);  // the warrior's start node, level 1 of 3
  tap(buy_x, buy_y);
  EXPECT_EQ(g.spellcena[1], 20);
  EXPECT_EQ(g.spelllevel[1], 2);
  EXPECT_EQ(rebuilds, 1);
}

TEST_F(Screen, AfterAPageTurnTheBuyButtonWaitsForANewSelection) {
  for (int cls = 1; cls <= 4; ++cls) {
    SCOPED_TRACE(cls);
    plat::runtime_reset();
    SetUp();
    G& g = start(cls);
    obj_gui_prokach* s = open();
    tap_node(1, 2);
    swipe(-150, 0);  // next page
    swipe(150, 0);   // and back
    EXPECT_EQ(s->page, 1);
    // The page turn clears only selectdraw. The node indices stay at [1,2], so the buy button has
    // to go by selectdraw, or it would buy a node that no longer looks selected.
    EXPECT_EQ(s->selectdraw, 0);
    EXPECT_EQ(s->i1, 1);
    tap(buy_x, buy_y);
    // The wait gives a wrongly started mage purchase time to land; without it the check would pass
    // for class 2 whatever the button did.
    h.step(31);
    EXPECT_EQ(g.point, 3);
    tap_node(1, 2);
    tap(buy_x, buy_y);
    h.step(31);  // the mage's purchase waits 30 steps
    EXPECT_EQ(g.point, 2);
  }
}

// Having levels left is not enough for the box. The node at [2,3] could take another level, but
// its state is 2, and only a node in state 1 brings up the message.
TEST_F(Screen, WithoutPointsTheBuyButtonAsksForPointsOnlyOnAnAvailableNode) {
  G& g = start(1, 0);
  g.protype[2][3] = 8;  // Throw a dagger, bought once, four levels to go
  g.proopen[2][3] = 2;
  g.prolevel[2][3] = 1;
  g.prolevelmax[2][3] = 5;
  obj_gui_prokach* s = open();
  tap_node(2, 3);
  tap(buy_x, buy_y);
  EXPECT_EQ(h.count<ui::obj_message>(), 0) << "an opened node asks nothing";
  tap_node(1, 2);
  tap(buy_x, buy_y);
  ASSERT_EQ(h.count<ui::obj_message>(), 1);
  ui::obj_message* box = h.first<ui::obj_message>();
  EXPECT_TRUE(box->is_ok());
  EXPECT_EQ(box->text, "No available points.");
  // While the box is open the first dimmer found lies at its depth. Closing the box must leave
  // exactly one, back at the screen's depth of -350000.
  EXPECT_EQ(h.first<ui::obj_black>()->depth, -400002);
  // While it is open the screen answers nothing.
  tap_node(2, 2);
  EXPECT_EQ(s->selectdraw, 1);
  tap(close_x, close_y);
  EXPECT_NE(screen(), nullptr);
  // The OK place is relative to the box and is worked out before the tap. The tap destroys the
  // box, so the pointer must not be used afterwards.
  tap(box->x + 205, box->y + 180);  // OK
  EXPECT_EQ(h.count<ui::obj_message>(), 0);
  ASSERT_EQ(h.count<ui::obj_black>(), 1);
  EXPECT_EQ(h.first<ui::obj_black>()->depth, -350000);
  EXPECT_NE(screen(), nullptr);
  EXPECT_EQ(g.point, 0);
}

TEST_F(Screen, MagesPurchaseLandsThirtyStepsLaterAndPressesWaitFortyFiveSteps) {
  G& g = start(2, 2);
  obj_gui_prokach* s = open();
  tap_node(1, 2);
  h.press(buy_x, buy_y);
  // This step counts as step 0, and the loop below goes on from 1. A further step before the loop
  // would shift every frame in the table.
  h.step();  // step 0: the buy press
  h.release(buy_x, buy_y);
  EXPECT_EQ(s->go, 1);
  EXPECT_EQ(s->xsc, 1.1);
  // b1: no column left of tree row 1 on page 1 (no wrap); b2: [2,2] is
  // opened; b3: [1,1] closed; b4: [1,3] closed.
  EXPECT_EQ(s->b1, 0);
  EXPECT_EQ(s->b2, 0);
  EXPECT_EQ(s->b3, 1);
  EXPECT_EQ(s->b4, 1);
  EXPECT_EQ(g.point, 2) << "nothing bought yet";
  // Scale, phase and opacity after steps counted from the buy press.
  struct Frame {
    double go, xsc, a;
  };
  // Phase 1 grows the scale by 0.1 a step up to 2.0, and phase 2 shrinks it by 0.2 a step. Phase 3
  // raises the opacity by 0.1 a step, and phase 4 lowers it by 0.05, from 0.95 at step 25 to 0 at
  // step 44, where go returns to 0.
  const std::map<int, Frame> frames = {
      {9, {1, 2.0, 0}},  {10, {2, 1.9, 0}},  {15, {2, 0.9, 0}},
      {16, {3, 1, 0.1}}, {24, {3, 1, 0.9}},  {25, {4, 1, 0.95}},
      {26, {4, 1, 0.9}}, {43, {4, 1, 0.05}}, {44, {0, 1, 0}},
  };
  bool bought_at_30 = false;
  for (int at = 1; at <= 44; ++at) {
    // Presses meanwhile, the close area among them, change nothing.
    if (at == 5) h.press(node_x(2), node_y(2));
    if (at == 12) h.press(buy_x, buy_y);
    if (at == 20) h.press(close_x, close_y);
    if (at == 6 || at == 13 || at == 21) h.release(close_x, close_y);
    h.step();
    if (at == 29) {
      EXPECT_EQ(g.point, 2);
    }
    // The result is noted at this very step, because a look at the points after the loop would
    // also accept a later purchase.
    if (at == 30) bought_at_30 = g.point == 1;
    auto f = frames.find(at);
    if (f == frames.end()) continue;
    SCOPED_TRACE(at);
    EXPECT_EQ(s->go, f->second.go);
    // Repeated adding of 0.1 and 0.05 is not exact in binary, hence the tolerance.
    EXPECT_NEAR(s->xsc, f->second.xsc, 1e-9);
    EXPECT_NEAR(s->a, f->second.a, 1e-9);
  }
  EXPECT_TRUE(bought_at_30);
  EXPECT_EQ(screen(), s) << "the close area waited";
  EXPECT_EQ(s->i1, 1);
  EXPECT_EQ(s->j1, 2);
  // The flash flags are cleared with the end of the animation, so none is left over for the next
  // purchase.
  EXPECT_EQ(s->b3 + s->b4, 0);
  EXPECT_EQ(g.proopen[1][2], 2);
  EXPECT_EQ(g.point, 1);
  tap(close_x, close_y);
  EXPECT_EQ(screen(), nullptr) << "presses count again after step 44";
}

// Flashes and purchases use different neighbours. A flash is shown only beside a node drawn next
// to it on the page, while the purchase opens all four neighbours, wrapped ones included.
TEST_F(Screen, MagesFlashesNeverReachAcrossTheWrap) {
  G& g = start(2, 2);
  // [3,4] on page 1 (screen column 3, row 4): its right-hand and lower
  // neighbours lie only across the wrap.
  progression_test::make_stat(g, 3, 4, 5, 1);
  g.proopen[3][4] = 1;
  obj_gui_prokach* s = open();
  tap_node(3, 4);
  tap(buy_x, buy_y);
  EXPECT_EQ(s->b1, 1) << "[2,4] closed, on the page";
  EXPECT_EQ(s->b2, 0) << "[4,4] is on the next page";
  EXPECT_EQ(s->b3, 1) << "[3,3] closed";
  EXPECT_EQ(s->b4, 0) << "[3,1] only by wrapping";
  // The purchase lands in the last of these steps and opens [4,4] and [3,1], the two neighbours
  // that got no flash.
  h.step(30);
  EXPECT_EQ(g.proopen[4][4], 1);
  EXPECT_EQ(g.proopen[3][1], 1);
}

TEST_F(Screen, SwipesTurnOnePagePerPress) {
  start(2);
  obj_gui_prokach* s = open();
  struct Case {
    const char* name;
    std::vector<std::pair<double, double>> path;  // from the press point
    double page_after;                            // from page 1
  };
  // A turn needs more than 100 px. The sideways offset at that moment picks the direction: 20 px
  // or more to the right goes back, anything else goes forward. Pages step by 3 from 1 to 28 and
  // wrap, so going back from 1 gives 28. The last case shows that one press turns one page,
  // however far it travels on.
  const Case cases[] = {
      {"100 px left", {{-100, 0}}, 1},
      {"101 px left", {{-101, 0}}, 4},
      {"up", {{0, -120}}, 4},
      {"down", {{0, 120}}, 4},
      {"19 px right as it passes 100", {{19, 0}, {19, 110}}, 4},
      {"20 px right as it passes 100", {{20, 0}, {20, 110}}, 28},
      {"far right", {{200, 0}}, 28},
      {"far left, once", {{-101, 0}, {-200, 0}, {-200, 100}, {0, 0}, {-150, 0}}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from page 1 whatever the one before it left behind.
    s->page = 1;
    std::vector<std::pair<double, double>> path;
    for (auto [dx, dy] : c.path) path.push_back({swipe_x + dx, swipe_y + dy});
    drag({swipe_x, swipe_y}, path);
    EXPECT_EQ(s->page, c.page_after);
    EXPECT_EQ(s->x1, 0) << "disarmed by the release";
    if (c.page_after != 1) {
      // The knob follows a swipe at 29 px for each turn, so page 4 puts it at 29 and page 28 at
      // 261.
      EXPECT_EQ(knob()->x1, track_left + 29 * (c.page_after - 1) / 3);
    }
  }
  s->page = 28;
  swipe(-150, 0);
  EXPECT_EQ(s->page, 1);
}

TEST_F(Screen, KnobPlacesGivePages) {
  struct Case {
    double offset, page;
  };
  // Each stretch of 29 px includes its right end: 29 still gives page 1 and 30 gives page 4. Page
  // 28 therefore needs an offset above 261.
  const Case cases[] = {{0, 1},    {29, 1},   {30, 4},   {58, 4},   {59, 7},
                        {232, 22}, {261, 25}, {262, 28}, {145, 13}, {29 * 9, 25}};
  for (const Case& c : cases) EXPECT_EQ(progression::page_at_knob(c.offset), c.page) << c.offset;
  // This is not the inverse of page_at_knob. Page 28 places the knob at 261, but an offset of 261
  // reads as page 25, so a page must not be read back from a knob that was merely placed.
  for (int k = 0; k < 10; ++k) EXPECT_EQ(progression::knob_offset_of(1 + 3 * k), 29 * k);
}

TEST_F(Screen, DraggedKnobTurnsPagesAndStaysOnItsTrack) {
  start(2);
  obj_gui_prokach* s = open();
  tap_node(1, 2);
  // Without a selection to begin with, the check that dragging clears it would prove nothing.
  ASSERT_GT(s->selectdraw, 0);
  h.press(track_left, knob_y);
  h.step();
  EXPECT_EQ(knob()->press, 1);
  h.hold(track_left + 20, knob_y);
  h.step();
  EXPECT_EQ(s->page, 1);
  // The selection goes although the page stays the same, since an offset of 20 is still page 1.
  EXPECT_EQ(s->selectdraw, 0) << "dragging hides the selection";
  h.hold(track_left + 59, knob_y);
  h.step();
  EXPECT_EQ(s->page, 7);
  // Off the track the knob waits at its last place, page and all; the
  // press also armed a swipe, but the drag stays within 100 px of it.
  h.hold(track_left - 10, knob_y + 60);
  h.step();
  EXPECT_EQ(knob()->x1, track_left + 59);
  EXPECT_EQ(s->page, 7);
  // The pointer is now 262 px from the press, so the armed swipe fires in the same step as the
  // drag. An offset of 262 gives page 28, and that must be the final value.
  h.hold(track_left + 262, knob_y);
  h.step();
  EXPECT_EQ(s->page, 28) << "the swipe turned a page, the knob's place decides";
  h.release(track_left + 262, knob_y);
  h.step();
  EXPECT_EQ(knob()->press, 0);
}

// With no points, the buy press on an available node opens the box. A working drag to offset 120
// would give page 13, so both the page and the knob show whether the drag was ignored.
TEST_F(Screen, KnobWaitsWhileAMessageBoxIsOpen) {
  start(2, 0);
  obj_gui_prokach* s = open();
  tap_node(1, 2);
  tap(buy_x, buy_y);
  ASSERT_EQ(h.count<ui::obj_message>(), 1);
  h.press(track_left, knob_y);
  h.step();
  h.hold(track_left + 120, knob_y);
  h.step();
  EXPECT_EQ(s->page, 1);
  EXPECT_EQ(knob()->x1, track_left);
}

// Classes 0 and 5 have no skills but must still be able to leave the screen. SetUp zeroes the
// counter for each class, so one release is expected every time.
TEST_F(Screen, CloseAreaClosesForEveryClassAndReleasesTheHero) {
  for (int cls = 0; cls <= 5; ++cls) {
    SCOPED_TRACE(cls);
    plat::runtime_reset();
    SetUp();
    start(cls);
    open();
    // The log already holds earlier sounds, so only growth beyond this count shows that closing
    // made one.
    const int clicks = static_cast<int>(plat::sound_log().size());
    tap(close_x, close_y);
    EXPECT_EQ(screen(), nullptr);
    EXPECT_EQ(knob(), nullptr);
    EXPECT_EQ(h.count<ui::obj_black>(), 0);
    EXPECT_EQ(releases, 1);
    EXPECT_GT(static_cast<int>(plat::sound_log().size()), clicks);
  }
}

// Neither class gets a selection, so the buy press has nothing to act on and all three points
// remain.
TEST_F(Screen, ClassesWithoutSkillsSelectAndBuyNothing) {
  for (int cls : {0, 5}) {
    SCOPED_TRACE(cls);
    plat::runtime_reset();
    SetUp();
    G& g = start(cls);
    obj_gui_prokach* s = open();
    tap_node(1, 2);
    tap(buy_x, buy_y);
    EXPECT_EQ(s->selectdraw, 0);
    EXPECT_EQ(g.point, 3);
    swipe(-150, 0);
    EXPECT_EQ(s->page, 4) << "paging still works";
  }
}

// ---- Drawing ----------------------------------------------------------------

std::vector<plat::DrawCall> frame_calls(test::Harness& h) {
  // Clearing first leaves just the calls of the one step that follows. The log is returned as a
  // copy, so a later call does not change a result already taken.
  plat::draw_log_clear();
  h.step();
  return plat::draw_log();
}

// Place and order are not compared, only the text together with its colour. That is enough to tell
// a title from its under copy, which has the same words.
bool drew_text(const std::vector<plat::DrawCall>& calls, const std::string& text, int colour) {
  for (const auto& c : calls)
    if (c.type == plat::DrawKind::text && c.text == text && c.colour == colour) return true;
  return false;
}

TEST_F(Screen, InfoBlockShowsTheSelectedNodesTextsOverTheirUnderCopy) {
  G& g = start(2);
  open();
  tap_node(2, 2);
  auto calls = frame_calls(h);
  const int title = plat::make_colour(186, 30, 14), under = plat::make_colour(230, 223, 181);
  EXPECT_TRUE(drew_text(calls, "Fireball (Lvl 1)(5m)", title));
  EXPECT_TRUE(drew_text(calls, "Fireball (Lvl 1)(5m)", under));
  EXPECT_TRUE(drew_text(calls, "Attacks the enemy a fireball.#Fire damage.",
                        plat::make_colour(44, 35, 27)));
  const int accept = plat::sprite_find("spr_gui_accept");
  // Gives the frame of the first accept button drawn, or -1 if there is none, so a hidden button
  // differs from frame 0 (points to spend) and frame 1 (no points).
  auto buy_frame = [&](const std::vector<plat::DrawCall>& cs) {
    for (const auto& c : cs)
      if (c.type == plat::DrawKind::sprite && c.sheet == accept) return c.frame;
    return -1;
  };
  EXPECT_EQ(buy_frame(calls), 0);
  g.point = 0;
  EXPECT_EQ(buy_frame(frame_calls(h)), 1);
  // The record is changed directly while the node stays selected, so the next frame must read the
  // level anew: the title becomes level 4 and the button goes.
  g.prolevel[2][2] = 4;  // at its cap: texts but no button
  calls = frame_calls(h);
  EXPECT_EQ(buy_frame(calls), -1);
  EXPECT_TRUE(drew_text(calls, "Fireball (Lvl 4)(20m)", title));
}

TEST_F(Screen, StatColumnAndNodeLabels) {
  G& g = start(2);
  // The colour and the number come from different fields. Durability shows its bonus of 2 added
  // yet turns red because dfeff is negative, and intellect turns green through ineff with its
  // number unchanged.
  g.atp = 3;
  g.dfp = 2;
  g.dfeff = -1;
  g.enp = 0;
  g.ineff = 1;
  open();
  auto calls = frame_calls(h);
  const int red = plat::make_colour(243, 37, 37), green = plat::make_colour(102, 212, 83);
  EXPECT_TRUE(drew_text(calls, "ST:" + std::to_string(int(g.at + 3)), green));
  EXPECT_TRUE(drew_text(calls, "DR:" + std::to_string(int(g.df + 2)), red));
  EXPECT_TRUE(drew_text(calls, "EN:" + std::to_string(int(g.en)), plat::c_white));
  EXPECT_TRUE(drew_text(calls, "IN:" + std::to_string(int(g.in)), green));
  EXPECT_TRUE(drew_text(calls, "LV 1", plat::make_colour(102, 14, 20)));
  EXPECT_TRUE(drew_text(calls, "3", plat::make_colour(3, 87, 11)));
  EXPECT_TRUE(drew_text(calls, "ST+2", plat::make_colour(3, 3, 3))) << "available: dark";
  g.proopen[1][2] = 2;
  EXPECT_TRUE(drew_text(frame_calls(h), "ST+2", plat::c_white)) << "opened: white";
}

TEST_F(Screen, BadTreeValuesDrawNothingAndOpenNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  G& g = start(2);
  // Converting NaN or a number beyond the range of int to int is undefined, so such values have to
  // be refused before they become an index or a picture frame.
  g.protype[2][1] = 99;
  g.protype[3][2] = nan;
  g.proopen[2][3] = 1e12;
  g.protype[3][3] = 12;
  g.proopen[3][3] = 2;
  g.prolevel[3][3] = 0.5;
  g.prolevelmax[3][3] = 4;
  obj_gui_prokach* s = open();
  auto calls = frame_calls(h);
  const int icons = plat::sprite_find("spr_spell_mag");
  const int nodes = plat::sprite_find("spr_gui_prokach_open");
  int node_pictures = 0;
  for (const auto& c : calls) {
    if (c.type != plat::DrawKind::sprite) continue;
    if (c.sheet == icons) {
      // Ten skill types, 7 to 16, leave frames 0 to 9 as the valid range.
      EXPECT_GE(c.frame, 0);
      EXPECT_LT(c.frame, 10);
    }
    if (c.sheet == nodes) ++node_pictures;
  }
  // Readable and shown: [1,2], then [2,2] and [3,3] with their bezels.
  EXPECT_EQ(node_pictures, 5);
  for (auto [row, col] : {std::pair{2, 1}, std::pair{3, 2}, std::pair{2, 3}}) {
    tap_node(row, col);
    EXPECT_EQ(s->selectdraw, 0) << row << "," << col;
  }
  const double points = g.point;
  tap_node(3, 3);
  tap(buy_x, buy_y);
  EXPECT_EQ(g.point, points) << "a level of 0.5 opens nothing";
}

}  // namespace
