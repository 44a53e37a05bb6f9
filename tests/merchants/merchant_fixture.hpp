// Merchant tests: a hall with the hero in it, merchants of a chosen kind
// beside him, presses on their screens at points given from each screen's
// own corner, the record's bag, and the text of the full-bag box.
#pragma once

#include <string>
#include <vector>

#include "dungeon/dungeon_fixture.hpp"
#include "merchants/obj_gui_craft.hpp"
#include "merchants/obj_gui_karti.hpp"
#include "merchants/obj_gui_magazin.hpp"
#include "merchants/obj_karta.hpp"
#include "merchants/obj_shop.hpp"
#include "state/code_tables.hpp"
#include "ui/obj_message.hpp"

namespace merchants_test {

// The box that refuses what no cell takes.
constexpr const char* bag_full = "Inventory is full.";

class MerchantTest : public dungeon_test::DungeonTest {
 public:
  // The hero on tile (3, 3) of an open hall; merchants stand around him.
  void SetUp() override;

  // A merchant made on tile (c, r) and then given `kind` (its wares stay as
  // it rolled them).
  merchants::obj_shop* merchant(int kind, int c = 4, int r = 3);
  // A seller of exactly these wares (ware type codes and ids of slots 1..3).
  merchants::obj_shop* seller(const std::vector<std::pair<double, double>>& wares, int c = 4,
                              int r = 3);
  // Press on the merchant and release, as a tap.
  void press_merchant(const merchants::obj_shop& m);

  merchants::obj_gui_magazin* shop() const { return h.first<merchants::obj_gui_magazin>(); }
  merchants::obj_gui_craft* craft() const { return h.first<merchants::obj_gui_craft>(); }
  merchants::obj_gui_karti* table() const { return h.first<merchants::obj_gui_karti>(); }
  std::vector<merchants::obj_karta*> cards() const;  // by position
  ui::obj_message* box() const { return h.first<ui::obj_message>(); }
  std::string box_text() const { return box() ? box()->text : ""; }
  // Presses the OK button of the box and steps on.
  void close_box();

  // Opens the shop of `m` and runs its opening (20 steps: grown, then faded in).
  void open_shop(const merchants::obj_shop& m);
  // A tap released at (ax, ay) from the shop window's anchor, one step after.
  void shop_tap(double ax, double ay);
  void shop_select(int k);
  void shop_buy() { shop_tap(224, 446); }

  // Opens the crafting screen of a crafter kind (3 or 4) and steps once.
  void open_craft(int kind);
  // A press at (ax, ay) from the play view's corner, released a step later.
  void view_tap(double ax, double ay);
  void craft_row(int n) { view_tap(84, 174 + 106 * n); }
  void craft_create() { view_tap(192, 760); }

  // Opens the card table, lets it deal and arms its release guard.
  void open_table();
  void raise() { view_tap(110, 393); }
  void lower() { view_tap(370, 393); }
  void close_table() { view_tap(441, 323); }
  void press_card(int i);

  // The record's bag.
  void put_cell(int r, int c, double type, double id, double sheet, double count);
  void put_quick(int k, double id, double sheet, double count);
  void fill_bag();  // every cell holds a ring

  // Sounds played since the last clear.
  int sounds_of(const char* name) const;
  // Texts drawn in the last step.
  std::vector<std::string> texts_drawn();
};

}  // namespace merchants_test
