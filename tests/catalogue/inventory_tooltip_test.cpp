// Tooltips on the real inventory screen: pressing, dragging and releasing
// the item icons, in both languages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inventory/obj_gui_inv.hpp"
#include "inventory/obj_inv.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/runtime.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"
#include "support/bag.hpp"
#include "support/harness.hpp"

using namespace state;

namespace {

// Where the screen puts the icons of the first page (the panel at the
// view's corner once it has slid in).
constexpr double column_x[] = {0, 83, 191, 299};
// Rows and columns count from 1, as in the tests' press(row, column); index 0 is only filler. Row
// 2, column 3 is therefore the point (299, 633).
constexpr double row_y[] = {0, 525, 633};

// One bag cell to fill. The sheet comes before the id here, while test::put_cell takes the id
// first, so SetUp passes the fields by name.
struct Item {
  int row, column, type, sheet, id, count;
};

}  // namespace

// Each test gets a new record with six filled bag cells and one pair of worn gloves, and the
// inventory screen already open over it. Tests act through the pointer and then read the draw
// calls of the next step, so a press or release shows up only after frame() has run.
class InventoryTooltip : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(catalogue_.loaded()) << "the built asset catalogue is needed for sheets and fonts";
    plat::room_add({"inventory_test", plat::view_width, plat::view_height, {}});
    plat::runtime_start();
    state::create_record();
    const Item items[] = {
        {1, 1, type_weapon, sheet_weapon, 0, 0},       {1, 2, type_weapon, sheet_weapon, 2, 0},
        {1, 3, type_ingredient, sheet_craft, 9, 14},   {2, 1, type_amulet, sheet_ojerel2, 12, 0},
        {2, 2, type_weapon, sheet_weapon_craft, 2, 0}, {2, 3, type_gloves, sheet_perchat, 4, 0},
    };
    obj_global_controll* g = state::record();
    for (const Item& it : items)
      test::put_cell(*g, it.row, it.column, it.type, it.id, it.sheet, it.count);
    // The worn gloves bypass the bag cells and are written straight into the slot's three parallel
    // arrays: id, type and sheet. Their sheet differs from that of the gloves in cell (2, 3).
    g->invekip[slot_gloves] = 13;
    g->invetype[slot_gloves] = type_gloves;
    g->invespr[slot_gloves] = sheet_perchat2;
    inventory::inventory_open();
    // Seven icons are six bag cells plus the worn gloves. The wait is capped at 120 steps so that
    // a screen that never fills fails the assertion below instead of hanging.
    for (int n = 0; n < 120 && h.count(inventory::obj_inv::kind_id()) < 7; ++n) h.step();
    ASSERT_EQ(h.count(inventory::obj_inv::kind_id()), 7) << "the screen built its icons";
    h.step(12);  // the icons have faded in
  }
  // GoogleTest runs this even when an assertion in SetUp fails, so the next test does not inherit
  // a half-built room.
  void TearDown() override { plat::runtime_reset(); }

  // The calls of one drawn frame.
  std::vector<plat::DrawCall> frame() {
    // Clearing first keeps earlier steps' calls out of the result. The call also advances the game
    // by one step, so two calls in a row see two different moments.
    plat::draw_log_clear();
    h.step();
    return plat::draw_log();
  }
  static std::vector<plat::DrawCall> sprites_of(const std::vector<plat::DrawCall>& calls,
                                                const char* sheet) {
    std::vector<plat::DrawCall> out;
    for (const auto& c : calls)
      if (c.type == plat::DrawKind::sprite && c.sheet == plat::sprite_find(sheet)) out.push_back(c);
    return out;
  }
  // The top copies of the tooltip texts (name red, stats brown).
  static std::vector<plat::DrawCall> tooltip_texts(const std::vector<plat::DrawCall>& calls) {
    // Draw order is kept, and the tests rely on it: index 0 is the name and index 1 the stats.
    std::vector<plat::DrawCall> out;
    for (const auto& c : calls)
      if (c.type == plat::DrawKind::text &&
          (c.colour == plat::make_colour(186, 30, 14) || c.colour == plat::make_colour(44, 35, 27)))
        out.push_back(c);
    return out;
  }
  static bool plate_at(const std::vector<plat::DrawCall>& calls, double x, double y) {
    // The plate is drawn from its corner, 40 left of and above the icon's point: for the icon at
    // (83, 525) it must be at (43, 485).
    for (const auto& c : sprites_of(calls, "spr_zagluchka"))
      if (c.frame == 1 && c.x == x - 40 && c.y == y - 40) return true;
    return false;
  }
  void press(int row, int column) { h.press(column_x[column], row_y[row]); }
  void release(int row, int column) { h.release(column_x[column], row_y[row]); }

  test::Harness h{5};
  test::CatalogueScope catalogue_;
};

TEST_F(InventoryTooltip, PressShowsTheScrollUnrollingThenOpenReleaseHidesIt) {
  auto resting = frame();
  EXPECT_TRUE(sprites_of(resting, "spr_gui_scroll").empty());
  EXPECT_TRUE(plate_at(resting, column_x[1], row_y[1]));

  press(1, 1);
  auto first = frame();
  auto scroll = sprites_of(first, "spr_gui_scroll");
  ASSERT_EQ(scroll.size(), 1u) << "on the step of the press";
  EXPECT_EQ(scroll[0].frame, 0);
  EXPECT_EQ(scroll[0].x, 192);
  EXPECT_EQ(scroll[0].y, row_y[1] - 100);
  auto texts = tooltip_texts(first);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "Simple sword");
  EXPECT_EQ(texts[0].y, row_y[1] - 130);
  EXPECT_EQ(texts[1].text, "AT: +15");
  EXPECT_EQ(texts[1].y, row_y[1] - 105);
  EXPECT_TRUE(plate_at(first, column_x[1], row_y[1])) << "not dragged yet";

  // at(0) throws if no scroll was drawn, which GoogleTest reports as a failure of this test.
  EXPECT_EQ(sprites_of(frame(), "spr_gui_scroll").at(0).frame, 1) << "open from the next step";

  release(1, 1);
  auto after = frame();
  EXPECT_TRUE(sprites_of(after, "spr_gui_scroll").empty()) << "gone although still selected";
  EXPECT_TRUE(tooltip_texts(after).empty());

  // The same icon is pressed again, so the scroll skips frame 0, which the first press showed.
  press(1, 1);
  EXPECT_EQ(sprites_of(frame(), "spr_gui_scroll").at(0).frame, 1) << "a later press: open at once";
  release(1, 1);
  frame();
}

TEST_F(InventoryTooltip, RussianTextsAtTheSamePlacesForAnyLanguageButZero) {
  struct Case {
    int row, column;
    std::vector<std::string> english, russian;
    double x, name_y;
  };
  // name_y is relative to the row: -132 in row 1 puts the name at 525 - 132 = 393. The '#' is
  // expected in the drawn string as it stands.
  const Case cases[] = {
      {1, 1, {"Simple sword", "AT: +15"}, {"Простой меч", "АТ: +15"}, 192, -130},
      {1,
       2,
       {"Toxic sword", "AT: +20#Chance of poisoning (1lv)"},
       {"Ядовитый меч", "АТ: +20#Шанс отравления (1lv)"},
       194,
       -132},
      {1,
       3,
       {"Scarlet flower", "Ingredient for making items"},
       {"Алый цветок", "Ингредиент для создания предметов"},
       192,
       -130},
      {2,
       1,
       {"Emerald mirror", "DR: +2#Protection from undead (2lv)"},
       {"Изумрудное зеркало", "ЗЩ: +2#Защита от нежити (2lv)"},
       192,
       -130},
      {2,
       3,
       {"Glove ash", "AR: +10#Protection from fire (1lv)"},
       {"Перчатка пепла", "БР: +10#Защита от огня (1lv)"},
       194,
       -132},
  };
  for (double lang : {0.0, 1.0, 7.0}) {
    // The language changes while the screen stays open, so the texts must follow the record at the
    // next press. 7 stands for any nonzero value.
    state::record()->lang = lang;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.english[0] + " lang " + std::to_string(lang));
      press(c.row, c.column);
      auto texts = tooltip_texts(frame());
      ASSERT_EQ(texts.size(), 2u);
      const auto& want = lang == 0 ? c.english : c.russian;
      EXPECT_EQ(texts[0].text, want[0]);
      EXPECT_EQ(texts[1].text, want[1]);
      EXPECT_EQ(texts[0].x, c.x);
      EXPECT_EQ(texts[0].y, row_y[c.row] + c.name_y);
      // Letting go and running a step clears the tooltip before the next case presses its icon.
      release(c.row, c.column);
      frame();
    }
  }
}

TEST_F(InventoryTooltip, DraggedIconTakesItsTooltipUpAndDownButNotSideways) {
  press(2, 3);
  frame();
  // The pointer goes from (299, 633) to (420, 430). One step is then run and ignored, and the
  // checks read the one after it.
  h.hold(420, 430);  // up and to the right, beyond the drag gap
  frame();
  auto dragged = frame();
  auto scroll = sprites_of(dragged, "spr_gui_scroll");
  ASSERT_EQ(scroll.size(), 1u);
  EXPECT_EQ(scroll[0].x, 192) << "the panel's x, not the icon's";
  // 330 follows the pointer's y; the icon's home row would give 533.
  EXPECT_EQ(scroll[0].y, 430 - 100);
  auto texts = tooltip_texts(dragged);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].x, 194);
  EXPECT_EQ(texts[0].y, 430 - 132);
  EXPECT_FALSE(plate_at(dragged, column_x[3], row_y[2])) << "no plate under a dragged icon";
  EXPECT_FALSE(plate_at(dragged, 420, 430));

  h.release(420, 430);  // nowhere: it snaps back
  auto back = frame();
  EXPECT_TRUE(sprites_of(back, "spr_gui_scroll").empty());
  EXPECT_TRUE(plate_at(back, column_x[3], row_y[2])) << "home again";
}

TEST_F(InventoryTooltip, PressingAnotherIconMovesTheTooltipToIt) {
  press(1, 1);
  frame();
  release(1, 1);
  frame();
  press(2, 1);
  auto calls = frame();
  auto scroll = sprites_of(calls, "spr_gui_scroll");
  ASSERT_EQ(scroll.size(), 1u) << "one tooltip only";
  // 533 belongs to the second icon; a scroll left at the first would be at 425.
  EXPECT_EQ(scroll[0].y, row_y[2] - 100);
  EXPECT_EQ(tooltip_texts(calls).at(0).text, "Emerald mirror");
  release(2, 1);
  frame();
}

// Cell (2, 2) has the same type and id as the Toxic sword in (1, 2). Only the sheet differs, so
// the sheet must decide that no texts are drawn.
TEST_F(InventoryTooltip, ARecipePictureOnTheCraftedSheetShowsAnEmptyScroll) {
  press(2, 2);
  auto calls = frame();
  EXPECT_EQ(sprites_of(calls, "spr_gui_scroll").size(), 1u);
  EXPECT_TRUE(tooltip_texts(calls).empty());
  EXPECT_EQ(sprites_of(calls, "spr_weapon_craft").size(), 1u) << "its picture still shows";
  release(2, 2);
  frame();
}

TEST_F(InventoryTooltip, WornGlovesRestOnAPlateAndShowTheirScrollAboveTheSlot) {
  auto resting = frame();
  EXPECT_TRUE(plate_at(resting, 300, 250));
  // The worn slot lies outside the bag grid, so the point is given directly. The scroll keeps the
  // same offset: 250 - 100 = 150.
  h.press(300, 250);
  auto calls = frame();
  auto scroll = sprites_of(calls, "spr_gui_scroll");
  ASSERT_EQ(scroll.size(), 1u);
  EXPECT_EQ(scroll[0].x, 192);
  EXPECT_EQ(scroll[0].y, 150);
  auto texts = tooltip_texts(calls);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "Elite Guards Glove");
  EXPECT_EQ(texts[1].text, "AR: +30; DR: +5; IN: +3#Protection from Stun (2lv)");
  h.release(300, 250);
  frame();
}

TEST_F(InventoryTooltip, IngredientCountShowsAtRestAndWhileDragged) {
  // The count sits 25 right of and 15 below the icon's point: (324, 540) at rest and (275, 315)
  // when dragged to (250, 300). Only the white copy counts as a match.
  auto count_at = [](const std::vector<plat::DrawCall>& calls, double x, double y) {
    for (const auto& c : calls)
      if (c.type == plat::DrawKind::text && c.text == "14" && c.x == x + 25 && c.y == y + 15 &&
          c.colour == plat::c_white)
        return true;
    return false;
  };
  EXPECT_TRUE(count_at(frame(), column_x[3], row_y[1]));
  press(1, 3);
  frame();
  h.hold(250, 300);
  frame();
  EXPECT_TRUE(count_at(frame(), 250, 300));
  h.release(250, 300);
  frame();
}
