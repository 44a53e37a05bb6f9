// Inventory tests: a room larger than the view with the view away from the
// room's corner (as in the dungeon, where it follows the hero), the record
// with a hero's attributes, and helpers that fill the grid, the slots and the
// quick slots, open the screen and drag icons by the pointer.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "inventory/inventory_layout.hpp"
#include "inventory/obj_gui_inv.hpp"
#include "inventory/obj_inv.hpp"
#include "inventory/obj_zeliy_inv.hpp"
#include "platform/runtime.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"
#include "support/harness.hpp"

namespace inventory_test {

using inventory::Point;

class InventoryTest : public ::testing::Test {
 public:
  void SetUp() override;

  state::obj_global_controll* rec() const { return state::record(); }
  inventory::obj_gui_inv* screen() const { return h.first<inventory::obj_gui_inv>(); }

  // The record's places.
  void put_cell(int r, int m, double type, double id, double sheet, double count = 0);
  void put_worn(int slot, double type, double id, double sheet);
  void put_quick(int k, double id, double sheet, double count);
  void fill_grid();  // every cell holds a ring

  // Opens the screen and runs until its icons are built and faded in.
  void open();
  // View points of the screen's places once the panel is in.
  Point cell(int r, int m) const;
  Point slot(int s) const { return inventory::slot_centres[s]; }
  Point quick(int k) const { return inventory::quick_centre(k); }
  Point trash() const { return {428, 662}; }

  // The item icon whose box holds a view point, nullptr when none.
  inventory::obj_inv* icon_at(Point p) const;
  std::vector<inventory::obj_inv*> icons() const;

  // Press on `from`, move the pointer to `to` (the icon follows), release
  // there; `release_at` moves the pointer once more just before letting go.
  void drag(Point from, Point to);
  void drag(Point from, Point to, Point release_at);
  void tap(Point p);

  test::Harness h{11};
};

}  // namespace inventory_test
