// The HUD's map button and the location map window.
#include <SDL_image.h>

#include <algorithm>

#include "combat/obj_enemy1.hpp"
#include "dungeon/hud_orbs.hpp"
#include "dungeon/obj_GUI.hpp"
#include "dungeon/obj_gui_invbutton.hpp"
#include "dungeon/obj_gui_locationmap.hpp"
#include "dungeon/obj_gui_map.hpp"
#include "dungeon/obj_gui_prokachbutton.hpp"
#include "dungeon/obj_slot.hpp"
#include "dungeon_fixture.hpp"
#include "inventory/obj_gui_inv.hpp"
#include "inventory/obj_zeliy_inv.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/fonts.hpp"
#include "platform/sound.hpp"
#include "state/code_tables.hpp"
#include "support/bag.hpp"
#include "ui/modal.hpp"
#include "ui/obj_black.hpp"
#include "ui/screen_kit.hpp"

using namespace dungeon;
using dungeon_test::DungeonTest;

namespace {
// Column and row count from 0, so the hero's H stands on tile (2, 2). The tests press the floor at
// (3, 1), (4, 1) and (4, 2) and rely on these being open tiles; moving the walls or the H breaks
// them.
const std::vector<std::string> room = {
    "#######", "#.....#", "#.H...#", "#.....#", "#######",
};
}  // namespace

// Creates just the two panels itself; the tests look the buttons up rather than create them.
// Several tests call plat::runtime_reset() and then SetUp() again for each row of a table, so
// SetUp must work from an empty runtime, and a pointer taken before the reset must not be used
// after it.
class Hud : public DungeonTest {
 protected:
  void SetUp() override {
    DungeonTest::SetUp();
    build_fixture(room);
    plat::instance_create<obj_GUI>(0, 0);
    plat::instance_create<obj_slot>(0, 0);
    // PanelsAndButtonsFollowTheView reads positions without a step of its own, so it depends on
    // this one having run.
    h.step();
  }
  obj_gui_map* map_button() { return h.first<obj_gui_map>(); }
  // The point lies 40 px right of and below the button's position. The button is looked up afresh
  // on each call because the runtime may have been reset since the last one; the result is not
  // checked for null, so the panels have to exist first.
  void tap_map_button() {
    auto* b = map_button();
    press_at(b->x + 40, b->y + 40);
    h.step();
  }
};

// Runs once per entry of the fixture's hero_states table. The order inside the loop matters:
// reset, rebuild, then put the hero into the state, since a rebuild after c.set would replace the
// hero it had changed. An entry with no set function tests the hero as SetUp leaves him.
TEST_F(Hud, MapButtonOpensTheMapOnlyWhenTheHeroIsFree) {
  for (const dungeon_test::HeroState& c : dungeon_test::hero_states) {
    SCOPED_TRACE(c.name);
    plat::runtime_reset();
    SetUp();
    if (c.set) c.set(*this);
    tap_map_button();
    EXPECT_EQ(h.count<obj_gui_locationmap>(), c.free ? 1 : 0);
    EXPECT_EQ(map_button()->image_index, 0) << "up again after any release";
  }
}

// Crosses three buttons with the hero states. A press must both click and show as held when the
// hero is free, and do neither when he is not, so one flag, c.free, gives the expected value of
// both checks.
TEST_F(Hud, PanelButtonsClickAndShowPressedOnlyWhileTheHeroIsFree) {
  struct Button {
    const char* name;
    plat::KindId kind;
    double dx;  // from the panel's corner, all at y 140
    // Hides where a button keeps its held state: the skill tree's button has a pressed field,
    // while the other two show it by their image_index. Both read 1 when held and 0 when up.
    std::function<double(plat::Instance&)> pressed;
  };
  const Button buttons[] = {
      {"skill tree", obj_gui_prokachbutton::kind_id(), 100,
       [](plat::Instance& b) { return static_cast<obj_gui_prokachbutton&>(b).pressed; }},
      {"inventory", obj_gui_invbutton::kind_id(), 194,
       [](plat::Instance& b) { return b.image_index; }},
      {"map", obj_gui_map::kind_id(), 288, [](plat::Instance& b) { return b.image_index; }},
  };
  for (const Button& b : buttons)
    for (const dungeon_test::HeroState& c : dungeon_test::hero_states) {
      SCOPED_TRACE(testing::Message() << b.name << ", " << c.name);
      plat::runtime_reset();
      SetUp();
      plat::SoundInfo click;
      click.name = "snd_click";
      // The id is kept to tell this click from other sounds in the log. It is registered anew for
      // each case, after the reset.
      const int snd = plat::sound_add(click);
      if (c.set) c.set(*this);
      auto* panel = h.first<obj_GUI>();
      plat::Instance* button = h.all(b.kind).front();
      EXPECT_EQ(button->x, panel->x + b.dx);
      EXPECT_EQ(button->y, panel->y + 140);
      // Cleared just before the press, so the count below covers the press and the one step after
      // it and nothing from the setup.
      plat::sound_log_clear();
      // A press with no release, so the held look can be read before the button is let go further
      // down.
      h.press_room(button->x + 40, button->y + 40);
      h.step();
      int clicks = 0;
      // The comparison yields 0 or 1, so the sum is the number of times this sound was played; a
      // click played twice would give 2 and fail.
      for (const plat::SoundCall& s : plat::sound_log())
        clicks += s.type == plat::SoundCall::play && s.sound == snd;
      EXPECT_EQ(clicks, c.free ? 1 : 0);
      EXPECT_EQ(b.pressed(*button), c.free ? 1 : 0);
      // Tile (3, 1) is open floor away from the panel. The button has to lift although the release
      // does not land on it; otherwise it would stay drawn as pressed.
      h.release_room(tile_cx(3), tile_cy(1));  // released off the button
      h.step();
      EXPECT_EQ(b.pressed(*button), 0) << "any release lifts it";
    }
}

// The time runs from the first setting: 30 steps with n at 2 and 30 more with n at 1 make 60, and
// the next step puts n back to 0. If the second setting restarted the count, the face would last
// until step 90 and the final check would fail.
TEST_F(Hud, PortraitExpressionShowsAtMostSixtyStepsFromItsFirstSetting) {
  auto* b = h.first<obj_gui_prokachbutton>();
  b->n = 2;  // hurt, drawn from the next step on
  h.step(30);
  b->n = 1;  // an item found meanwhile does not lengthen it
  h.step(30);
  EXPECT_EQ(b->n, 1) << "drawn in sixty steps";
  h.step();
  EXPECT_EQ(b->n, 0) << "back to normal before the sixty-first draws";
}

TEST_F(Hud, MenuButtonShowsDisabledWhileADimmerExists) {
  plat::SpriteInfo sheet;
  sheet.name = "spr_gui_menu";
  sheet.frames = 2;
  sheet.w = sheet.h = 84;
  const int menu = plat::sprite_add(sheet);
  // Gathers the frames in which the menu sheet was drawn, in drawing order. It reads the whole
  // log, so the log is cleared before each step that is to be judged; comparing the full list also
  // catches an overlay drawn twice.
  auto menu_frames = [&] {
    std::vector<int> frames;
    for (const plat::DrawCall& d : plat::draw_log())
      if (d.type == plat::DrawKind::sprite && d.sheet == menu) frames.push_back(d.frame);
    return frames;
  };
  auto* top = h.first<obj_slot>();
  plat::draw_log_clear();
  h.step();
  EXPECT_TRUE(menu_frames().empty()) << "no overlay while up";
  // The press is not released for the rest of the test. The last check therefore proves that the
  // disabled frame 1 replaces the held frame 0 rather than being drawn along with it.
  h.press_room(top->x + 420, top->y + 60);
  plat::draw_log_clear();
  h.step();
  EXPECT_EQ(menu_frames(), std::vector<int>{0}) << "held down";
  plat::instance_create<ui::obj_black>(0, 0);
  plat::draw_log_clear();
  h.step();
  EXPECT_EQ(menu_frames(), std::vector<int>{1}) << "disabled over a window";
}

TEST_F(Hud, PressThatSlidesOntoTheMapButtonNeverOpensIt) {
  auto* b = map_button();
  h.press_room(tile_cx(4), tile_cy(1));
  h.step();
  // The release alone lands on the map button. The inventory button below behaves differently: it
  // opens on a release over it even if the press began elsewhere.
  h.release_room(b->x + 40, b->y + 40);
  h.step();
  EXPECT_EQ(h.count<obj_gui_locationmap>(), 0);
}

TEST_F(Hud, InventoryButtonOpensTheInventoryWhereverThePressBegan) {
  struct Open {
    const char* name;
    std::function<void(Hud&)> before;
    int press_tile_c;  // the press begins on this tile of row 2, 0 on the button
    bool opens;
  };
  // The third row hangs on the step between press and release: the press on tile (4, 2) sets the
  // hero walking, so he is no longer free when the release reaches the button. Tile (2, 2) is his
  // own, so a press there starts no walk and the inventory opens.
  const Open cases[] = {
      {"free", {}, 0, true},
      {"pressed on the hero, released on the button", {}, 2, true},
      {"pressed on the floor: he walks, so it stays shut", {}, 4, false},
      {"in a fight", [](Hud& t) { t.hero()->boy = t.hero()->stop = 1; }, 0, false},
      {"walking from a tap", [](Hud& t) { t.ctrl()->pth = 1; }, 0, false},
      {"a window open", [](Hud&) { ui::dimmer_create(); }, 0, false},
  };
  for (const Open& c : cases) {
    SCOPED_TRACE(c.name);
    plat::runtime_reset();
    SetUp();
    if (c.before) c.before(*this);
    auto* b = h.first<obj_gui_invbutton>();
    // Column 0 is wall in this room, which leaves 0 free to mean that the press begins on the
    // button itself.
    if (c.press_tile_c > 0)
      h.press_room(tile_cx(c.press_tile_c), tile_cy(2));
    else
      h.press_room(b->x + 40, b->y + 40);
    h.step();
    h.release_room(b->x + 40, b->y + 40);
    h.step();
    EXPECT_EQ(h.count<inventory::obj_gui_inv>(), c.opens ? 1 : 0);
    EXPECT_EQ(b->image_index, 0);
    if (c.opens) {
      EXPECT_EQ(hero()->go, 1) << "the screen holds the hero";
      EXPECT_TRUE(hero_on(2, 2)) << "halted on his tile";
    }
  }
}

TEST_F(Hud, QuickSlotPotionsStandOnTheTopPanelFromTheLevelsStart) {
  // Slot 1 gets a stack of 3 and slot 3 a single potion, while slot 2 stays empty to show that an
  // empty slot has no icon.
  test::put_quick(*rec(), 1, 0, state::sheet_zeliy, 3);
  test::put_quick(*rec(), 3, 6, state::sheet_zeliy, 1);
  // The quick slots were filled after SetUp had made the panel, so its room start is run by hand
  // to build the icons from the record. They must exist at once, before any step; their places on
  // the panel are checked after one.
  h.first<obj_slot>()->on_room_start();
  ASSERT_NE(inventory::quick_slot_icon(1), nullptr);
  EXPECT_EQ(inventory::quick_slot_icon(2), nullptr);
  ASSERT_NE(inventory::quick_slot_icon(3), nullptr);
  EXPECT_EQ(inventory::quick_slot_icon(1)->col, 3);
  h.step();
  EXPECT_EQ(inventory::quick_slot_icon(3)->x, h.first<obj_slot>()->x + 289);
  EXPECT_EQ(inventory::quick_slot_icon(3)->y, h.first<obj_slot>()->y + 59);
  // In front of the panel: the panel lies behind every item icon.
  EXPECT_LT(inventory::quick_slot_icon(3)->depth, h.first<obj_slot>()->depth);
}

// The offsets are taken from view 0 and not from the room's corner: the bottom panel sits 536 px
// below the view's top, and the map button another 140 px below that, at 676.
TEST_F(Hud, PanelsAndButtonsFollowTheView) {
  auto* panel = h.first<obj_GUI>();
  EXPECT_EQ(panel->x, plat::view(0).x);
  EXPECT_EQ(panel->y, plat::view(0).y + 536);
  EXPECT_EQ(map_button()->x, panel->x + 288);
  EXPECT_EQ(map_button()->y, panel->y + 140);
  EXPECT_EQ(h.first<obj_slot>()->y, plat::view(0).y);
}

TEST_F(Hud, ExperienceBarStaysWithinItsFrame) {
  struct BarCase {
    double ex, exup, width;
  };
  // The full bar is 290 px wide and the width is the share earned: 50 of 100 gives 145. Above the
  // maximum it stops at 290 and below zero at 0. A maximum of 0 or less gives an empty bar, so
  // there is no division by zero.
  const BarCase cases[] = {{0, 100, 0},   {50, 100, 145}, {100, 100, 290}, {300, 100, 290},
                           {-20, 100, 0}, {10, 0, 0},     {10, -5, 0}};
  for (const BarCase& c : cases)
    EXPECT_EQ(exp_bar_width(c.ex, c.exup), c.width) << c.ex << " of " << c.exup;
}

TEST_F(Hud, LocationMapSlidesInDrawsWhatWasSeenAndClosesByItsButton) {
  tap_map_button();
  auto* map = h.first<obj_gui_locationmap>();
  ASSERT_NE(map, nullptr);
  // The window starts 480 px left of its resting place, which is 1 px inside the view, and has
  // moved 24 px by now. At 24 px a step the whole way takes 20 moves, so the 20 further steps are
  // enough, and sdvig, the distance left, ends at 0.
  EXPECT_EQ(map->x, plat::view(0).x + 1 - 480 + 24);
  h.step(20);
  EXPECT_EQ(map->sdvig, 0);
  EXPECT_EQ(map->x, plat::view(0).x + 1);
  // A close press at the window's slid-in spot.
  press_at(map->x + 440, map->y + 30);
  EXPECT_EQ(h.count<obj_gui_locationmap>(), 0);
  EXPECT_TRUE(h.all(ui::obj_black::kind_id()).empty());
  // No step is run between the press and these checks, so the alarm is read at the value the
  // closing gave it, before it can count down.
  EXPECT_EQ(ctrl()->alarm[1], 5);
}

TEST_F(Hud, LocationMapIconsShowTheMapCodesAtTheirTiles) {
  plat::SpriteInfo sheet;
  sheet.name = "spr_gui_locationmap_icon";
  sheet.frames = 13;
  sheet.w = sheet.h = 20;
  const int icons = plat::sprite_add(sheet);
  // The map array is offset from the tiles by 1 in columns and 2 in rows, so tile (1, 2) is stored
  // at (2, 4).
  dmap_set(1 + 1, 2 + 2, 10);  // tile (1, 2): an exit mark
  plat::instance_create<obj_gui_locationmap>(0, 0);
  // Lets the window finish sliding in, so that the icon positions are compared with a window at
  // rest.
  h.step(21);
  auto* map = h.first<obj_gui_locationmap>();
  plat::draw_log_clear();
  h.step();
  int drawn = 0, exit_marks = 0;
  for (const plat::DrawCall& d : plat::draw_log()) {
    if (d.type != plat::DrawKind::sprite || d.sheet != icons) continue;
    ++drawn;
    if (d.frame == 10) {
      ++exit_marks;
      // For tile (1, 2) this is 24 + 20 = 44 across and, below, 90 + 40 = 130 down from the
      // window's corner.
      EXPECT_EQ(d.x, map->x + 24 + 20 * 1) << "tile (c, r) at (24 + 20c, 90 + 20r)";
      EXPECT_EQ(d.y, map->y + 90 + 20 * 2);
    }
  }
  // One icon is drawn for each tile of a 21 by 21 grid, 441 in all, although the room built here
  // has only 7 by 5 tiles.
  EXPECT_EQ(drawn, 21 * 21);
  EXPECT_EQ(exit_marks, 1);
}

TEST(HudOrbs, CoverStaysWithinTheOrb) {
  struct OrbCase {
    double value, maximum, cover;
  };
  // The cover is the empty part of a 76 px orb: 25 of 50 leaves half, 38. Values over the maximum
  // count as full and those below zero as empty. A maximum of 0 or less covers the whole orb,
  // whatever the value; for -5 of -5 a plain ratio would wrongly give a full orb.
  const OrbCase cases[] = {
      {50, 50, 0},   {0, 50, 76}, {25, 50, 38}, {60, 50, 0},
      {-10, 50, 76}, {10, 0, 76}, {0, 0, 76},   {-5, -5, 76},
  };
  for (const OrbCase& c : cases)
    EXPECT_EQ(dungeon::orb_cover(c.value, c.maximum), c.cover) << c.value << " of " << c.maximum;
}

TEST_F(Hud, OrbsDrawTheirCoversAndValuesOnThePanel) {
  plat::SpriteInfo sheet;
  sheet.name = "spr_gui_manahp";
  sheet.w = 78;
  sheet.h = 76;
  const int cover = plat::sprite_add(sheet);
  rec()->hp = 20;
  rec()->maxhp = 80;
  rec()->mana = 40;
  rec()->maxmana = 40;
  plat::draw_log_clear();
  dungeon::draw_orbs(*rec());
  // Drawing also stores the cover heights in the record. Health 20 of 80 leaves three quarters
  // empty, 76 * 0.75 = 57, and full mana leaves 0.
  EXPECT_EQ(rec()->uron, 57);
  EXPECT_EQ(rec()->rashod, 0);
  auto* panel = h.first<obj_GUI>();
  int covers = 0;
  std::vector<std::string> texts;
  for (const plat::DrawCall& d : plat::draw_log()) {
    if (d.type == plat::DrawKind::sprite && d.sheet == cover) ++covers;
    if (d.type == plat::DrawKind::text) texts.push_back(d.text);
  }
  EXPECT_EQ(covers, 1) << "a full orb draws no cover";
  // Each number is drawn twice, the second time 2 px right and down, as the positions in
  // TextsAreCentredOnTheirPointsAcrossAndDown show; hence the pairs, health first.
  EXPECT_EQ(texts, (std::vector<std::string>{"20", "20", "40", "40"}));
  EXPECT_EQ(panel->y, plat::view(0).y + 536);
}

// A blow past death leaves health below 0: the orb shows 0 as a player
// expects; mana spent below 0 by a cast still shows as it stands.
TEST_F(Hud, HealthOrbNeverShowsANegativeNumberManaDoes) {
  struct OrbValues {
    double hp, mana;
    const char *hp_text, *mana_text;
  };
  // Only health is held at 0: -10 shows as "0" for health but as "-10" for mana. The row with -0.5
  // makes sure that a fraction below zero does not come out as "-0" or "-1".
  const OrbValues cases[] = {
      {-2, 5, "0", "5"},  {-10, -10, "0", "-10"}, {-0.5, 0, "0", "0"},
      {0, -3, "0", "-3"}, {7, 7, "7", "7"},
  };
  rec()->maxhp = rec()->maxmana = 50;
  for (const OrbValues& c : cases) {
    SCOPED_TRACE(testing::Message() << "hp " << c.hp << ", mana " << c.mana);
    rec()->hp = c.hp;
    rec()->mana = c.mana;
    plat::draw_log_clear();
    dungeon::draw_orbs(*rec());
    std::vector<std::string> texts;
    for (const plat::DrawCall& d : plat::draw_log())
      if (d.type == plat::DrawKind::text) texts.push_back(d.text);
    EXPECT_EQ(texts, (std::vector<std::string>{c.hp_text, c.hp_text, c.mana_text, c.mana_text}));
  }
}

// Every HUD text placed "centred on" a point is centred there on both axes.
TEST_F(Hud, TextsAreCentredOnTheirPointsAcrossAndDown) {
  // The values all differ, so each text found in the log points to a single counter.
  rec()->hp = 33;
  rec()->mana = 44;
  rec()->maxhp = rec()->maxmana = 100;
  rec()->gold = 55;
  rec()->key = 2;
  rec()->level = 7;
  plat::draw_log_clear();
  h.step();
  dungeon::draw_orbs(*rec());  // the record draws them in the dungeon room only
  auto* panel = h.first<obj_GUI>();
  struct Case {
    const char* text;
    double x, y;  // from the bottom panel's corner
  };
  const Case cases[] = {
      {"33", 51, 170}, {"33", 53, 172}, {"44", 434, 170},    {"44", 436, 172},
      {"55", 62, 238}, {"2", 118, 238}, {"Lvl 7", 156, 238},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text << " at " << c.x << "," << c.y);
    int found = 0;
    // A match needs the text and the exact point. The same text may be drawn there more than once,
    // so at least one is required, and every match must be centred on both axes.
    for (const plat::DrawCall& d : plat::draw_log()) {
      if (d.type != plat::DrawKind::text || d.text != c.text || d.x != panel->x + c.x ||
          d.y != panel->y + c.y)
        continue;
      ++found;
      EXPECT_EQ(d.halign, plat::HAlign::center);
      EXPECT_EQ(d.valign, plat::VAlign::middle);
    }
    EXPECT_GE(found, 1);
  }
}

// The widest counts the game keeps (a slot brings gold to 999 999 and a
// stack to 999 at most) stand clear of the coin and the key drawn on the
// panel, of each other and of the level, and a stack's count stays inside
// its quick slot.
class HudCounters : public DungeonTest {
 protected:
  void SetUp() override {
    DungeonTest::SetUp();
    // The tests of this class measure real text widths, so the fonts have to be loaded. A failed
    // assertion in SetUp keeps the test body from running.
    ASSERT_TRUE(h.load_assets());
    build_fixture(room);
    plat::instance_create<obj_GUI>(0, 0);
    plat::instance_create<obj_slot>(0, 0);
    h.step();
  }
  // found tells a text that was not drawn from one that spans 0 to 0; check it before comparing
  // the edges.
  struct Span {
    double left = 0, right = 0;
    bool found = false;
  };
  // Where a text of the last frame reaches across, by its font's width.
  static Span span_of(const std::string& text) {
    Span s;
    for (const plat::DrawCall& d : plat::draw_log()) {
      if (d.type != plat::DrawKind::text || d.text != text) continue;
      // For a text draw, the call's sheet holds the font. A centred text 60 px wide at x 100 spans
      // 70 to 130. If the text was drawn more than once, the last draw counts.
      const double w = plat::font_text_width(d.sheet, text) * d.xscale;
      const double left = d.halign == plat::HAlign::center ? d.x - w / 2 : d.x;
      s = {left, left + w, true};
    }
    return s;
  }
};

TEST_F(HudCounters, WidestCountsCoverNeitherTheirIconsNorEachOther) {
  // The panel picture's coin and key, in columns from its corner.
  constexpr double coin_right = 47, key_left = 90, key_right = 109, bar_left = 180;
  struct Case {
    double gold, key, level;
  };
  // Texts are looked up by content alone, so the three in a row must differ. Gold has the 43
  // columns from 47 to 90, and the key count and the level share the 71 from 109 to 180.
  const Case cases[] = {{999999, 999, 1}, {99999, 99, 99}, {999999, 9999, 9}, {5, 12, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.gold << " gold, " << c.key << " keys, level " << c.level);
    rec()->gold = c.gold, rec()->key = c.key, rec()->level = c.level;
    plat::draw_log_clear();
    h.step();
    const double x = h.first<obj_GUI>()->x;
    const Span gold = span_of(ui::whole_number_text(c.gold));
    const Span key = span_of(ui::whole_number_text(c.key));
    const Span level = span_of("Lvl " + ui::whole_number_text(c.level));
    ASSERT_TRUE(gold.found && key.found && level.found);
    EXPECT_GT(gold.left, x + coin_right);
    EXPECT_LT(gold.right, x + key_left);
    EXPECT_GT(key.left, x + key_right);
    EXPECT_LT(key.right, level.left);
    EXPECT_LT(level.right, x + bar_left);
  }
}

TEST_F(HudCounters, AFullStacksCountStaysInsideItsQuickSlot) {
  test::put_quick(*rec(), 1, 0, state::sheet_zeliy, 999);
  h.first<obj_slot>()->on_room_start();
  plat::draw_log_clear();
  h.step();
  const double centre = h.first<obj_slot>()->x + 61;
  const Span count = span_of("999");
  ASSERT_TRUE(count.found);
  // The slot's inner frame lies 36 px either side of its centre.
  EXPECT_GT(count.left, centre - 36);
  EXPECT_LT(count.right, centre + 36);
}

// Each panel's press box covers its whole picture, so no press on it
// reaches the floor; the bottom panel's begins at its picture's first row
// that shows, so the floor seen above it takes taps.
TEST(HudPictures, PanelPressBoxesMatchTheirPictures) {
  test::Harness h;
  ASSERT_TRUE(h.load_assets());
  plat::room_add({"panels", 480, 800, {}});
  plat::runtime_start();
  struct Case {
    const char* sheet;
    plat::Instance* panel;
    // True asks for the box's top to equal the first visible row; false lets it begin higher, as
    // long as it covers the picture.
    bool starts_where_it_shows;
  };
  const Case cases[] = {
      {"spr_gui", plat::instance_create<obj_GUI>(0, 0), true},
      {"spr_slot", plat::instance_create<obj_slot>(0, 0), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sheet);
    const plat::SpriteInfo* info = plat::sprite_info(plat::sprite_find(c.sheet));
    ASSERT_NE(info, nullptr);
    SDL_Surface* raw = IMG_Load(info->file.c_str());
    ASSERT_NE(raw, nullptr);
    // In this format a pixel is four bytes with alpha last, whatever the file used, so the scan
    // below can read px[3].
    SDL_Surface* png = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    // The bounds start inside out, so the first visible pixel sets all four.
    int top = png->h, bottom = -1, left = png->w, right = -1;
    for (int y = 0; y < info->h; ++y)
      for (int x = 0; x < info->w; ++x) {
        // Rows are pitch bytes apart, which can be more than 4 times the width, so the row offset
        // must use pitch.
        const auto* px = static_cast<const Uint8*>(png->pixels) + y * png->pitch + 4 * x;
        if (px[3] == 0) continue;
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        left = std::min(left, x);
        right = std::max(right, x);
      }
    SDL_FreeSurface(png);
    // With the panel at 0, 0 its box can be compared directly with pixel positions in the picture.
    c.panel->x = c.panel->y = 0;
    const plat::Box b = c.panel->bbox();
    EXPECT_LE(b.left, left);
    EXPECT_GT(b.right, right);
    EXPECT_LE(b.top, top);
    if (c.starts_where_it_shows) {
      EXPECT_EQ(b.top, top) << "the box begins where the picture shows";
    }
    EXPECT_GT(b.bottom, bottom) << "the box covers the picture's last row";
  }
}

// An enemy's health number stands 72 px above it and its status icons at its
// upper corners; one hidden under a panel shows neither beside or over the
// panel, while every other keeps both.
class HudCover : public DungeonTest {
 protected:
  // Loads the assets only. The test itself calls DungeonTest::SetUp() for each case, after
  // resetting the runtime.
  void SetUp() override { ASSERT_TRUE(h.load_assets()); }
  // A walled hall of the level's size with the hero in its middle, so the
  // view stands away from the room's corner.
  static std::vector<std::string> hall() {
    std::vector<std::string> rows(21, "#" + std::string(19, '.') + "#");
    rows.front() = rows.back() = std::string(21, '#');
    rows[10][10] = 'H';
    return rows;
  }
};

TEST_F(HudCover, EnemyHiddenUnderAPanelShowsNoHealthNumberOrStatusIcon) {
  struct Case {
    const char* where;
    double x, y;  // in the play view
    bool number;
  };
  // The number stands at y - 72 and the bottom panel's corner at 536. An enemy at 600 has its
  // number at 528, above the corner; one at 630 has it at 558, below. The last field is the
  // expected result for the status icon too.
  const Case cases[] = {
      {"wholly under the bottom panel", 240, 630, false},
      {"under the bottom panel, partly off the view's left edge", 10, 700, false},
      {"its head above the bottom panel", 240, 600, true},
      {"wholly under the top panel", 100, 60, false},
      // The top panel takes the presses of its whole strip; what stands in
      // it counts as under the panel.
      {"beside the menu button, in the top panel's strip", 430, 70, false},
      {"its feet below the top panel", 100, 100, true},
      {"in the open", 400, 450, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    plat::runtime_reset();
    DungeonTest::SetUp();
    build_fixture(hall());
    plat::instance_create<obj_GUI>(0, 0);
    plat::instance_create<obj_slot>(0, 0);
    h.step();
    const plat::View& v = plat::view(0);
    // With the view away from the room's corner, view and room coordinates differ, so a mix-up of
    // the two would show in the cases below.
    ASSERT_GT(v.x, 0);
    ASSERT_GT(v.y, 0);
    auto* e = plat::instance_create<combat::obj_enemy1>(v.x + c.x, v.y + c.y);
    e->hp = 17;
    ASSERT_TRUE(e->give_status(combat::status_poisoned));
    plat::draw_log_clear();
    h.step();
    // An inactive enemy could draw nothing for that reason alone, and the hidden cases would then
    // pass without testing the panels.
    ASSERT_TRUE(e->active);
    const int icon = plat::sprite_find("spr_effect_poison_hero");
    bool number = false, icon_drawn = false;
    for (const plat::DrawCall& d : plat::draw_log()) {
      if (d.type == plat::DrawKind::text && d.text == "17" && d.x == e->x && d.y == e->y - 72)
        number = true;
      if (d.type == plat::DrawKind::sprite && d.sheet == icon) icon_drawn = true;
    }
    EXPECT_EQ(number, c.number);
    EXPECT_EQ(icon_drawn, c.number);
  }
}
