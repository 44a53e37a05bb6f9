// Add an item: the order of places (quick slot, grid stack, first empty
// cell), what stacks by sheet and what by id, and a full grid.
#include "inventory/add_item.hpp"

#include <gtest/gtest.h>

#include "inventory/obj_zeliy_inv.hpp"
#include "platform/runtime.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"
#include "support/bag.hpp"
#include "support/harness.hpp"

using inventory::Added;
using state::obj_global_controll;
namespace st = state;

namespace {

using inventory::obj_zeliy_inv;

// Seeds one grid cell, rows 1 to 10 and columns 1 to 3. The members run id, type, count, sheet,
// while test::put_cell takes type, id, sheet, count, so keep the two orders apart when adding
// rows.
struct Cell {
  int r, c;
  double id, type, count, sheet;
};
struct Slot {
  int k;
  double id, count, sheet;
};
struct Item {
  double type, id, sheet;
};
// Row 0 can stand for the quick slots because grid rows start at 1. `count` is the total after the
// add, not the amount added.
struct Where {
  int r, c;  // grid cell; r 0 for quick slot c
  double count;
};

class AddItem : public ::testing::Test {
 protected:
  // Called again by hand for each row of the case table, so whatever a case relies on must be set
  // up here.
  void SetUp() override {
    plat::room_add({"room", 480, 800, {}});
    plat::runtime_start();
    g = st::create_record();
  }
  void put(const Cell& cell) {
    test::put_cell(*g, cell.r, cell.c, cell.type, cell.id, cell.sheet, cell.count);
  }
  void put(const Slot& s) { test::put_quick(*g, s.k, s.id, s.sheet, s.count); }
  // Every cell holds one piece of equipment.
  void fill_grid() { test::fill_grid(*g, st::type_ring, 5, st::sheet_ring, 1); }
  double count_at(const Where& w) const {
    return w.r == 0 ? g->invsetcol[w.c] : g->invcol[w.r][w.c];
  }
  test::Harness h;
  // The fixture never deletes it. Each SetUp points it at the record just created, so nothing
  // taken from it in one case may be used after runtime_reset.
  obj_global_controll* g = nullptr;
};

}  // namespace

TEST_F(AddItem, TakesTheFirstPlaceInTheOrderOfPlaces) {
  struct Case {
    const char* what;
    std::vector<Slot> slots;
    std::vector<Cell> cells;
    Item item;
    Where lands;
  };
  const double zeliy = st::sheet_zeliy, craft_p = st::sheet_zeliy_craft;
  // Each row gives the quick slots, the grid cells, the item added and where it lands. In the
  // first row slot 2 holds three of potion 7 and cell 1,1 holds four; the add lands in slot 2,
  // which then holds four.
  const Case cases[] = {
      {"a potion matching a quick slot goes there before a grid stack of it",
       {{2, 7, 3, zeliy}},
       {{1, 1, 7, st::type_potion, 4, zeliy}},
       {st::type_potion, 7, zeliy},
       {0, 2, 4}},
      {"two quick slots with the same potion: slot 1 first",
       {{3, 8, 1, zeliy}, {1, 8, 1, zeliy}},
       {},
       {st::type_potion, 8, zeliy},
       {0, 1, 2}},
      {"a quick slot with the same id on another sheet is passed by",
       {{1, 1, 2, craft_p}},
       {},
       {st::type_potion, 1, zeliy},
       {1, 1, 1}},
      {"a potion stacks on the first grid cell holding it, row by row",
       {},
       {{3, 1, 6, st::type_potion, 1, zeliy}, {2, 3, 6, st::type_potion, 2, zeliy}},
       {st::type_potion, 6, zeliy},
       {2, 3, 3}},
      {"a crafted potion never stacks with a found one of the same id",
       {},
       {{1, 1, 3, st::type_potion, 5, zeliy}},
       {st::type_potion, 3, craft_p},
       {1, 2, 1}},
      {"an ingredient joins the first stack of its id whatever its sheet",
       {},
       {{1, 2, 4, st::type_ingredient, 2, -1}, {1, 3, 4, st::type_ingredient, 7, st::sheet_craft}},
       {st::type_ingredient, 4, st::sheet_craft},
       {1, 2, 3}},
      {"equipment never stacks: the same ring again takes the first empty cell",
       {},
       {{1, 1, 5, st::type_ring, 1, st::sheet_ring}},
       {st::type_ring, 5, st::sheet_ring},
       {1, 2, 1}},
      {"a potion in an equipment cell of the same id is no stack",
       {},
       {{1, 1, 7, st::type_weapon, 1, zeliy}},
       {st::type_potion, 7, zeliy},
       {1, 2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without the reset the stacks of the case before could still take the item. SetUp then has to
    // add the room and the record again.
    plat::runtime_reset();
    SetUp();
    for (const Slot& s : c.slots) put(s);
    for (const Cell& cell : c.cells) put(cell);
    EXPECT_EQ(inventory::add_item(*g, c.item.type, c.item.id, c.item.sheet), Added::placed);
    EXPECT_EQ(count_at(c.lands), c.lands.count);
    if (c.lands.r > 0) {
      EXPECT_EQ(g->inv[c.lands.r][c.lands.c], c.item.id);
      EXPECT_EQ(g->invtype[c.lands.r][c.lands.c], c.item.type);
      // The ingredient case starts with sheet -1 in cell 1,2 and expects sheet_craft there once
      // the count has gone from 2 to 3.
      EXPECT_EQ(g->invspr[c.lands.r][c.lands.c], c.item.sheet) << "the cell takes the new sheet";
    }
  }
}

TEST_F(AddItem, EquipmentFillsAnEmptyGridRowByRow) {
  // A row has three columns: ids 10, 11 and 12 fill row 1, and 13 wraps to row 2, column 1.
  for (int n = 0; n < 4; ++n)
    ASSERT_EQ(inventory::add_item(*g, st::type_weapon, 10 + n, st::sheet_weapon), Added::placed);
  EXPECT_EQ(g->inv[1][1], 10);
  EXPECT_EQ(g->inv[1][2], 11);
  EXPECT_EQ(g->inv[1][3], 12);
  EXPECT_EQ(g->inv[2][1], 13);
  EXPECT_EQ(g->invcol[2][1], 1);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(g->invset[k], -1) << "an empty quick slot stays empty";
}

TEST_F(AddItem, FullGridRefusesOnlyWhatCannotStack) {
  fill_grid();
  // This is the last cell of the grid, so a search that stopped early would miss the stack.
  put(Cell{10, 3, 2, st::type_potion, 1, st::sheet_zeliy});
  put(Cell{4, 2, 9, st::type_ingredient, 3, st::sheet_craft});
  put(Slot{2, 0, 1, st::sheet_zeliy});
  EXPECT_EQ(inventory::add_item(*g, st::type_ring, 5, st::sheet_ring), Added::no_room)
      << "the same ring already lying there does not help";
  EXPECT_EQ(inventory::add_item(*g, st::type_potion, 6, st::sheet_zeliy), Added::no_room);
  EXPECT_EQ(inventory::add_item(*g, st::type_potion, 2, st::sheet_zeliy), Added::placed);
  EXPECT_EQ(g->invcol[10][3], 2);
  // Id 0 is a real potion and emptiness is -1, so slot 2 counts as filled and rises from 1 to 2.
  EXPECT_EQ(inventory::add_item(*g, st::type_potion, 0, st::sheet_zeliy), Added::placed);
  EXPECT_EQ(g->invsetcol[2], 2);
  EXPECT_EQ(inventory::add_item(*g, st::type_ingredient, 9, st::sheet_craft), Added::placed);
  EXPECT_EQ(g->invcol[4][2], 4);
  // One cell freed: a piece of equipment takes exactly it.
  put(Cell{7, 2, -1, 0, 0, -1});
  EXPECT_EQ(inventory::add_item(*g, st::type_armor, 3, st::sheet_armor2), Added::placed);
  EXPECT_EQ(g->inv[7][2], 3);
  EXPECT_EQ(g->invspr[7][2], st::sheet_armor2);
}

TEST_F(AddItem, UnknownTypeCodesFindNoPlaceAndWriteNothing) {
  // 1.5 would turn into the potion code 1 if it were cut to a whole number.
  for (double type : {0.0, -1.0, 9.0, 1.5}) {
    SCOPED_TRACE(type);
    EXPECT_EQ(inventory::add_item(*g, type, 1, st::sheet_zeliy), Added::no_room);
  }
  for (int r = 1; r <= 10; ++r)
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(g->inv[r][c], -1);
}

TEST_F(AddItem, QuickSlotIconShowsTheRaisedCount) {
  put(Slot{1, 7, 2, st::sheet_zeliy});
  put(Slot{3, 9, 4, st::sheet_zeliy});
  inventory::quick_slot_icons_create();
  obj_zeliy_inv* icon1 = inventory::quick_slot_icon(1);
  obj_zeliy_inv* icon3 = inventory::quick_slot_icon(3);
  ASSERT_TRUE(icon1 && icon3);
  EXPECT_EQ(icon1->col, 2);
  EXPECT_EQ(icon3->col, 4);
  ASSERT_EQ(inventory::add_item(*g, st::type_potion, 9, st::sheet_zeliy), Added::placed);
  EXPECT_EQ(g->invsetcol[3], 5);
  // The icon keeps a count of its own beside the record's, so the add has to raise both.
  EXPECT_EQ(icon3->col, 5);
  EXPECT_EQ(icon1->col, 2) << "only the icon standing at that slot";
  // From here icon1 must not be used again. The next add meets a filled slot with no icon and
  // still takes the record from 2 to 3.
  plat::instance_destroy(icon1);
  ASSERT_EQ(inventory::add_item(*g, st::type_potion, 7, st::sheet_zeliy), Added::placed);
  EXPECT_EQ(g->invsetcol[1], 3) << "with no icon there the record alone rises";
}
