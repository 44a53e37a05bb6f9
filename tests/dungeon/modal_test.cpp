// The modal window convention and the message box: dimmer depths, the
// hero's `go`, the release five steps after closing, and which box answers.
#include "ui/modal.hpp"

#include "dungeon/obj_gui_locationmap.hpp"
#include "dungeon/obj_gui_slotmachin.hpp"
#include "dungeon/obj_luck.hpp"
#include "dungeon/obj_slot.hpp"
#include "dungeon_fixture.hpp"
#include "inventory/obj_gui_inv.hpp"
#include "progression/obj_gui_prokach.hpp"
#include "ui/obj_black.hpp"
#include "ui/obj_message.hpp"

using namespace dungeon;
using dungeon_test::DungeonTest;

namespace {

const std::vector<std::string> room = {
    "#######", "#.....#", "#.H.X.#", "#.....#", "#######",
};

}  // namespace

class Modal : public DungeonTest {
 protected:
  void SetUp() override {
    DungeonTest::SetUp();
    build_fixture(room);
  }
  std::vector<plat::Instance*> dimmers() { return h.all(ui::obj_black::kind_id(), true); }
  // Presses a point of the newest box, given from its top-left corner.
  void press_box(double bx, double by) {
    auto boxes = h.all(ui::obj_message::kind_id());
    ASSERT_FALSE(boxes.empty());
    plat::Instance* b = boxes.back();
    press_at(b->x + bx, b->y + by);
  }
};

TEST_F(Modal, WindowsSetTheirDimmerDepthAndFreezeTheHero) {
  struct DepthCase {
    const char* name;
    std::function<void()> open;
    double depth;
  };
  const DepthCase cases[] = {
      {"location map", [] { plat::instance_create<obj_gui_locationmap>(0, 0); }, -350000},
      {"message box", [] { plat::instance_create<ui::obj_message>(0, 0); }, -400002},
  };
  for (const DepthCase& c : cases) {
    SCOPED_TRACE(c.name);
    plat::runtime_reset();
    SetUp();
    c.open();
    ASSERT_EQ(dimmers().size(), 1u);
    EXPECT_EQ(dimmers()[0]->depth, c.depth);
    EXPECT_EQ(hero()->go, 1);
  }
}

TEST_F(Modal, BoxOverAWindowReusesItsDimmerAndHandsItBack) {
  struct Case {
    const char* window;
    std::function<plat::Instance*()> open;
  };
  const Case cases[] = {
      {"location map", [] { return plat::instance_create<obj_gui_locationmap>(0, 0); }},
      {"reward reel", [] { return plat::instance_create<obj_gui_slotmachin>(0, 0); }},
      {"skill tree", [] { return plat::instance_create<progression::obj_gui_prokach>(0, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    plat::runtime_reset();
    SetUp();
    const plat::InstanceId window = c.open()->id;
    auto* box = plat::instance_create<ui::obj_message>(0, 0);
    box->make_ok();
    ASSERT_EQ(dimmers().size(), 1u) << "no second dimmer";
    EXPECT_EQ(dimmers()[0]->depth, -400002);
    h.step();
    press_box(200, 180);  // OK
    h.step();
    EXPECT_EQ(h.count<ui::obj_message>(), 0);
    EXPECT_NE(plat::instance_get(window), nullptr);
    ASSERT_EQ(dimmers().size(), 1u) << "the window keeps its own dimmer";
    EXPECT_EQ(dimmers()[0]->depth, -350000) << "behind the window again";
    h.step(ui::release_delay + 1);
    EXPECT_EQ(hero()->go, 1) << "the hero stays held while the window is open";
  }
}

// Over a veil that backs no window (a transition, the darkness strike) a
// box takes the veil too: one shade, a window open while it stands, and the
// veil left where it was when the box goes.
TEST_F(Modal, BoxOverAVeilOfNoWindowDarkensOnceAndLeavesTheVeil) {
  ui::dimmer_create();
  const double veil_depth = dimmers()[0]->depth;
  EXPECT_FALSE(ui::window_open());
  auto* box = plat::instance_create<ui::obj_message>(0, 0);
  box->make_ok();
  ASSERT_EQ(dimmers().size(), 1u) << "no second shade";
  EXPECT_TRUE(ui::window_open()) << "the box counts as a window";
  h.step();
  press_box(200, 180);  // OK
  h.step();
  EXPECT_EQ(h.count<ui::obj_message>(), 0);
  ASSERT_EQ(dimmers().size(), 1u) << "the veil stays";
  EXPECT_EQ(dimmers()[0]->depth, veil_depth);
  EXPECT_FALSE(ui::window_open());
}

// However the windows came to stand over one another, each closing takes
// away its own dimmer and leaves the other window's.
TEST_F(Modal, ClosingAWindowTakesOnlyItsOwnDimmer) {
  for (bool map_first : {false, true}) {
    SCOPED_TRACE(map_first ? "map under the inventory" : "map over the inventory");
    plat::runtime_reset();
    SetUp();
    plat::Instance* map = nullptr;
    if (map_first) map = plat::instance_create<obj_gui_locationmap>(0, 0);
    plat::instance_create<inventory::obj_gui_inv>(0, 0);
    if (!map_first) map = plat::instance_create<obj_gui_locationmap>(0, 0);
    ASSERT_EQ(dimmers().size(), 2u);
    h.step(21);
    press_at(map->x + 440, map->y + 30);  // the map's close button
    h.step();
    EXPECT_EQ(h.count<obj_gui_locationmap>(), 0);
    ASSERT_EQ(h.count<inventory::obj_gui_inv>(), 1);
    ASSERT_EQ(dimmers().size(), 1u) << "the inventory keeps its dimmer";
    EXPECT_EQ(dimmers()[0]->depth, -10004);
    h.step(ui::release_delay + 1);
    EXPECT_EQ(hero()->go, 1) << "still held: the inventory is open";
  }
}

TEST_F(Modal, TheRewardReelWaitsForAnOpenWindowToClose) {
  auto* map = plat::instance_create<obj_gui_locationmap>(0, 0);
  h.step(21);
  ctrl()->enemycol = 0;  // the level's last enemy died
  h.step(5);
  EXPECT_EQ(h.count<obj_gui_slotmachin>(), 0) << "not over the map";
  press_at(map->x + 440, map->y + 30);
  h.step();
  EXPECT_EQ(h.count<obj_gui_slotmachin>(), 1);
  EXPECT_EQ(dimmers().size(), 1u);
}

TEST_F(Modal, BoxClosingOverTheInventoryPutsTheDimmerBackBehindItsPanel) {
  plat::instance_create<inventory::obj_gui_inv>(0, 0);  // opens over its own dimmer
  plat::instance_create<ui::obj_message>(0, 0);
  ASSERT_EQ(dimmers().size(), 1u);
  EXPECT_EQ(dimmers()[0]->depth, -400002) << "lifted in front of the inventory";
  h.step();
  press_box(250, 180);  // No
  h.step();
  EXPECT_EQ(h.count<ui::obj_message>(), 0);
  ASSERT_EQ(dimmers().size(), 1u) << "the inventory keeps its dimmer";
  EXPECT_EQ(dimmers()[0]->depth, -10004) << "not left over the inventory's panel";
}

TEST_F(Modal, OkBoxOverTheDungeonReleasesTheHeroFiveStepsLater) {
  auto* box = plat::instance_create<ui::obj_message>(0, 0);
  box->make_ok();
  box->text = "Not enough mana.";
  h.step();
  press_box(100, 180);  // outside the OK area: nothing
  h.step();
  EXPECT_EQ(h.count<ui::obj_message>(), 1);
  press_box(200, 180);
  EXPECT_EQ(h.count<ui::obj_message>(), 0);
  EXPECT_TRUE(dimmers().empty());
  EXPECT_EQ(ctrl()->alarm[1], ui::release_delay);
  EXPECT_EQ(hero()->go, 1) << "the closing press itself only cleared nothing";
  h.step(ui::release_delay);
  EXPECT_EQ(hero()->go, 0);
  EXPECT_EQ(hero()->stop, 0);
  EXPECT_EQ(ctrl()->pth, 0);
}

TEST_F(Modal, FirstTapAfterAWindowOnlyClearsGo) {
  plat::instance_create<obj_gui_locationmap>(0, 0);
  h.step(21);
  auto* map = h.first<obj_gui_locationmap>();
  press_at(map->x + 440, map->y + 30);  // close
  EXPECT_EQ(h.count<obj_gui_locationmap>(), 0);
  h.step();
  const double x0 = hero()->x;
  press_tile(1, 1);
  h.step(3);
  EXPECT_EQ(hero()->x, x0) << "the tap inside the re-arm only clears go";
  EXPECT_EQ(hero()->go, 0);
}

TEST_F(Modal, OnlyTheNewestOfTwoBoxesAnswersAPress) {
  auto* first = plat::instance_create<ui::obj_message>(0, 0);
  first->make_ok();
  auto* second = plat::instance_create<ui::obj_message>(0, 0);
  second->make_ok();
  const plat::InstanceId first_id = first->id, second_id = second->id;
  h.step();
  press_box(200, 180);
  EXPECT_NE(plat::instance_get(first_id), nullptr) << "the older box stays";
  EXPECT_EQ(plat::instance_get(second_id), nullptr);
  h.step();
  press_box(200, 180);
  EXPECT_EQ(plat::instance_get(first_id), nullptr) << "the next press answers the older box";
}

TEST_F(Modal, MovementWaitsWhileABoxIsOpen) {
  plat::instance_create<ui::obj_message>(0, 0);
  h.step();
  const double x0 = hero()->x, y0 = hero()->y;
  press_tile(1, 3);
  h.step(5);
  EXPECT_EQ(hero()->x, x0);
  EXPECT_EQ(hero()->y, y0);
  EXPECT_EQ(h.count<ui::obj_message>(), 1) << "a press outside its buttons does not close it";
}

TEST_F(Modal, QuitBoxFromTheMenuButtonOnlyWithoutADimmer) {
  plat::instance_create<obj_slot>(0, 0);
  h.step();
  auto* menu = h.first<obj_slot>();
  press_at(menu->x + 420, menu->y + 60);
  EXPECT_EQ(menu->press, 1);
  h.step();
  EXPECT_EQ(menu->press, 0);
  ASSERT_EQ(h.count<ui::obj_message>(), 1);
  auto* box = h.first<ui::obj_message>();
  EXPECT_EQ(box->text, "You really want#to quit?");
  EXPECT_EQ(box->type, ui::message_quit);
  // With the box's dimmer up, the button clicks but opens nothing more.
  press_at(menu->x + 420, menu->y + 60);
  h.step();
  EXPECT_EQ(h.count<ui::obj_message>(), 1);
}

TEST_F(Modal, ExitHatchAsksFiveStepsAfterItIsUsed) {
  auto* hatch = h.first<obj_luck>(true);
  press_tile(3, 2);  // walk next to it first
  walk();
  h.step(tap_rearm_steps);
  press_at(hatch->x, hatch->y);  // next to it: used at once, and armed
  EXPECT_EQ(h.count<ui::obj_message>(), 0);
  // The same press armed it too: the armed use next step sets the question
  // timer to 5 again, so the box comes 6 steps after the press, once.
  h.step(5);
  EXPECT_EQ(h.count<ui::obj_message>(), 0);
  h.step();
  ASSERT_EQ(h.count<ui::obj_message>(), 1);
  h.step(10);
  ASSERT_EQ(h.count<ui::obj_message>(), 1) << "one question";
  auto* box = h.first<ui::obj_message>();
  EXPECT_EQ(box->text, "Getting down to#the next level?");
  EXPECT_EQ(box->type, ui::message_descend);
  walk();
  EXPECT_TRUE(hero_on(4, 2)) << "he walks onto the hatch";
}

TEST_F(Modal, HatchQuestionWaitsForAWindowOpenedMeanwhile) {
  auto* hatch = h.first<obj_luck>(true);
  press_tile(3, 2);
  walk();
  h.step(tap_rearm_steps);
  press_at(hatch->x, hatch->y);
  auto* map = plat::instance_create<obj_gui_locationmap>(0, 0);  // tapped at once
  h.step(40);
  EXPECT_EQ(h.count<ui::obj_message>(), 0) << "no box over the map";
  press_at(map->x + 440, map->y + 30);
  h.step();
  ASSERT_EQ(h.count<ui::obj_message>(), 1) << "asked once the map has closed";
  EXPECT_EQ(h.first<ui::obj_message>()->type, ui::message_descend);
  ASSERT_EQ(dimmers().size(), 1u);
}

TEST_F(Modal, SealedHatchDoesNothing) {
  auto* hatch = h.first<obj_luck>(true);
  hatch->image_index = 1;
  press_tile(3, 2);
  walk();
  h.step(tap_rearm_steps);
  press_at(hatch->x, hatch->y);
  h.step(10);
  EXPECT_EQ(h.count<ui::obj_message>(), 0);
}

TEST_F(Modal, DescendYesRaisesTheLevelAndMilestonesReturnToTheMap) {
  struct DescendCase {
    double from, level_after;
  };
  const DescendCase cases[] = {{1, 2}, {4, 5}, {5, 5}, {15, 15}};
  for (const DescendCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.from);
    plat::runtime_reset();
    SetUp();
    rec()->dunge = c.from;
    auto* box = plat::instance_create<ui::obj_message>(0, 0);
    box->text = "Getting down to#the next level?";
    box->type = ui::message_descend;
    h.step();
    press_box(150, 180);  // Yes
    EXPECT_EQ(rec()->dunge, c.level_after);
    EXPECT_EQ(h.count<ui::obj_message>(), 0);
  }
}

// An open hall wide enough that the view scrolls while the hero walks.
class Hatch : public DungeonTest {
 protected:
  void SetUp() override {
    DungeonTest::SetUp();
    std::vector<std::string> rows(12, std::string(15, '#'));
    for (int r = 5; r <= 10; ++r)
      for (int c = 1; c <= 13; ++c) rows[r][c] = '.';
    rows[8][5] = 'H';
    rows[8][8] = 'X';
    build_fixture(rows);
    h.step(tap_rearm_steps + 1);
  }
  obj_luck* hatch() { return h.first<obj_luck>(true); }
  void tap_hatch() { press_at(hatch()->x, hatch()->y); }
  void settle() {
    walk();
    h.step(10);
    walk();
  }
};

TEST_F(Hatch, TapFromAfarWalksOntoItAndAsksOnce) {
  const double view_x0 = plat::view(0).x;
  tap_hatch();
  settle();
  EXPECT_NE(plat::view(0).x, view_x0) << "the view followed him";
  EXPECT_TRUE(hero_on(8, 8)) << "on the hatch, not where the pointer now lies";
  ASSERT_EQ(h.count<ui::obj_message>(), 1);
  EXPECT_EQ(h.first<ui::obj_message>()->type, ui::message_descend);
  EXPECT_EQ(ctrl()->pth, 0) << "the hatch's walk is not the controller's";
}

TEST_F(Hatch, TapElsewhereOnTheWayDisarmsIt) {
  tap_hatch();
  h.step(3);
  press_tile(5, 6);  // inside the re-arm: no new walk, but it disarms
  settle();
  EXPECT_TRUE(hero_on(8, 8));
  EXPECT_EQ(hatch()->activ, 0);
  EXPECT_EQ(h.count<ui::obj_message>(), 0);
}

TEST_F(Hatch, AfterNoATapFromTheHatchItselfAsksNothing) {
  tap_hatch();
  settle();
  ASSERT_EQ(h.count<ui::obj_message>(), 1);
  auto* box = h.first<ui::obj_message>();
  press_at(box->x + 250, box->y + 180);  // No
  EXPECT_EQ(h.count<ui::obj_message>(), 0);
  h.step(tap_rearm_steps);
  tap_hatch();
  settle();
  EXPECT_EQ(h.count<ui::obj_message>(), 0) << "standing on it is not next to it";
  EXPECT_TRUE(hero_on(8, 8));
}

// The press on a window's button belongs to the window: it never walks the
// hero, not even when the tap re-arm of an earlier walk ran out while the
// window was open and so cleared his hold.
TEST_F(Modal, ClosingAWindowNeverWalksTheHero) {
  const std::vector<std::string> tall = {
      "#########", "#.......#", "#.......#", "#.......#", "#.......#", "#.......#",
      "#.......#", "#.......#", "#.H.....#", "#.......#", "#.......#", "#########",
  };
  struct Case {
    const char* window;
    std::function<plat::Instance*()> open;
    double bx, by;  // the closing button, from the window's corner
  };
  auto box = [](double type, bool ok) {
    return [=]() -> plat::Instance* {
      auto* b = plat::instance_create<ui::obj_message>(0, 0);
      b->type = type;
      if (ok) b->make_ok();
      return b;
    };
  };
  const Case cases[] = {
      {"quit box, No", box(ui::message_quit, false), 254, 181},
      {"descend box, No", box(ui::message_descend, false), 254, 181},
      {"notice, OK", box(0, true), 205, 181},
      {"location map, close",
       [] {
         return static_cast<plat::Instance*>(plat::instance_create<obj_gui_locationmap>(0, 0));
       },
       440, 30},
  };
  for (const Case& c : cases) {
    for (int open_after : {3, 40}) {  // within the walk tap's re-arm, and after it
      SCOPED_TRACE(testing::Message() << c.window << ", opened " << open_after << " steps on");
      plat::runtime_reset();
      DungeonTest::SetUp();
      build_fixture(tall);
      press_tile(2, 7);  // a walk of one tile up
      h.step(open_after);
      plat::Instance* w = c.open();
      const plat::InstanceId id = w->id;
      h.step(60);  // the walk ends and the re-arm runs out with the window open
      ASSERT_FALSE(hero()->on_path());
      const double x0 = hero()->x, y0 = hero()->y;
      press_at(w->x + c.bx, w->y + c.by);
      ASSERT_EQ(plat::instance_get(id), nullptr) << "the button closed the window";
      h.step(40);
      EXPECT_EQ(hero()->x, x0);
      EXPECT_EQ(hero()->y, y0);
      EXPECT_EQ(ctrl()->pth, 0);
    }
  }
}
