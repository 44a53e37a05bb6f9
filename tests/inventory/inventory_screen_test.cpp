// The inventory screen: opening over its dimmer, sliding in, building one
// icon per occupied place, paging, the stat column's colours, the drop
// highlights, and closing with the quick slots' icons back on the HUD.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "inventory/obj_gui_inv.hpp"
#include "inventory_fixture.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/fonts.hpp"
#include "ui/modal.hpp"
#include "ui/obj_black.hpp"
#include "ui/obj_message.hpp"

using inventory_test::InventoryTest;
using namespace inventory;
namespace st = state;

namespace {

class InventoryScreen : public InventoryTest {
 protected:
  // The grid holds something on every page, two slots are worn and two
  // quick slots hold potions.
  void stock() {
    put_cell(1, 1, st::type_weapon, 3, st::sheet_weapon);
    put_cell(2, 3, st::type_potion, 0, st::sheet_zeliy, 4);
    put_cell(4, 2, st::type_ingredient, 7, st::sheet_craft, 9);
    put_cell(5, 1, st::type_armor, 2, st::sheet_armor2);
    put_cell(10, 3, st::type_ring, 5, st::sheet_ring);
    put_worn(st::slot_weapon, st::type_weapon, 0, st::sheet_weapon);
    put_worn(st::slot_ring, st::type_ring, 3, st::sheet_ring2);
    put_quick(1, 6, st::sheet_zeliy, 2);
    put_quick(3, 1, st::sheet_zeliy_craft, 5);
  }

  // Every icon's place, as (i, j) with its kind's type.
  std::multiset<std::string> places() const {
    std::multiset<std::string> out;
    for (obj_inv* icon : icons())
      out.insert(std::to_string(int(icon->type)) + "@" + std::to_string(int(icon->i)) + "," +
                 std::to_string(int(icon->j)));
    return out;
  }
};

TEST_F(InventoryScreen, OpensOverItsDimmerSlidesInThenBuildsOneIconPerPlace) {
  stock();
  inventory::quick_slot_icons_create();  // as the top HUD panel did at room start
  ASSERT_EQ(icons().size(), 2u);
  inventory_open();
  ASSERT_NE(screen(), nullptr);
  ASSERT_EQ(h.count<ui::obj_black>(), 1);
  EXPECT_EQ(h.first<ui::obj_black>()->depth, -10004);
  EXPECT_TRUE(icons().empty()) << "the HUD's quick-slot icons go at opening";
  EXPECT_EQ(screen()->page, 1);
  EXPECT_EQ(screen()->sdvig, 480);
  for (int s = 1; s <= 20; ++s) {
    h.step();
    EXPECT_EQ(screen()->x, plat::view(0).x - (480 - 24 * s));
    EXPECT_TRUE(icons().empty()) << "no icon while sliding, step " << s;
  }
  h.step();
  EXPECT_TRUE(icons().empty()) << "the build is one step away";
  h.step();
  const std::multiset<std::string> page1 = {"2@1,1", "1@2,3", "1@1,0", "1@3,0", "2@1,0", "6@6,0"};
  EXPECT_EQ(places(), page1);
  // Each stands on its place and fades in over 10 steps.
  EXPECT_EQ(icon_at(cell(2, 3))->col, 4);
  EXPECT_EQ(icon_at(quick(3))->col, 5);
  EXPECT_EQ(icon_at(slot(st::slot_ring))->spr, st::sheet_ring2);
  // Each fades in over 10 steps, the step of the build being the first.
  for (obj_inv* icon : icons()) EXPECT_NEAR(icon->image_alpha, 0.1, 1e-9);
  h.step(8);
  for (obj_inv* icon : icons()) EXPECT_LT(icon->image_alpha, 1);
  h.step();
  for (obj_inv* icon : icons()) EXPECT_NEAR(icon->image_alpha, 1, 1e-9);
}

TEST_F(InventoryScreen, PagesWrapBothWaysAndRebuildEveryIcon) {
  stock();
  open();
  const Point next{322, 441}, previous{60, 441};
  struct Turn {
    Point button;
    double page, page2;
    std::vector<std::string> grid_icons;  // those the page shows
  };
  const Turn turns[] = {
      {next, 3, 2, {"8@4,2"}},  {next, 5, 3, {"3@5,1"}},          {next, 7, 4, {}},
      {next, 9, 5, {"6@10,3"}}, {next, 1, 1, {"2@1,1", "1@2,3"}}, {previous, 9, 5, {"6@10,3"}},
      {previous, 7, 4, {}},
  };
  for (const Turn& t : turns) {
    SCOPED_TRACE(t.page);
    const plat::InstanceId worn_before = icon_at(slot(st::slot_weapon))->id;
    h.press(t.button.x, t.button.y);
    h.step();
    EXPECT_EQ(screen()->page, t.page);
    EXPECT_EQ(screen()->page2, t.page2);
    EXPECT_TRUE(icons().empty());
    h.release(t.button.x, t.button.y);
    h.step();
    std::multiset<std::string> expected = {"1@1,0", "1@3,0", "2@1,0", "6@6,0"};
    expected.insert(t.grid_icons.begin(), t.grid_icons.end());
    EXPECT_EQ(places(), expected);
    EXPECT_NE(icon_at(slot(st::slot_weapon))->id, worn_before) << "worn icons are built anew";
    EXPECT_LT(icon_at(slot(st::slot_weapon))->image_alpha, 0.5) << "and fade in again";
  }
}

TEST_F(InventoryScreen, APageTurnWhileSlidingInBuildsOnceWhereThePanelEnds) {
  stock();
  inventory_open();
  h.step(12);
  // The buttons ride on the sliding panel: press where the next button is now.
  for (int n = 0; n < 3; ++n) tap({322 + screen()->x - plat::view(0).x, 441});
  EXPECT_EQ(screen()->page, 7);
  EXPECT_TRUE(icons().empty());
  h.step(4);
  ASSERT_EQ(screen()->sdvig, 0);
  const std::multiset<std::string> page4 = {"1@1,0", "1@3,0", "2@1,0", "6@6,0"};
  EXPECT_EQ(places(), page4) << "one set of icons, one for each place";
  for (obj_inv* icon : icons()) {
    EXPECT_EQ(icon->x, icon->xstart);
    EXPECT_GE(icon->x, plat::view(0).x) << "built at the panel's final place";
  }
  h.step(30);
  EXPECT_EQ(places(), page4);
}

TEST_F(InventoryScreen, OpeningAgainStartsOnPageOne) {
  stock();
  open();
  tap({322, 441});
  ASSERT_EQ(screen()->page, 3);
  tap({356, 144});
  EXPECT_EQ(screen(), nullptr);
  open();
  EXPECT_EQ(screen()->page, 1);
  EXPECT_EQ(screen()->page2, 1);
  EXPECT_EQ(screen()->drop, 0);
}

TEST_F(InventoryScreen, ClosingBringsTheQuickSlotsBackOnTheHudWithTheRecordsCounts) {
  stock();
  open();
  rec()->invsetcol[1] = 7;  // picked up while the screen was open
  tap({356, 144});
  EXPECT_EQ(screen(), nullptr);
  EXPECT_EQ(h.count<ui::obj_black>(), 0);
  const std::multiset<std::string> hud = {"1@1,0", "1@3,0"};
  EXPECT_EQ(places(), hud);
  EXPECT_EQ(quick_slot_icon(1)->col, 7);
  EXPECT_EQ(quick_slot_icon(3)->col, 5);
  EXPECT_EQ(quick_slot_icon(1)->image_alpha, 1) << "no fade on the HUD";
}

TEST_F(InventoryScreen, APressElsewhereOnThePanelDoesNothing) {
  stock();
  open();
  const auto before = places();
  for (Point p : {Point{200, 150}, Point{420, 300}, Point{190, 441}, Point{240, 760}}) tap(p);
  EXPECT_NE(screen(), nullptr);
  EXPECT_EQ(screen()->page, 1);
  EXPECT_EQ(places(), before);
}

TEST_F(InventoryScreen, PlacesFromADamagedSaveShowOnlyItemsWithAPicture) {
  put_cell(1, 1, 9, 3, st::sheet_weapon);                         // no such type
  put_cell(1, 2, st::type_weapon, 30, st::sheet_weapon);          // past the sheet
  put_cell(1, 3, st::type_weapon, 2.5, st::sheet_weapon);         // a fraction
  put_cell(2, 1, st::type_weapon, 1, st::sheet_armor);            // another kind's sheet: shown
  put_cell(2, 2, st::type_helmet, 1, 99);                         // no such sheet
  put_cell(2, 3, st::type_weapon, 2, st::sheet_weapon_craft);     // no bonus row: still shown
  put_worn(st::slot_helmet, st::type_armor, 1, st::sheet_armor);  // another kind's slot
  put_quick(2, 12, st::sheet_zeliy, 3);                           // past the potion sheet
  open();
  const std::multiset<std::string> shown = {"2@2,1", "2@2,3"};
  EXPECT_EQ(places(), shown);
}

TEST_F(InventoryScreen, StatColumnShowsBasePlusBonusInTheColourOfBonusAndBuff) {
  struct Colour {
    const char* what;
    double bonus, buff;
    int colour;
  };
  const int red = plat::make_colour(243, 37, 37), green = plat::make_colour(102, 212, 83);
  const Colour cases[] = {
      {"neither", 0, 0, plat::c_white}, {"bonus", 2, 0, green}, {"buff", 0, 3, green},
      {"penalty", -1, 0, red},          {"curse", 0, -2, red},  {"bonus and curse", 2, -1, red},
      {"penalty and buff", -2, 4, red},
  };
  open();
  for (const Colour& c : cases) {
    SCOPED_TRACE(c.what);
    rec()->at = 6 + c.buff;  // the buff is already in the base
    rec()->atp = c.bonus;
    rec()->ateff = c.buff;
    plat::draw_log_clear();
    h.step();
    bool found = false;
    for (const plat::DrawCall& d : plat::draw_log())
      if (d.type == plat::DrawKind::text && d.text.rfind("ST:", 0) == 0) {
        found = true;
        EXPECT_EQ(d.text, "ST:" + std::to_string(int(6 + c.buff + c.bonus)));
        EXPECT_EQ(d.colour, c.colour);
        EXPECT_EQ(d.x, plat::view(0).x + 416);
        EXPECT_EQ(d.y, plat::view(0).y + 234);
      }
    EXPECT_TRUE(found);
  }
}

TEST_F(InventoryScreen, HeldItemLightsTheSlotsThatTakeIt) {
  put_cell(1, 1, st::type_gloves, 2, st::sheet_perchat);
  put_cell(1, 2, st::type_potion, 1, st::sheet_zeliy, 1);
  put_cell(1, 3, st::type_ingredient, 4, st::sheet_craft, 2);
  open();
  const int light = plat::sprite_find("spr_gui_inv_cell");
  auto lit = [&] {
    std::set<std::pair<double, double>> out;
    plat::draw_log_clear();
    h.step();
    for (const plat::DrawCall& d : plat::draw_log())
      if (d.type == plat::DrawKind::sprite && d.sheet == light)
        out.insert({d.x - plat::view(0).x, d.y - plat::view(0).y});
    return out;
  };
  EXPECT_TRUE(lit().empty());
  struct Held {
    int column;
    std::set<std::pair<double, double>> places;
  };
  const Held held[] = {
      {1, {{260, 210}, {374, 610}}},                      // gloves: their slot, the bin
      {2, {{22, 20}, {136, 20}, {250, 20}, {374, 610}}},  // potion: the quick slots, the bin
      {3, {{374, 610}}},                                  // ingredient: the bin alone
  };
  for (const Held& c : held) {
    SCOPED_TRACE(c.column);
    h.press(cell(1, c.column).x, cell(1, c.column).y);
    h.step();
    EXPECT_EQ(lit(), c.places);
    h.release(cell(1, c.column).x, cell(1, c.column).y);
    h.step();
    EXPECT_TRUE(lit().empty());
  }
}

// A slot that takes the held item is lit over the plate of the item resting
// there, which would hide the light drawn under it.
TEST_F(InventoryScreen, AnOccupiedSlotThatTakesTheHeldItemIsLitOverItsRestingItem) {
  put_cell(1, 1, st::type_gloves, 2, st::sheet_perchat);
  put_worn(3, st::type_gloves, 5, st::sheet_perchat);
  put_cell(1, 2, st::type_potion, 1, st::sheet_zeliy, 1);
  put_quick(1, 0, st::sheet_zeliy, 2);
  open();
  const int light = plat::sprite_find("spr_gui_inv_cell");
  const int plate = plat::sprite_find("spr_zagluchka");
  struct Held {
    int column;
    Point place;  // the lit place's centre
  };
  const Held held[] = {{1, slot(3)}, {2, quick(1)}};
  for (const Held& c : held) {
    SCOPED_TRACE(c.column);
    h.press(cell(1, c.column).x, cell(1, c.column).y);
    h.step();
    plat::draw_log_clear();
    h.step();
    int last_plate = -1, lights = 0, light_at = -1;
    const std::vector<plat::DrawCall>& log = plat::draw_log();
    for (int n = 0; n < int(log.size()); ++n) {
      const plat::DrawCall& d = log[n];
      const double cx = d.x + 40 - plat::view(0).x, cy = d.y + 40 - plat::view(0).y;
      if (std::abs(cx - c.place.x) > 1 || std::abs(cy - c.place.y) > 1) continue;
      if (d.type == plat::DrawKind::sprite && d.sheet == plate) last_plate = n;
      if (d.type == plat::DrawKind::sprite && d.sheet == light) ++lights, light_at = n;
    }
    EXPECT_EQ(lights, 1);
    EXPECT_GE(last_plate, 0) << "the resting item's plate";
    EXPECT_GT(light_at, last_plate) << "the light lies over the plate";
    h.release(cell(1, c.column).x, cell(1, c.column).y);
    h.step();
  }
}

TEST_F(InventoryScreen, BoxOverTheScreenLeavesOneScreenAndItsDimmerUnderThePanel) {
  open();
  // A pick-up refused while the screen is open raises the inventory-full box.
  auto* box = plat::instance_create<ui::obj_message>(0, 0);
  h.step();
  EXPECT_EQ(h.count<ui::obj_black>(), 1) << "the box re-uses the screen's dimmer";
  EXPECT_EQ(h.first<ui::obj_black>()->depth, ui::dimmer_depth_message);
  // Yes: the screen is open already, so it stays the only one.
  h.press(box->x - plat::view(0).x + 150, box->y - plat::view(0).y + 180);
  h.step();
  h.release(0, 0);
  h.step();
  EXPECT_EQ(h.count<ui::obj_message>(), 0);
  EXPECT_EQ(h.count<obj_gui_inv>(), 1);
  ASSERT_EQ(h.count<ui::obj_black>(), 1);
  EXPECT_EQ(h.first<ui::obj_black>()->depth, -10004);
  EXPECT_LT(screen()->depth, h.first<ui::obj_black>()->depth) << "panel in front of the dimmer";

  // No closes the box; the dimmer goes back under the panel as well.
  box = plat::instance_create<ui::obj_message>(0, 0);
  h.step();
  h.press(box->x - plat::view(0).x + 250, box->y - plat::view(0).y + 180);
  h.step();
  h.release(0, 0);
  h.step();
  EXPECT_EQ(h.count<ui::obj_message>(), 0);
  ASSERT_EQ(h.count<ui::obj_black>(), 1);
  EXPECT_EQ(h.first<ui::obj_black>()->depth, -10004);
}

TEST_F(InventoryScreen, ABoxOverTheScreenTakesThePressesMeantForIt) {
  stock();
  open();
  plat::instance_create<ui::obj_message>(0, 0);
  h.step();
  // The box's text lies over the first grid row, its buttons over the page row.
  const Point under_text = cell(1, 1);
  const auto before = places();
  drag(under_text, {under_text.x, under_text.y - 200});
  EXPECT_EQ(rec()->inv[1][1], 3) << "the weapon stays where it lies";
  EXPECT_EQ(icon_at(under_text)->step, 0);
  tap({322, 441});
  EXPECT_EQ(screen()->page, 1);
  EXPECT_EQ(places(), before);
}

}  // namespace
