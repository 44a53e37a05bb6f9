/*
 * Drives merchant screens the way a player would: a hall is built around the hero, a merchant is
 * placed on a tile, and presses and steps carry the input to whichever screen it opens. SetUp has
 * to run first, since the other helpers use the harness and record it prepares. The opening
 * helpers then run enough steps for a screen to be ready, and the tap helpers press and release in
 * separate steps.
 */
#include "merchant_fixture.hpp"

#include <algorithm>

#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/sound.hpp"
#include "state/obj_global_controll.hpp"
#include "support/bag.hpp"

namespace merchants_test {

using namespace merchants;

namespace {
// H stands at column 3, row 3, counted from zero, so the default merchant tile (4, 3) is the
// hero's right-hand neighbour.
const std::vector<std::string> hall = {
    "###########", "#.........#", "#.........#", "#..H......#",
    "#.........#", "#.........#", "###########",
};
constexpr double shop_anchor_x = 16, shop_anchor_y = 144;
}  // namespace

void MerchantTest::SetUp() {
  DungeonTest::SetUp();
  ASSERT_TRUE(h.load_assets());
  build_fixture(hall);
  rec()->gold = 100;
}

obj_shop* MerchantTest::merchant(int kind, int c, int r) {
  auto* m = plat::instance_create<obj_shop>(dungeon::tile_cx(c), dungeon::tile_cy(r));
  m->image_index = kind;
  return m;
}

obj_shop* MerchantTest::seller(const std::vector<std::pair<double, double>>& wares, int c, int r) {
  // A sold slot, type -1, also passes this test, so three sold slots make a potion seller, while a
  // single equipment ware makes an equipment seller.
  const bool potions =
      std::all_of(wares.begin(), wares.end(), [](auto w) { return w.first <= ware_potion; });
  obj_shop* m = merchant(potions ? kind_potion_seller : kind_equipment_seller, c, r);
  // `wares` must hold at least `ware_slots` pairs; the indexing does not check it.
  for (int k = 1; k <= ware_slots; ++k) {
    m->ware_type(k) = wares[static_cast<size_t>(k - 1)].first;
    m->ware_id(k) = wares[static_cast<size_t>(k - 1)].second;
  }
  return m;
}

void MerchantTest::press_merchant(const obj_shop& m) { press_at(m.x, m.y); }

std::vector<obj_karta*> MerchantTest::cards() const {
  // A position without a card stays null, so callers must check an entry before using it.
  std::vector<obj_karta*> out(card_count, nullptr);
  for (plat::Instance* i : h.all(obj_karta::kind_id())) {
    auto* c = static_cast<obj_karta*>(i);
    if (c->n >= 0 && c->n < card_count) out[static_cast<size_t>(c->n)] = c;
  }
  return out;
}

void MerchantTest::close_box() {
  ui::obj_message* b = box();
  ASSERT_NE(b, nullptr);
  press_at(b->x + 205, b->y + 180);
  h.step();
}

void MerchantTest::open_shop(const obj_shop& m) {
  press_merchant(m);
  // The frame of the press already grows the window to 0.1; 19 more steps finish growth and fade,
  // which leaves one to spare.
  h.step(20);
}

void MerchantTest::shop_tap(double ax, double ay) {
  h.press(shop_anchor_x + ax, shop_anchor_y + ay);
  h.step();
  h.release(shop_anchor_x + ax, shop_anchor_y + ay);
  h.step();
}

// Slots are 116 px apart: k = 1, 2, 3 tap at x = 100, 216, 332.
void MerchantTest::shop_select(int k) { shop_tap(100 + 116 * (k - 1), 200); }

void MerchantTest::open_craft(int kind) {
  press_merchant(*merchant(kind));
  h.step();
}

void MerchantTest::view_tap(double ax, double ay) {
  h.press(ax, ay);
  h.step();
  h.release(ax, ay);
  h.step();
}

void MerchantTest::open_table() {
  press_merchant(*merchant(kind_card_player));
  h.step(obj_gui_karti::deal_steps + 1);
}

void MerchantTest::press_card(int i) {
  obj_karta* c = cards()[static_cast<size_t>(i)];
  ASSERT_NE(c, nullptr);
  press_at(c->x, c->y);
}

void MerchantTest::put_cell(int r, int c, double type, double id, double sheet, double count) {
  test::put_cell(*rec(), r, c, type, id, sheet, count);
}

void MerchantTest::put_quick(int k, double id, double sheet, double count) {
  test::put_quick(*rec(), k, id, sheet, count);
}

void MerchantTest::fill_bag() {
  test::fill_grid(*rec(), state::type_ring, 0, state::sheet_ring, 1);
}

int MerchantTest::sounds_of(const char* name) const { return test::sound_plays(name); }

std::vector<std::string> MerchantTest::texts_drawn() {
  // Clearing before the step limits the result to the texts of one frame.
  plat::draw_log_clear();
  h.step();
  std::vector<std::string> out;
  for (const plat::DrawCall& c : plat::draw_log())
    if (c.type == plat::DrawKind::text) out.push_back(c.text);
  return out;
}

}  // namespace merchants_test
