/*
 * Places a merchant on the level and connects it to the screens. Creation rolls the kind first,
 * because the map mark and the wares depend on it; each step then watches how near the hero is. A
 * press that passes can_open() creates the screen of that kind, and a seller's window receives
 * copies of the wares. The rest of the level is reached through the hooks.
 */
#include "merchants/obj_shop.hpp"

#include "merchants/merchant_hooks.hpp"
#include "merchants/obj_gui_craft.hpp"
#include "merchants/obj_gui_karti.hpp"
#include "merchants/obj_gui_magazin.hpp"
#include "platform/assets.hpp"
#include "platform/random.hpp"
#include "platform/runtime.hpp"
#include "state/code_tables.hpp"
#include "state/record_queries.hpp"
#include "state/sizes.hpp"
#include "ui/modal.hpp"

namespace merchants {

namespace {
using state::tile;
constexpr double reveal_radius = 252;
constexpr double reach = 100;  // the hero's box must lie nearer than this
constexpr int potion_ids = 9;  // potion wares are ids 0..9

// Equipment ids on offer grow with the dungeon level.
constexpr double lowest_id(double level) { return level - 1; }
// Level 1 offers ids 0..9, level 3 offers 2..13: the upper bound grows twice as fast as the lower,
// so the choice widens.
constexpr double highest_id(double level) { return 7 + 2 * level; }

// A roll between bounds read from the level, whatever numbers it holds.
int roll(double lo, double hi) {
  return static_cast<int>(plat::irandom_range(state::record_int(lo), state::record_int(hi)));
}

plat::Instance* hero() {
  const MerchantHooks& h = merchant_hooks();
  return h.hero ? h.hero() : nullptr;
}
}  // namespace

// One table shared by all callers, made on the first call. An entry may be empty, which is why
// each is tested before it is called.
MerchantHooks& merchant_hooks() {
  static MerchantHooks hooks;
  return hooks;
}

int obj_shop::merchant_kind() const { return state::whole_in(image_index, 0, kind_count - 1); }

// Returns a reference, so that the shop window can mark a sold slot in the merchant itself. Any k
// other than 1 or 2 means slot 3.
double& obj_shop::ware_type(int k) { return k == 1 ? type1 : k == 2 ? type2 : type3; }
double& obj_shop::ware_id(int k) { return k == 1 ? itm1 : k == 2 ? itm2 : itm3; }

void obj_shop::on_create() {
  sprite_index = plat::sprite_find("spr_shop");
  // A merchant lower on the screen gets a smaller depth and is drawn in front of those above it.
  depth = -y;
  image_speed = 0;
  set_box(-tile / 2, -tile / 2, tile / 2, tile / 2);
  roll_kind();
  // A thief with this skill sees the merchant on the map at once; otherwise the mark waits until
  // the hero comes within reveal_radius.
  if (state::hero_has_skill(state::class_thief, state::skill_seeing_eye)) mark_map();
  const MerchantHooks& h = merchant_hooks();
  if (h.block_cell) h.block_cell(*this);
  roll_wares();
  if (h.open_walls_around) h.open_walls_around(x, y);
}

void obj_shop::roll_kind() {
  int k = roll(0, kind_count - 1);
  if (special_kind(k)) {
    // The hook gives a flag kept outside the merchant. The first special kind sets it to 1; a
    // later merchant that rolls a special kind finds it set and rolls again between the two
    // sellers.
    double* placed = merchant_hooks().special_placed ? merchant_hooks().special_placed() : nullptr;
    if (placed && *placed == 1)
      k = roll(kind_potion_seller, kind_equipment_seller);
    else if (placed)
      *placed = 1;
  }
  image_index = k;
}

void obj_shop::roll_wares() {
  type1 = type2 = type3 = 0;
  itm1 = itm2 = itm3 = 0;
  if (merchant_kind() == kind_equipment_seller) {
    const MerchantHooks& h = merchant_hooks();
    const double level = h.level_number ? h.level_number() : 1;
    // The roll starts at 1, so an equipment seller never offers a potion, whose code is 0.
    for (int k = 1; k <= ware_slots; ++k) ware_type(k) = roll(1, ware_gloves);
    for (int k = 1; k <= ware_slots; ++k) ware_id(k) = roll(lowest_id(level), highest_id(level));
  } else if (merchant_kind() == kind_potion_seller) {
    // The types stay at the 0 set above, which is already the potion code, so only the ids are
    // rolled.
    for (int k = 1; k <= ware_slots; ++k) ware_id(k) = roll(0, potion_ids);
  }
}

void obj_shop::mark_map() const {
  if (merchant_hooks().mark_map) merchant_hooks().mark_map(x, y, map_code_of(merchant_kind()));
}

void obj_shop::on_step() {
  plat::Instance* h = hero();
  if (!h || !h->active) return;
  if (plat::distance_to_object(*this, *h) <= reveal_radius) mark_map();
  if (bbox().overlaps(h->bbox()) && merchant_hooks().halt_hero) merchant_hooks().halt_hero();
}

void obj_shop::on_timer(int n) {
  // Armed by the level controller's tap, which freed the tile for the walk:
  // it is blocked again.
  if (n == 0 && merchant_hooks().block_cell) merchant_hooks().block_cell(*this);
}

bool obj_shop::can_open() const {
  plat::Instance* h = hero();
  if (!h) return false;
  // x and y are the centre of the merchant's tile, so the hero's box must cover the centre of the
  // tile left, right, below or above. Standing diagonally is not enough.
  const plat::Box b = h->bbox();
  const bool beside = b.contains(x - tile, y) || b.contains(x + tile, y) ||
                      b.contains(x, y + tile) || b.contains(x, y - tile);
  // A dimmer means that some window is already open, and a second screen must not come up over it.
  if (!beside || ui::dimmer_exists()) return false;
  if (merchant_hooks().hero_fighting && merchant_hooks().hero_fighting()) return false;
  return plat::distance_to_object(*this, *h) < reach;
}

void obj_shop::on_press() {
  if (can_open()) open_screen();
}

void obj_shop::open_screen() {
  switch (merchant_kind()) {
    case kind_potion_seller:
    case kind_equipment_seller:
      hand_wares(*plat::instance_create<obj_gui_magazin>(x, y));
      break;
    case kind_card_player:
      plat::instance_create<obj_gui_karti>(x, y);
      break;
    case kind_weaponsmith:
      plat::instance_create<obj_gui_craft>(x, y);
      break;
    case kind_alchemist:
      plat::instance_create<obj_gui_craft>(x, y)->image_index = crafter_alchemist;
      break;
    default:
      break;
  }
}

void obj_shop::hand_wares(obj_gui_magazin& w) {
  for (int k = 1; k <= ware_slots; ++k) {
    w.type[k] = ware_type(k);
    // Potions (0) and sold wares (-1) are skipped and keep the 0 from the window's creation.
    if (ware_type(k) > ware_potion) w.typespr[k] = ware_sheet(ware_type(k));
    w.itm[k] = ware_id(k);
  }
  w.torg = static_cast<double>(id);
  // The price is worked out from the window's types, so it has to follow the loop that copies
  // them. Without a record it stays 0.
  if (const state::obj_global_controll* g = state::record()) w.cena = visit_price(w.type, *g);
}

void obj_shop::on_outside_view() { plat::instance_deactivate(this); }

void obj_shop::list_fields(std::vector<Field>& out) {
  out.insert(out.end(), {{"type1", &type1},
                         {"type2", &type2},
                         {"type3", &type3},
                         {"itm1", &itm1},
                         {"itm2", &itm2},
                         {"itm3", &itm3}});
}

}  // namespace merchants
