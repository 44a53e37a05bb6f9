// The HUD's skill button: its frames by class, the portrait and level-up
// badge, and the release that opens the skill tree and halts the hero.
#include "dungeon/compute.hpp"
#include "dungeon/obj_GUI.hpp"
#include "dungeon/obj_cell.hpp"
#include "dungeon/obj_gui_prokachbutton.hpp"
#include "dungeon_fixture.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/sound.hpp"
#include "progression/obj_gui_prokach.hpp"
#include "ui/obj_black.hpp"

using namespace dungeon;
using dungeon_test::DungeonTest;
using progression::obj_gui_prokach;

namespace {
const std::vector<std::string> room = {
    "##########", "#........#", "#.H......#", "#........#", "##########",
};
}  // namespace

// Needs the loaded assets, since sprites and the click sound are looked up by name. The button is
// never created here: it comes with obj_GUI.
class SkillButton : public DungeonTest {
 protected:
  void SetUp() override {
    DungeonTest::SetUp();
    ASSERT_TRUE(h.load_assets());
    build_fixture(room);
    plat::instance_create<obj_GUI>(0, 0);
    h.step();
  }
  obj_gui_prokachbutton* button() { return h.first<obj_gui_prokachbutton>(); }
  // The button is looked up afresh on each call, so the point stays right after a runtime_reset
  // has replaced the instance.
  double bx() { return button()->x + 42; }
  double by() { return button()->y + 42; }
  int clicks() { return test::sound_plays("snd_click"); }
};

// Runs through the shared table of hero states. The release must drop the pressed mark in each of
// them, also where no tree opens.
TEST_F(SkillButton, ReleaseOnItOpensTheTreeOnlyWhileTheHeroIsFree) {
  for (const dungeon_test::HeroState& c : dungeon_test::hero_states) {
    SCOPED_TRACE(c.name);
    plat::runtime_reset();
    SetUp();
    if (c.set) c.set(*this);
    press_at(bx(), by());
    h.step();
    EXPECT_EQ(h.count<obj_gui_prokach>(), c.free ? 1 : 0);
    EXPECT_EQ(button()->pressed, 0);
  }
}

// The release alone decides whether the tree opens; the press only gives the click and the pressed
// frame. So a gesture begun elsewhere opens it silently, and one begun on the button but released
// away clicks once and opens nothing.
TEST_F(SkillButton, PressFromElsewhereOpensWithoutAClickAndAPressLedAwayOpensNothing) {
  plat::sound_log_clear();
  // Begun on the panel beside the button, where a press walks nobody.
  h.press_room(h.first<obj_GUI>()->x + 240, h.first<obj_GUI>()->y + 90);
  h.step();
  h.release_room(bx(), by());
  h.step();
  EXPECT_EQ(h.count<obj_gui_prokach>(), 1);
  EXPECT_EQ(clicks(), 0);

  // The first half leaves the tree open, which would take the next press, so the second half
  // starts from a new room.
  plat::runtime_reset();
  SetUp();
  plat::sound_log_clear();
  h.press_room(bx(), by());
  h.step();
  EXPECT_EQ(clicks(), 1);
  EXPECT_EQ(button()->image_index, 1) << "the mage's pressed frame";
  h.release_room(tile_cx(6), tile_cy(1));
  h.step();
  EXPECT_EQ(button()->image_index, 0);
  EXPECT_EQ(h.count<obj_gui_prokach>(), 0);
}

// Classes 1 and 2 have their own pair of frames and a portrait; 3 and 4 stay on frame 0, pressed
// or not, with no portrait. The badge depends on point alone and shows for every class.
TEST_F(SkillButton, FramesPortraitAndBadgeByClass) {
  struct Case {
    int hero_class;
    double idle, pressed;
    const char* portrait;  // nullptr: none
  };
  const Case cases[] = {
      {1, 2, 3, "spr_portrets_vor"},
      {2, 0, 1, "spr_portrets_mag"},
      {3, 0, 0, nullptr},
      {4, 0, 0, nullptr},
  };
  const int badge = plat::sprite_find("spr_gui_levelup");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hero_class);
    rec()->char_ = c.hero_class;
    rec()->point = 1;
    h.step();
    EXPECT_EQ(button()->image_index, c.idle);
    h.press_room(bx(), by());
    // Cleared after the press so that the log holds a single step's drawing; a second step would
    // double the counts of 1 expected below.
    plat::draw_log_clear();
    h.step();
    EXPECT_EQ(button()->image_index, c.pressed);
    int portraits = 0, badges = 0;
    for (const plat::DrawCall& d : plat::draw_log()) {
      if (d.type != plat::DrawKind::sprite) continue;
      if (c.portrait && d.sheet == plat::sprite_find(c.portrait)) {
        ++portraits;
        EXPECT_EQ(d.x, button()->x + 16);
        EXPECT_EQ(d.y, button()->y + 16);
      }
      if (d.sheet == plat::sprite_find("spr_portrets_vor") ||
          d.sheet == plat::sprite_find("spr_portrets_mag")) {
        EXPECT_NE(c.portrait, nullptr) << "no portrait for this class";
      }
      if (d.sheet == badge) {
        ++badges;
        EXPECT_EQ(d.x, button()->x + 18);
      }
    }
    EXPECT_EQ(portraits, c.portrait ? 1 : 0);
    EXPECT_EQ(badges, 1);
    // Released off the button so that no tree opens and the next class starts from its idle frame
    // in the same room.
    h.release_room(tile_cx(6), tile_cy(1));
    h.step();
    rec()->point = 0;
    plat::draw_log_clear();
    h.step();
    for (const plat::DrawCall& d : plat::draw_log())
      EXPECT_FALSE(d.type == plat::DrawKind::sprite && d.sheet == badge) << "no points, no badge";
  }
}

// Opening the tree must halt a hero whose walking flag is already down, so the halt cannot rest on
// pth. Closing it sets alarm[1], the same timer that re-arms taps, to 5.
TEST_F(SkillButton, OpenedAfterTheWalkFlagDropsTheTreeStopsTheHeroOnHisTileAndClosingFreesHim) {
  press_tile(7, 2);
  h.step(31);  // the walking flag is down half a second after the tap
  ASSERT_EQ(ctrl()->pth, 0);
  ASSERT_TRUE(hero()->on_path()) << "still walking";
  // Taken before the press because he keeps moving. He started at x 210 and has gone about 32
  // steps of 5 px, so he is near 370, and 370 / 84 gives column 4. He must stop there and not go
  // on to column 7.
  const int col = static_cast<int>(hero()->x / 84);
  press_at(bx(), by());
  h.step();
  ASSERT_EQ(h.count<obj_gui_prokach>(), 1);
  EXPECT_EQ(hero()->go, 1);
  walk();
  EXPECT_TRUE(hero_on(col, 2)) << "stopped on the tile under him";
  // Gives the tree time to slide in; the close point is read from its position afterwards.
  h.step(25);
  obj_gui_prokach* tree = h.first<obj_gui_prokach>();
  press_at(tree->x + 348, tree->y + 31);
  EXPECT_EQ(h.count<obj_gui_prokach>(), 0);
  EXPECT_EQ(h.count<ui::obj_black>(), 0);
  EXPECT_EQ(ctrl()->alarm[1], 5);
}
