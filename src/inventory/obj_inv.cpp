/*
 * Turns item keys into icons and carries out what dragging them means. A press selects the icon
 * and starts the drag, on_step makes it follow the pointer, and the release picks one outcome:
 * equip or swap, unequip, discard or return home. An outcome writes the record, keeps the bonus
 * sums matched to the worn items, and replaces the icon with new ones instead of moving it. The
 * fields i and j tie an icon to its place in the record: row and column in the grid, slot and 0
 * when worn.
 */
#include "inventory/obj_inv.hpp"

#include "catalogue/item_tooltip.hpp"
#include "inventory/equipment_bonus.hpp"
#include "inventory/inventory_layout.hpp"
#include "inventory/obj_armor_inv.hpp"
#include "inventory/obj_craft_inv.hpp"
#include "inventory/obj_gui_inv.hpp"
#include "inventory/obj_ojerel_inv.hpp"
#include "inventory/obj_perchat_inv.hpp"
#include "inventory/obj_ring_inv.hpp"
#include "inventory/obj_shlem_inv.hpp"
#include "inventory/obj_weapon_inv.hpp"
#include "inventory/obj_zeliy_inv.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/runtime.hpp"
#include "platform/sound.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"
#include "ui/obj_message.hpp"

namespace inventory {

namespace {

using state::obj_global_controll;

// The six equipment kinds differ only in these (and in their slot, which
// the code tables give): where a dragged icon drops into the slot, and what
// the kind writes into the sheet field of a place it empties.
struct EquipmentKind {
  // Also the lookup key: potions and ingredients have no row here, and release_rules uses that to
  // keep them out of the slots.
  int type;
  Area slot_rect;
  double empty_sheet;
};
// clang-format off
constexpr EquipmentKind equipment_kinds[] = {
    // type               slot rectangle         empty sheet
    {state::type_weapon,  {42, 208, 124, 290},  -1},
    {state::type_helmet,  {154, 208, 230, 290},  0},
    {state::type_gloves,  {260, 208, 340, 290},  0},
    {state::type_amulet,  {42, 318, 124, 396},   0},
    {state::type_armor,   {152, 318, 230, 396},  0},
    {state::type_ring,    {260, 318, 340, 396},  0},
};
// clang-format on

const EquipmentKind* equipment_kind(double type) {
  // The type is a double compared exactly, so a fraction matches no row and gives nullptr.
  for (const EquipmentKind& k : equipment_kinds)
    if (k.type == type) return &k;
  return nullptr;
}

constexpr int icon_half = 40;   // the icon's box: 80 px about its centre
constexpr double drag_gap = 5;  // px beyond the box before a press lifts the icon
// Adding 0.1 ten times in floating point ends just under 1, so the fade takes an eleventh step and
// stops slightly above 1; two steps of 0.5 reach 1 exactly.
constexpr double fade_step = 0.1, scroll_step = 0.5;

}  // namespace

obj_gui_inv* screen_find() { return plat::instance_first<obj_gui_inv>(); }

bool icon_resting_at(double x, double y) {
  for (plat::Instance* icon : plat::instances_of(obj_inv::kind_id()))
    if (static_cast<const obj_inv*>(icon)->rests_on(x, y)) return true;
  return false;
}

// Scans row by row, left to right, and leaves the cell found in row and column. With a full grid
// they end at 11 and 4, outside the grid, so they may be used only when the result is true.
bool first_empty_cell(const state::obj_global_controll& g, int& row, int& column) {
  for (row = 1; row <= grid_rows; ++row)
    for (column = 1; column <= grid_columns; ++column)
      if (g.inv[row][column] == -1) return true;
  return false;
}

namespace {
// Gives every icon class a creator of one common signature, so the table below can hold them as
// plain function pointers.
template <class T>
obj_inv* make(double x, double y) {
  return plat::instance_create<T>(x, y);
}

// The icon kind of each item type code.
struct IconKind {
  int type;
  obj_inv* (*create)(double x, double y);
};
// clang-format off
constexpr IconKind icon_kinds[] = {
    {state::type_potion,     &make<obj_zeliy_inv>},
    {state::type_weapon,     &make<obj_weapon_inv>},
    {state::type_armor,      &make<obj_armor_inv>},
    {state::type_helmet,     &make<obj_shlem_inv>},
    {state::type_amulet,     &make<obj_ojerel_inv>},
    {state::type_ring,       &make<obj_ring_inv>},
    {state::type_gloves,     &make<obj_perchat_inv>},
    {state::type_ingredient, &make<obj_craft_inv>},
};
// clang-format on

const IconKind* icon_kind_row(double item_type) {
  for (const IconKind& k : icon_kinds)
    if (k.type == item_type) return &k;
  return nullptr;
}
}  // namespace

// The one way from a record key to an icon. It gives nullptr for an unknown type or a key without
// a picture, so a caller that uses the result must test it. The position given matters beyond
// drawing: release_rules later reads the icon's home to tell a worn item from one in the grid.
obj_inv* icon_create(double item_type, double x, double y, double id, double sheet, double count,
                     double row, double column) {
  const IconKind* k = icon_kind_row(item_type);
  if (!k) return nullptr;
  // The ingredient keeps its own sheet whatever the record holds.
  if (k->type == state::type_ingredient) sheet = state::sheet_craft;
  // A key naming no frame shows nothing; one on another kind's sheet shows
  // its picture with an empty tooltip and can still be thrown away.
  if (!state::item_shown(item_type, sheet, id)) return nullptr;
  obj_inv* icon = k->create(x, y);
  icon->set_item(id, sheet, count, row, column);
  return icon;
}

void icons_destroy_all() { plat::instance_destroy_all<obj_inv>(); }

// ---- The drag protocol ----------------------------------------------------

void obj_inv::on_create() {
  // The frame number is the item's id, so the sprite must not animate.
  image_speed = 0;
  depth = icon_depth;
  set_box(-icon_half, -icon_half, icon_half, icon_half);
  // With the screen open the icon starts invisible and on_step fades it in; without it the icon is
  // opaque at once.
  image_alpha = screen_find() ? 0 : 1;
}

void obj_inv::set_item(double id, double sheet, double count, double row, double column) {
  image_index = id;
  spr = sheet;
  sprite_index = state::sheet_sprite(sheet);
  col = count;
  i = row;
  j = column;
}

// Keeps at most one icon selected by clearing all of them before setting this one. An icon already
// selected returns early, so pressing it again does not replay the sound.
void obj_inv::take_selection() {
  if (select != 0) return;
  for (plat::Instance* other : plat::instances_of(obj_inv::kind_id()))
    static_cast<obj_inv*>(other)->select = 0;
  plat::sound_play(plat::sound_find("snd_svitok"));
  select = 1;
}

void obj_inv::on_press() {
  // A box over the screen takes the press; the icon under it is not touched.
  if (ui::message_box_exists()) return;
  // The drag state: 0 at rest, 1 pressed but not lifted, 2 following the pointer.
  step = 1;
  take_selection();
  // Tells the panel which places to light until the release sets drop back to 0.
  if (obj_gui_inv* screen = screen_find()) screen->drop = type;
}

// The two drag tests run in sequence, so the step in which the pointer passes the gap already
// moves the icon. Once lifted it keeps following even if the pointer returns to its home; the
// release ends that.
void obj_inv::on_step() {
  if (step == 1) {
    depth = held_icon_depth;
    if (plat::distance_to_point(*this, plat::mouse_x(), plat::mouse_y()) > drag_gap) step = 2;
  }
  if (step == 2) {
    x = plat::mouse_x();
    y = plat::mouse_y();
  }
  if (step == 0) depth = icon_depth;
  if (image_alpha < 1) image_alpha += fade_step;
  if (select == 1 && scr < 1) scr += scroll_step;
}

void obj_inv::on_release() {
  // The drag ends before the screen is looked up, so an icon without a screen also stops following
  // the pointer.
  step = 0;
  obj_gui_inv* screen = screen_find();
  if (!screen) return;
  screen->drop = 0;
  release_rules(*screen);
}

void obj_inv::snap_back() {
  x = xstart;
  y = ystart;
}

double obj_inv::rel_x(const obj_gui_inv& s) const { return x - s.x; }
double obj_inv::rel_y(const obj_gui_inv& s) const { return y - s.y; }
double obj_inv::home_rel_y(const obj_gui_inv& s) const { return ystart - s.y; }

bool obj_inv::pointer_in_trash(const obj_gui_inv& s) const { return ui::pressed_in(s, trash_zone); }

// The first matching place wins: the kind's own slot, the grid for a worn item, then the trash.
// Anything else sends the icon home, including a grid item dropped on another cell, so the grid
// cannot be rearranged by hand.
void obj_inv::release_rules(obj_gui_inv& screen) {
  if (!moved()) return;
  const EquipmentKind* kind = equipment_kind(type);
  // Slot centres lie at 250 and 360, and a page's rows at 525 and 633, so 410 separates them. A
  // quick slot at 59 passes this test as well, which is why the worn cases also ask for an
  // equipment kind.
  const bool worn = home_rel_y(screen) < worn_home_below;
  // The slots and the grid take the icon's centre, the trash the pointer.
  if (kind && kind->slot_rect.holds(rel_x(screen), rel_y(screen))) {
    // A worn icon has its slot number in i, not a grid row, and its bonus is already counted, so
    // it must not go through equip_or_swap.
    if (worn)
      snap_back();
    else
      equip_or_swap(screen, state::equipment_slot_of(type));
    return;
  }
  if (kind && worn && grid_area.holds(rel_x(screen), rel_y(screen))) {
    unequip(screen);
    return;
  }
  if (pointer_in_trash(screen)) {
    discard(screen);
    return;
  }
  snap_back();
}

// Expects an icon from the grid whose type has a row in equipment_kinds, since i and j are used as
// its cell and the row is dereferenced unchecked. For a helmet from row 4, column 2, s is 2: the
// key moves from inv[4][2] to invekip[2].
void obj_inv::equip_or_swap(obj_gui_inv& screen, int s) {
  obj_global_controll* g = state::record();
  if (!g) return;
  const EquipmentKind& equipment = *equipment_kind(type);
  const int r = static_cast<int>(i), m = static_cast<int>(j);
  const Point centre{screen.x + slot_centres[s].x, screen.y + slot_centres[s].y};
  if (g->invekip[s] == -1) {
    g->inv[r][m] = -1;
    g->invtype[r][m] = 0;
    g->invcol[r][m] = 0;
    g->invspr[r][m] = equipment.empty_sheet;
    g->invekip[s] = item_id();
    g->invetype[s] = type;
    g->invespr[s] = spr;
    // The new icon gets the slot as its row and the slot's centre as its home, so its next release
    // is treated as that of a worn item.
    icon_create(type, centre.x, centre.y, item_id(), spr, 0, s, 0);
    bonus_apply(*g, type, spr, item_id());
    // Destroyed last, because the lines above still read this icon's key.
    plat::instance_destroy(this);
    return;
  }
  // The worn key must reach the cell before the slot is overwritten, or it would be lost. Both
  // items share the slot's type, so type serves for the cell too.
  g->inv[r][m] = g->invekip[s];
  g->invtype[r][m] = type;
  g->invcol[r][m] = 0;
  g->invspr[r][m] = g->invespr[s];
  g->invekip[s] = item_id();
  g->invetype[s] = type;
  g->invespr[s] = spr;
  // The worn icon stands on the slot's centre; the removal takes its key.
  obj = 0;
  if (plat::Instance* worn = plat::instance_position(centre.x, centre.y, this->kind, this))
    obj = static_cast<double>(worn->id);
  if (obj_inv* worn = plat::find_by_field<obj_inv>(obj)) {
    // The key comes from the worn icon because the record's slot already names the new item.
    // Taking the old deltas off before adding the new ones keeps one row per slot in the sums.
    bonus_remove(*g, worn->type, worn->spr, worn->item_id());
    plat::instance_destroy(worn);
  }
  icon_create(type, centre.x, centre.y, item_id(), spr, 0, s, 0);
  bonus_apply(*g, type, spr, item_id());
  const Point cell = cell_centre(r, m, static_cast<int>(screen.page));
  // The cell now holds the item that was worn. The dragged icon came from the page shown, so its
  // cell is visible and needs no row_on_page test.
  icon_create(type, screen.x + cell.x, screen.y + cell.y, g->inv[r][m], g->invspr[r][m], 0, r, m);
  plat::instance_destroy(this);
}

// Puts the item into the first free cell of the whole grid, not the cell under the pointer. With
// no free cell it goes back to its slot before anything is written, so the record and the bonuses
// stay as they were.
void obj_inv::unequip(obj_gui_inv& screen) {
  obj_global_controll* g = state::record();
  int n = 0, m = 0;
  if (!g || !first_empty_cell(*g, n, m)) {
    snap_back();
    return;
  }
  const EquipmentKind& kind = *equipment_kind(type);
  // For a worn icon i is the equipment slot.
  const int s = static_cast<int>(i);
  g->inv[n][m] = item_id();
  g->invtype[n][m] = type;
  g->invcol[n][m] = 0;
  g->invspr[n][m] = spr;
  g->invekip[s] = -1;
  g->invetype[s] = 0;
  g->invespr[s] = kind.empty_sheet;
  bonus_remove(*g, type, spr, item_id());
  // The free cell may be on another page: with page 1 shown, row 4 gets no icon now, and
  // build_icons makes it when page 3 is opened.
  if (row_on_page(n, static_cast<int>(screen.page))) {
    const Point cell = cell_centre(n, m, static_cast<int>(screen.page));
    icon_create(type, screen.x + cell.x, screen.y + cell.y, item_id(), spr, 0, n, m);
  }
  plat::instance_destroy(this);
}

void obj_inv::discard(obj_gui_inv& screen) {
  obj_global_controll* g = state::record();
  if (!g) return;
  const EquipmentKind* kind = equipment_kind(type);
  // r is the slot for a worn item and the grid row otherwise; m has a meaning only in the grid.
  const int r = static_cast<int>(i), m = static_cast<int>(j);
  if (kind && home_rel_y(screen) < worn_home_below) {
    g->invekip[r] = -1;
    g->invetype[r] = 0;
    g->invespr[r] = kind->empty_sheet;
    // The sums are never rebuilt, so a worn item thrown away without this would leave its bonus on
    // the hero for good.
    bonus_remove(*g, type, spr, item_id());
  } else {
    g->inv[r][m] = -1;
    // The type is -1 here but 0 after an equip; both cells count as empty, because
    // first_empty_cell and build_icons test inv alone.
    g->invtype[r][m] = -1;
    g->invcol[r][m] = 0;
    // The ingredient leaves the sheet field as it was.
    if (kind) g->invspr[r][m] = kind->empty_sheet;
  }
  plat::instance_destroy(this);
}

void obj_inv::on_draw() {
  const obj_gui_inv* screen = screen_find();
  catalogue::IconLook look;
  look.item_type = type;
  look.sheet = spr;
  look.id = item_id();
  look.x = x, look.y = y;
  look.home_x = xstart, look.home_y = ystart;
  look.alpha = image_alpha;
  look.select = select;
  look.scr = scr;
  look.count = col;
  catalogue::ScreenLook at;
  if (screen) at = {true, screen->x, screen->drop};
  catalogue::draw_item_icon(look, at);
  // Drawn after the icon, since its opaque plate would otherwise cover the light.
  draw_drop_light(screen);
}

// The counterpart of the panel's draw_highlights, which leaves out places where an icon rests. A
// dragged icon draws no light, and the first match ends the search.
void obj_inv::draw_drop_light(const obj_gui_inv* screen) const {
  if (!screen || moved()) return;
  for (const DropLight& light : screen->drop_lights())
    if (rests_on(light.centre.x, light.centre.y)) {
      plat::draw_sprite(plat::sprite_find("spr_gui_inv_cell"), 0, light.corner.x, light.corner.y);
      return;
    }
}

void obj_inv::list_fields(std::vector<Field>& out) {
  out.insert(out.end(), {{"spr", &spr},
                         {"type", &type},
                         {"i", &i},
                         {"j", &j},
                         {"col", &col},
                         {"step", &step},
                         {"select", &select},
                         {"scr", &scr},
                         {"obj", &obj}});
}

}  // namespace inventory
