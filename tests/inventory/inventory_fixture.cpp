/*
 * Prepares a running inventory scene and turns pointer gestures into harness steps. SetUp makes
 * the room, the view and the record; the put helpers write straight into that record, and open()
 * then builds the screen and its icons from it. Places are view points, with the view's offset
 * added to look up an icon in the room. cell() reads the screen's page, so the screen must be open
 * first.
 */
#include "inventory_fixture.hpp"

#include "support/bag.hpp"

namespace inventory_test {

using state::obj_global_controll;

namespace {
constexpr int room_size = 2000;
// Neither offset is zero, so a mix-up of view points and room points shows as a missed icon.
constexpr double view_x = 336, view_y = 420;
}  // namespace

void InventoryTest::SetUp() {
  ASSERT_TRUE(h.load_assets());
  plat::room_add({"inventory_test", room_size, room_size, {}});
  plat::runtime_start();
  plat::view(0).x = view_x;
  plat::view(0).y = view_y;
  obj_global_controll* g = state::create_record();
  g->at = 6, g->df = 5, g->en = 8, g->in = 9, g->ag = 4, g->re = 3;
  g->maxhp = 80, g->maxmana = 90, g->hp = 40, g->mana = 30;
  h.step();
}

void InventoryTest::put_cell(int r, int m, double type, double id, double sheet, double count) {
  test::put_cell(*rec(), r, m, type, id, sheet, count);
}

void InventoryTest::put_worn(int slot, double type, double id, double sheet) {
  rec()->invekip[slot] = id;
  rec()->invetype[slot] = type;
  rec()->invespr[slot] = sheet;
}

void InventoryTest::put_quick(int k, double id, double sheet, double count) {
  test::put_quick(*rec(), k, id, sheet, count);
}

void InventoryTest::fill_grid() {
  test::fill_grid(*rec(), state::type_ring, 1, state::sheet_ring, 0);
}

void InventoryTest::open() {
  inventory::inventory_open();
  // The panel slides for 20 steps and the icons are built on step 22; the other ten let them fade
  // in.
  h.step(22 + 10);
}

Point InventoryTest::cell(int r, int m) const {
  return inventory::cell_centre(r, m, static_cast<int>(screen()->page));
}

inventory::obj_inv* InventoryTest::icon_at(Point p) const {
  return static_cast<inventory::obj_inv*>(plat::instance_position(
      plat::view(0).x + p.x, plat::view(0).y + p.y, inventory::obj_inv::kind_id()));
}

std::vector<inventory::obj_inv*> InventoryTest::icons() const {
  std::vector<inventory::obj_inv*> out;
  for (plat::Instance* i : h.all(inventory::obj_inv::kind_id()))
    out.push_back(static_cast<inventory::obj_inv*>(i));
  return out;
}

void InventoryTest::drag(Point from, Point to) { drag(from, to, to); }

void InventoryTest::drag(Point from, Point to, Point release_at) {
  // Each pointer change gets a step of its own to be noticed. The release point is never held for
  // a step first, so it can differ from the last place the icon followed to.
  h.press(from.x, from.y);
  h.step();
  h.hold(to.x, to.y);
  h.step(2);
  h.release(release_at.x, release_at.y);
  h.step();
}

void InventoryTest::tap(Point p) {
  h.press(p.x, p.y);
  h.step();
  h.release(p.x, p.y);
  h.step();
}

}  // namespace inventory_test
