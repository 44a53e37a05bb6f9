// The shop window: its opening, the hand-off from the merchant, selection,
// the purchase's accounting and where a bought ware lands, its two
// messages, closing, and the description of the selected ware.
#include <algorithm>
#include <cmath>
#include <limits>

#include "catalogue/item_catalogue.hpp"
#include "inventory/obj_zeliy_inv.hpp"
#include "merchant_fixture.hpp"
#include "merchants/ware_text.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/sound.hpp"
#include "ui/modal.hpp"
#include "ui/obj_black.hpp"

using namespace merchants;
using merchants_test::bag_full;
using merchants_test::MerchantTest;
using state::sheet_zeliy;
using state::sheet_zeliy_craft;

namespace {
// The text is compared as the box stores it, with # still standing for the line break.
constexpr const char* no_money = "You have not enough#money.";
}  // namespace

// Every test here starts from SetUp's 100 gold, so the expected gold is 100 less 5 for each potion
// or 20 for each ware of an equipment visit, unless the test sets its own amount.
class ShopWindow : public MerchantTest {
 protected:
  // The first empty cell's row and column after the mage's start items.
  int free_cells() const {
    // Counts the cells whose id is -1 over 10 rows of 3, so an untouched empty bag gives 30. The
    // refusal tests use it to show that nothing was put in.
    int n = 0;
    for (int r = 1; r <= 10; ++r)
      for (int c = 1; c <= 3; ++c) n += rec()->inv[r][c] == -1;
    return n;
  }
};

TEST_F(ShopWindow, GrowsOpenThenFadesItsWaresIn) {
  press_merchant(*seller({{0, 1}, {0, 2}, {0, 3}}));
  obj_gui_magazin* w = shop();
  ASSERT_NE(w, nullptr);
  // Its first step came in the frame of the press that made it.
  for (int n = 1; n <= 10; ++n) {
    // The comparison is exact. Adding 0.1 repeatedly would miss it, since three additions already
    // give 0.30000000000000004, so the window has to reach each tenth without accumulated rounding
    // error.
    EXPECT_EQ(w->scale, n / 10.0) << "step " << n;
    EXPECT_EQ(w->a, 0);
    // No step follows the tenth check, so the fade loop below begins with step 11, the first that
    // may raise `a`.
    if (n < 10) h.step();
  }
  EXPECT_EQ(w->scale, 1) << "ten tenths make exactly full size";
  for (int n = 1; n <= 10; ++n) {
    h.step();
    EXPECT_EQ(w->a, n / 10.0) << "step " << 10 + n;
  }
  // Five steps past the end show that both values stop at 1 and do not run over.
  h.step(5);
  EXPECT_EQ(w->scale, 1);
  EXPECT_EQ(w->a, 1);
  EXPECT_EQ(w->depth, obj_gui_magazin::depth_over_dimmer);
  auto dimmers = h.all(ui::obj_black::kind_id());
  ASSERT_EQ(dimmers.size(), 1u);
  EXPECT_EQ(dimmers[0]->depth, ui::dimmer_depth_window);
  EXPECT_EQ(hero()->go, 1);
}

TEST_F(ShopWindow, TakesTheWaresSheetsAndPriceOfItsMerchant) {
  obj_shop* m = seller({{5, 7}, {6, 12}, {1, 3}});
  open_shop(*m);
  obj_gui_magazin* w = shop();
  ASSERT_NE(w, nullptr);
  // The window's arrays count slots from 1, so index 0 is padding in each of these tables.
  const double types[] = {0, 5, 6, 1},
               sheets[] = {0, state::sheet_ring, state::sheet_perchat, state::sheet_weapon};
  const double ids[] = {0, 7, 12, 3};
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(w->type[k], types[k]) << k;
    EXPECT_EQ(w->typespr[k], sheets[k]) << k;
    EXPECT_EQ(w->itm[k], ids[k]) << k;
  }
  // The window keeps the merchant's instance id, which ties the visit to the merchant whose slots
  // a purchase marks as sold.
  EXPECT_EQ(w->torg, static_cast<double>(m->id));
  EXPECT_EQ(w->cena, 20);
  EXPECT_EQ(w->select, 0) << "every opening starts with nothing selected";
}

// During the opening a ware cannot be selected, while the close button and
// the buy area answer at once (the window's picture must reach them).
TEST_F(ShopWindow, SelectionWaitsForFullSize) {
  press_merchant(*seller({{0, 1}, {0, 2}, {0, 3}}));
  // Scale is 0.1 after the press and 0.7 after these six steps; the step inside the tap makes it
  // 0.8 before the release.
  h.step(6);  // the release comes at scale 0.8
  shop_select(1);
  EXPECT_EQ(shop()->select, 0);
  // The failed tap ended at 0.9, so these five steps reach full size and bring the fade to 0.4.
  // Selection therefore depends on the size and does not wait for the wares to be fully visible.
  h.step(5);
  shop_select(3);
  EXPECT_EQ(shop()->select, 3);
  shop_select(1);
  EXPECT_EQ(shop()->select, 1) << "another slot takes the selection";
}

TEST_F(ShopWindow, PurchaseTakesThePriceAndMarksTheWareSoldAtTheMerchant) {
  obj_shop* m = seller({{0, 0}, {0, 4}, {0, 9}});
  open_shop(*m);
  shop_select(2);
  // Cleared after the selection, so the count below covers the purchase alone.
  plat::sound_log_clear();
  shop_buy();
  EXPECT_EQ(rec()->gold, 95);
  EXPECT_EQ(shop()->type[2], ware_sold);
  EXPECT_EQ(m->type2, ware_sold);
  EXPECT_EQ(m->type1, 0);
  EXPECT_EQ(sounds_of("snd_pokupka"), 1);
  EXPECT_EQ(shop()->select, 2) << "the selection stays";
  // 95 gold still covers the price of 5, so it is the sold slot that stops this second purchase,
  // and it does so without a message.
  shop_buy();
  EXPECT_EQ(rec()->gold, 95) << "a sold ware is not sold twice";
  EXPECT_EQ(box(), nullptr);

  // The next visit of the level shows the ware sold; with a single potion
  // left the price stays 5.
  shop_tap(407, 49);
  EXPECT_EQ(shop(), nullptr);
  // The hero stays held until the fifth step after closing; six steps leave him free to open the
  // merchant again.
  h.step(6);
  // Changed on the merchant while no window is open, so the next opening has to read the slot
  // afresh. Slots 1 and 2 are now sold and one potion sets the price.
  m->type1 = ware_sold;
  open_shop(*m);
  EXPECT_EQ(shop()->type[1], ware_sold);
  EXPECT_EQ(shop()->type[2], ware_sold);
  EXPECT_EQ(shop()->type[3], 0);
  EXPECT_EQ(shop()->cena, 5);
}

TEST_F(ShopWindow, AllSoldOpensEmptyAtPriceZero) {
  obj_shop* m = seller({{-1, 0}, {-1, 4}, {-1, 9}});
  // With no gold and a price of 0 the gold still suffices, which is the edge between buying
  // nothing and being told that money is short.
  rec()->gold = 0;
  open_shop(*m);
  EXPECT_EQ(shop()->cena, 0);
  shop_select(1);
  shop_buy();
  EXPECT_EQ(box(), nullptr) << "a price of 0 never reports missing gold";
  plat::draw_log_clear();
  h.step();
  // Plates are recognised by their sprite sheet in the log of one frame; with all three slots sold
  // none may be drawn.
  const int plate = plat::sprite_find("spr_zagluchka");
  for (const plat::DrawCall& c : plat::draw_log())
    EXPECT_FALSE(c.type == plat::DrawKind::sprite && c.sheet == plate) << "no plates";
}

TEST_F(ShopWindow, NotEnoughGoldChangesNothing) {
  struct Case {
    const char* name;
    int select;  // 0 nothing, 2 a sold ware, 1 an unsold one
  };
  // Gold is tested before the selection: 19 against a price of 20 brings up the message even when
  // nothing, or a sold ware, is selected.
  for (const Case& c : {Case{"nothing selected", 0}, Case{"a sold ware", 2}, Case{"a ware", 1}}) {
    SCOPED_TRACE(c.name);
    plat::runtime_reset();
    SetUp();
    // Has to follow SetUp, which puts the gold back to 100.
    rec()->gold = 19;
    obj_shop* m = seller({{2, 4}, {-1, 0}, {3, 5}});
    open_shop(*m);
    if (c.select) shop_select(c.select);
    shop_buy();
    EXPECT_EQ(box_text(), no_money);
    EXPECT_EQ(rec()->gold, 19);
    EXPECT_EQ(m->type1, 2);
    EXPECT_EQ(free_cells(), 30);
  }
}

TEST_F(ShopWindow, NothingSelectedAffordableDoesNothing) {
  open_shop(*seller({{0, 1}, {0, 2}, {0, 3}}));
  // The counterpart of the case above: 100 gold covers the price of 5, so the missing selection is
  // what ends the purchase, silently.
  shop_buy();
  EXPECT_EQ(box(), nullptr);
  EXPECT_EQ(rec()->gold, 100);
}

TEST_F(ShopWindow, ExactlyThePriceBuysAndLeavesNothing) {
  rec()->gold = 20;
  open_shop(*seller({{4, 6}, {4, 7}, {4, 8}}));
  shop_select(3);
  plat::draw_log_clear();
  h.step();
  const int buy = plat::sprite_find("spr_gui_buy");
  // Gives the frame of the first buy button in the log, or -1 when none was drawn, so a missing
  // button cannot pass for frame 0. The log must hold a fresh frame before each call.
  auto buy_frame = [&] {
    for (const plat::DrawCall& c : plat::draw_log())
      if (c.type == plat::DrawKind::sprite && c.sheet == buy) return c.frame;
    return -1;
  };
  EXPECT_EQ(buy_frame(), 0);
  shop_buy();
  EXPECT_EQ(rec()->gold, 0);
  EXPECT_EQ(rec()->inv[1][1], 8) << "the amulet in the first empty cell";
  // Item types in the record are one above ware types, so the amulet offered as ware type 4 is not
  // stored under 4.
  EXPECT_EQ(rec()->invtype[1][1], state::type_amulet);
  EXPECT_EQ(rec()->invspr[1][1], state::sheet_ojerel);
  EXPECT_EQ(rec()->invcol[1][1], 1);
  // Slot 3 is sold and would show no button at all, so an unsold slot is needed to see the greyed
  // one.
  shop_select(2);
  plat::draw_log_clear();
  h.step();
  EXPECT_EQ(buy_frame(), 1) << "greyed once the gold is short";
}

// Where a bought potion lands: a quick slot of the same potion on the potion
// sheet, then a grid stack of it, then the first empty cell; a crafted potion
// of the same id is another potion.
TEST_F(ShopWindow, PotionsStackBySlotThenCellThenTakeAnEmptyCell) {
  // Three stacks share potion id 4: a crafted one in quick slot 1, a plain one in quick slot 2 and
  // a plain one in the grid. Matching by id alone would stop at slot 1, and searching the grid
  // first would raise the 5 in cell (3, 2).
  put_quick(1, 4, sheet_zeliy_craft, 1);
  put_quick(2, 4, sheet_zeliy, 2);
  put_cell(3, 2, state::type_potion, 4, sheet_zeliy, 5);
  inventory::quick_slot_icons_create();
  auto* icon = inventory::quick_slot_icon(2);
  ASSERT_NE(icon, nullptr);
  open_shop(*seller({{0, 4}, {0, 4}, {0, 6}}));
  shop_select(1);
  shop_buy();
  EXPECT_EQ(rec()->invsetcol[2], 3);
  EXPECT_EQ(icon->col, 3) << "the HUD icon shows the raised count";
  EXPECT_EQ(rec()->invsetcol[1], 1) << "the crafted potion is not stacked onto";
  EXPECT_EQ(rec()->invcol[3][2], 5) << "the quick slot wins over the grid stack";
  shop_select(2);
  shop_buy();
  EXPECT_EQ(rec()->invsetcol[2], 4) << "two of one potion land on one stack";
  // Potion 6 has no stack anywhere, so it falls through both searches to the first empty cell, (1,
  // 1).
  shop_select(3);
  shop_buy();
  EXPECT_EQ(rec()->inv[1][1], 6);
  EXPECT_EQ(rec()->invtype[1][1], state::type_potion);
  EXPECT_EQ(rec()->invspr[1][1], sheet_zeliy);
  EXPECT_EQ(rec()->invcol[1][1], 1);
  // Three potions at 5 each: 100 - 15 = 85.
  EXPECT_EQ(rec()->gold, 85);
}

TEST_F(ShopWindow, GridStackWhenNoQuickSlotHoldsThePotion) {
  // The crafted stack stands in the earlier cell, so a search that ignored the sheet would reach
  // it first and raise the wrong count.
  put_cell(1, 1, state::type_potion, 7, sheet_zeliy_craft, 2);  // crafted: not this one
  put_cell(4, 3, state::type_potion, 7, sheet_zeliy, 2);
  open_shop(*seller({{0, 7}, {0, 1}, {0, 1}}));
  shop_select(1);
  shop_buy();
  EXPECT_EQ(rec()->invcol[1][1], 2);
  EXPECT_EQ(rec()->invcol[4][3], 3);
}

TEST_F(ShopWindow, FullBag) {
  fill_bag();
  // The only stack that can take a potion 0 once rings occupy the grid.
  put_quick(3, 0, sheet_zeliy, 1);
  obj_shop* m = seller({{0, 0}, {0, 8}, {0, 0}});
  open_shop(*m);
  shop_select(1);
  shop_buy();
  EXPECT_EQ(rec()->invsetcol[3], 2) << "a potion with a quick slot of its own still fits";
  EXPECT_EQ(box(), nullptr);
  // Potion 8 matches no stack and no cell is empty. The 95 gold expected below is what the first
  // purchase left, so the refusal took nothing.
  shop_select(2);
  shop_buy();
  EXPECT_EQ(box_text(), bag_full);
  EXPECT_EQ(rec()->gold, 95) << "the refused potion costs nothing";
  EXPECT_EQ(m->type2, 0) << "and stays on offer";
}

TEST_F(ShopWindow, EquipmentTakesTheFirstEmptyCellAndNeverStacks) {
  // The same helmet as the first two wares already lies in cell (1, 2). The purchases go to (1,
  // 1), then past it to (1, 3), then to (2, 1), which shows the search runs along each row before
  // the next.
  put_cell(1, 2, state::type_helmet, 3, state::sheet_shlem, 1);
  open_shop(*seller({{3, 3}, {3, 3}, {6, 0}}));
  for (int k = 1; k <= 3; ++k) {
    shop_select(k);
    shop_buy();
  }
  EXPECT_EQ(rec()->invcol[1][2], 1);
  EXPECT_EQ(rec()->inv[1][1], 3);
  EXPECT_EQ(rec()->invtype[1][1], state::type_helmet);
  EXPECT_EQ(rec()->invspr[1][1], state::sheet_shlem);
  EXPECT_EQ(rec()->inv[1][3], 3);
  EXPECT_EQ(rec()->inv[2][1], 0);
  EXPECT_EQ(rec()->invtype[2][1], state::type_gloves);
  EXPECT_EQ(rec()->invspr[2][1], state::sheet_perchat);
  EXPECT_EQ(rec()->gold, 40);
  EXPECT_EQ(rec()->invset[1], -1) << "equipment never goes to a quick slot";
}

// While a box is open the window ignores releases; the box's OK closes it
// and puts the dimmer back under the still open window.
TEST_F(ShopWindow, ABoxHoldsTheWindowUntilItsOk) {
  rec()->gold = 0;
  open_shop(*seller({{1, 2}, {1, 3}, {1, 4}}));
  // With no gold the buy tap opens the money box although no ware is selected, the shortest way to
  // get a box over the window.
  shop_buy();
  ASSERT_NE(box(), nullptr);
  EXPECT_EQ(h.first<ui::obj_black>()->depth, ui::dimmer_depth_message);
  shop_select(2);
  EXPECT_EQ(shop()->select, 0) << "releases go nowhere while the box is open";
  close_box();
  EXPECT_EQ(box(), nullptr);
  ASSERT_NE(shop(), nullptr);
  // One dimmer serves both: it moves to the message depth and back, and no second one is left
  // behind.
  EXPECT_EQ(h.count<ui::obj_black>(), 1);
  EXPECT_EQ(h.first<ui::obj_black>()->depth, ui::dimmer_depth_window);
  // The same tap that was ignored under the box now selects, so input has returned to the window.
  shop_select(2);
  EXPECT_EQ(shop()->select, 2);
}

TEST_F(ShopWindow, CloseButtonReleasesTheHeroFiveStepsLater) {
  open_shop(*seller({{1, 2}, {1, 3}, {1, 4}}));
  plat::sound_log_clear();
  shop_tap(407, 49);
  EXPECT_EQ(shop(), nullptr);
  EXPECT_EQ(h.count<ui::obj_black>(), 0);
  EXPECT_EQ(sounds_of("snd_click"), 0) << "the shop closes without a click";
  EXPECT_EQ(ctrl()->alarm[1], 5) << "the tap re-arm runs from the close";
  // The alarm is set to 5 at the close: after four steps the hero is still held, and the fifth
  // lets him go.
  h.step(4);
  EXPECT_EQ(hero()->go, 1);
  h.step();
  EXPECT_EQ(hero()->go, 0);
}

// Gold that a damaged record holds outside its range buys nothing and never
// turns negative.
TEST_F(ShopWindow, GoldOutOfRangeBuysNothing) {
  // NaN is the awkward case: every ordering comparison with it is false, so a check written as
  // gold < price would let the purchase through. 4.5 lies just under the potion price of 5.
  for (double gold : {-1.0, std::numeric_limits<double>::quiet_NaN(), 4.5}) {
    SCOPED_TRACE(gold);
    plat::runtime_reset();
    SetUp();
    rec()->gold = gold;
    open_shop(*seller({{0, 1}, {0, 2}, {0, 3}}));
    shop_select(1);
    shop_buy();
    EXPECT_EQ(box_text(), no_money);
    EXPECT_EQ(free_cells(), 30);
    // NaN does not equal itself, so an unchanged NaN has to be tested with isnan.
    EXPECT_TRUE(std::isnan(gold) ? std::isnan(rec()->gold) : rec()->gold == gold);
  }
}

// ---- Descriptions --------------------------------------------------------------

TEST(WareText, PotionsHaveTheShopsOwnEnglishTexts) {
  struct Case {
    double id;
    const char* name;
    const char* stats;
    bool two_lines;
  };
  const Case cases[] = {
      {0, "Health potion (B)", "Restores 50% health.", false},
      {2, "Strength potion", "Strength +50%#One battle", true},
      {5, "Potion resistance", "Resistance +50%#One battle", true},
      {9, "Magic potion", "Restores 40% mana.", false},
  };
  // Both language values must give the same English text for a potion.
  for (const Case& c : cases)
    for (double lang : {0.0, 1.0}) {
      auto t = ware_text(ware_potion, c.id, lang);
      ASSERT_TRUE(t.has_value()) << c.id;
      EXPECT_EQ(t->name, c.name);
      EXPECT_EQ(t->stats, c.stats);
      EXPECT_EQ(t->two_lines, c.two_lines);
    }
  // Potion ids end at 9, and a sold slot has no text whatever its id.
  EXPECT_FALSE(ware_text(ware_potion, 10, 0));
  EXPECT_FALSE(ware_text(ware_sold, 1, 0));
}

TEST(WareText, EquipmentShowsItsTooltipTextInTheRecordsLanguage) {
  for (int type = 1; type <= 6; ++type)
    for (double id : {0.0, 4.0, 17.0, 19.0})
      for (double lang : {0.0, 1.0, 2.0}) {
        auto shop_text = ware_text(type, id, lang);
        // The catalogue counts item types one above ware types, hence type + 1 next to the sheet
        // looked up by the plain ware type.
        auto tooltip = catalogue::item_text(type + 1, ware_sheet(type), id, lang);
        ASSERT_TRUE(shop_text.has_value()) << type << " " << id;
        ASSERT_TRUE(tooltip.has_value());
        EXPECT_EQ(shop_text->name, tooltip->name);
        EXPECT_EQ(shop_text->stats, tooltip->stats);
      }
  // Shows that the language really changes a name; without it the loop above would also pass if
  // both lookups ignored `lang`.
  EXPECT_NE(ware_text(1, 3, 0)->name, ware_text(1, 3, 1)->name);
  EXPECT_TRUE(ware_text(1, 29, 0).has_value()) << "weapons, armor and helmets run to 29";
  // Amulets, rings and gloves stop at 19, the highest id in the loop above, so 20 is the first
  // without a text.
  for (int type : {4, 5, 6}) EXPECT_FALSE(ware_text(type, 20, 0)) << type;
  EXPECT_FALSE(ware_text(1, 30, 0));
}

class ShopDescription : public MerchantTest {
 protected:
  struct Line {
    std::string text;
    double x, y;
    int colour;
  };
  // Texts of one drawn frame, from the window's anchor.
  std::vector<Line> lines() {
    // Needs an open window, because each position is taken relative to shop(). The log keeps this
    // frame afterwards, so a caller can go on to inspect its sprites.
    plat::draw_log_clear();
    h.step();
    std::vector<Line> out;
    for (const plat::DrawCall& c : plat::draw_log())
      if (c.type == plat::DrawKind::text)
        out.push_back({c.text, c.x - shop()->x, c.y - shop()->y, c.colour});
    return out;
  }
  bool has(const std::vector<Line>& ls, const std::string& text, double x, double y) {
    // Positions are compared exactly, so a line one pixel off counts as absent.
    return std::any_of(ls.begin(), ls.end(),
                       [&](const Line& l) { return l.text == text && l.x == x && l.y == y; });
  }
  bool shows(const std::vector<Line>& ls, const std::string& text) {
    return std::any_of(ls.begin(), ls.end(), [&](const Line& l) { return l.text == text; });
  }
};

TEST_F(ShopDescription, PlacesItsLinesByWareKindAndForm) {
  open_shop(*seller({{0, 2}, {0, 0}, {0, 9}}));
  shop_select(1);
  auto ls = lines();
  // Each line is drawn twice, the second copy 2 px lower, so a name at 350 also appears at 352.
  EXPECT_TRUE(has(ls, "Strength potion", 220, 350));
  EXPECT_TRUE(has(ls, "Strength potion", 220, 352)) << "the under-copy";
  EXPECT_TRUE(has(ls, "Strength +50%#One battle", 220, 370));
  EXPECT_TRUE(has(ls, "Strength +50%#One battle", 220, 372));
  shop_select(2);
  ls = lines();
  // A single line of potion stats starts at 375, between the rows of the two-line form, which
  // starts at 370.
  EXPECT_TRUE(has(ls, "Restores 50% health.", 220, 375));
  EXPECT_TRUE(has(ls, "Restores 50% health.", 220, 377));
  EXPECT_FALSE(shows(ls, "Strength potion"));
}

TEST_F(ShopDescription, EquipmentInEitherLanguagePotionsInEnglish) {
  // Armor 20 carries a property on its second line.
  open_shop(*seller({{2, 20}, {0, 1}, {5, 20}}));
  shop_select(1);
  auto en = catalogue::item_text(state::type_armor, state::sheet_armor, 20, 0);
  auto ls = lines();
  EXPECT_TRUE(has(ls, std::string(en->name), 220, 346));
  EXPECT_TRUE(has(ls, std::string(en->name), 220, 348));
  // Guards the premise: if armor 20 had only one line of stats, the next check would say nothing
  // about the two-line form.
  ASSERT_NE(en->stats.find('#'), std::string_view::npos);
  EXPECT_TRUE(has(ls, std::string(en->stats), 220, 370)) << "two lines from where one starts";
  // Changed while the window is open; the next frame must already show the other name, so the text
  // cannot be fixed at opening.
  rec()->lang = 1;
  auto ru = catalogue::item_text(state::type_armor, state::sheet_armor, 20, 1);
  EXPECT_TRUE(has(lines(), std::string(ru->name), 220, 346));
  shop_select(2);
  EXPECT_TRUE(has(lines(), "Magic potion (B)", 220, 350));
  // A ring id with no row: no text, but the buy button.
  shop_select(3);
  // Ring 20 is past the last ring id. Both earlier names are checked to be gone, so no stale
  // description stays on screen.
  ls = lines();
  EXPECT_FALSE(shows(ls, std::string(ru->name)));
  EXPECT_FALSE(shows(ls, "Magic potion (B)"));
  bool buy = false;
  // Reads the frame that lines() has just drawn; no further step is needed.
  for (const plat::DrawCall& c : plat::draw_log())
    buy = buy || (c.type == plat::DrawKind::sprite && c.sheet == plat::sprite_find("spr_gui_buy"));
  EXPECT_TRUE(buy);
}

// After a purchase the slot's plate, icon, price and description go; the
// description plate and the selection frame stay.
TEST_F(ShopDescription, APurchaseKeepsTheSelectionMarks) {
  open_shop(*seller({{0, 3}, {0, 4}, {0, 5}}));
  shop_select(1);
  shop_buy();
  plat::draw_log_clear();
  h.step();
  // Three potions less the one sold leave 2 plates. The selection frame and the description
  // rectangle each count 1, and the sold slot removes the buy button.
  int plates = 0, cell = 0, buy = 0, description = 0;
  for (const plat::DrawCall& c : plat::draw_log()) {
    if (c.type == plat::DrawKind::sprite && c.sheet == plat::sprite_find("spr_zagluchka")) ++plates;
    if (c.type == plat::DrawKind::sprite && c.sheet == plat::sprite_find("spr_gui_inv_cell"))
      ++cell;
    if (c.type == plat::DrawKind::sprite && c.sheet == plat::sprite_find("spr_gui_buy")) ++buy;
    if (c.type == plat::DrawKind::rectangle) ++description;
  }
  EXPECT_EQ(plates, 2);
  EXPECT_EQ(cell, 1);
  EXPECT_EQ(buy, 0);
  EXPECT_EQ(description, 1);
  auto ls = lines();
  EXPECT_FALSE(shows(ls, "Potion stone skin"));
  // Whole texts are compared, so the 95 gold left cannot be counted as a price. Each unsold ware
  // contributes one 5.
  EXPECT_EQ(std::count_if(ls.begin(), ls.end(), [](const Line& l) { return l.text == "5"; }), 2)
      << "two prices left";
}
