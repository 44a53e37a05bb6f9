/*
 * Drinks potions from the HUD's quick slots, and on the open inventory screen moves their stacks
 * between grid, quick slots and trash. The hero's record holds the real contents: drinking and
 * each move rewrite it, then icons are destroyed or created to match instead of being shifted. A
 * press on the screen only starts the hold; the release leads to release_rules, which picks one
 * outcome. Fields i and j tell the two places apart: a slot number with j 0, or a grid row and
 * column.
 */
#include "inventory/obj_zeliy_inv.hpp"

#include <string>

#include "inventory/inventory_layout.hpp"
#include "inventory/obj_gui_inv.hpp"
#include "inventory/potion_table.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/fonts.hpp"
#include "platform/runtime.hpp"
#include "state/obj_global_controll.hpp"
#include "ui/modal.hpp"
#include "ui/obj_message.hpp"
#include "ui/screen_kit.hpp"
#include "ui/text_style.hpp"
#include "ui/under_copy.hpp"

namespace inventory {

namespace {

using state::obj_global_controll;

// The count stands 25 px right of the icon's centre and 15 px below it, kept between x - 34 and x
// + 34: for an icon at x = 100, between 66 and 134.
constexpr double count_dx = 25, count_dy = 15;
constexpr double count_room = 34;  // px from the centre to the slot's inner frame
constexpr int plate_frame = 1;
// Tooltip places, from the panel's left edge and the icon's y.
constexpr double scroll_dx = 192, scroll_dy = -100;
constexpr double text_dx = 192, name_dy = -130, description_dy = -105;
// These replace text_dx and description_dy when a description holds a '#'. The text starts 3 px
// higher, which leaves room for its second line.
constexpr double two_line_dx = 194, two_line_dy = -108, two_line_sep = 16;

Point view_corner() { return {plat::view(0).x, plat::view(0).y}; }

// Turns a slot number kept as a double into an array index from 1 to 3. Callers take a negative
// answer as "no slot" and leave the record's slot arrays alone.
int quick_index(double k) { return state::whole_in(k, 1, quick_slot_count); }

}  // namespace

// The test on j matters: a potion in grid row 1 to 3 has the same i as a quick slot, but its
// column is at least 1.
obj_zeliy_inv* quick_slot_icon(int k) {
  for (plat::Instance* inst : plat::instances_of(obj_zeliy_inv::kind_id())) {
    auto* icon = static_cast<obj_zeliy_inv*>(inst);
    if (icon->i == k && icon->j == 0) return icon;
  }
  return nullptr;
}

// Without a record, or with no potion in the slots, the answer is nullptr. A slot whose icon
// cannot be made is passed over, and the last icon that was made stays the answer.
obj_inv* quick_slot_icons_create() {
  obj_global_controll* g = state::record();
  obj_inv* last = nullptr;
  if (!g) return last;
  for (int k = 1; k <= quick_slot_count; ++k)
    if (g->invset[k] != -1 && g->invsettype[k] == state::type_potion) {
      const Point c = quick_centre(k);
      if (obj_inv* icon =
              icon_create(state::type_potion, view_corner().x + c.x, view_corner().y + c.y,
                          g->invset[k], g->invsetspr[k], g->invsetcol[k], k, 0))
        last = icon;
    }
  return last;
}

// ---- Pressing: drinking on the HUD, choosing on the screen ----------------

void obj_zeliy_inv::on_press() {
  if (ui::message_box_exists()) return;
  // Only the screen's icons lift: on the HUD no release need come back over
  // the icon, and a lifted one would stand in front of every later window.
  if (!ui::dimmer_exists()) {
    drink();
    return;
  }
  obj_gui_inv* screen = screen_find();
  if (!screen) return;  // another window is open
  step = 1;
  take_selection();
  // Marks an item of this type as held. The tooltip depends on it too, since on_draw shows it only
  // while drop is above 0.
  screen->drop = type;
}

// One potion is spent whether or not it changed anything, for example when a buff of the same stat
// is already running. With a count of 1 the slot drops to 0, is marked empty with id -1 and type
// 0, and the icon goes; with 3 the icon stays and shows 2.
void obj_zeliy_inv::drink() {
  obj_global_controll* g = state::record();
  const int k = quick_index(i);
  if (!g || k < 0 || j != 0) return;
  potion_drink(*g, spr, item_id());
  g->invsetcol[k] -= 1;
  col = g->invsetcol[k];
  // A count that was already spent (a damaged save) empties the slot too.
  if (g->invsetcol[k] <= 0) {
    g->invset[k] = -1;
    g->invsettype[k] = 0;
    plat::instance_destroy(this);
  }
}

// ---- Releasing on the screen ----------------------------------------------

void obj_zeliy_inv::on_release() {
  // The shared release runs first, as it needs the drag state. Clearing select afterwards takes
  // the tooltip away, because on_draw asks for select at 1.
  obj_inv::on_release();
  scr = 0;
  select = 0;
}

// Looks at the home and not the current position, so it tells where the drag began. It relies on
// the quick slots sharing one height that no grid row has.
bool obj_zeliy_inv::in_quick_slot(const obj_gui_inv& screen) const {
  return home_rel_y(screen) == quick_centre(1).y;
}

// The places are tried in order and the first match ends the release. A stack from one quick slot
// dropped on another matches neither move, and a grid stack dropped on another cell does not
// either; unless the pointer is in the trash, both go back home.
void obj_zeliy_inv::release_rules(obj_gui_inv& screen) {
  if (!moved()) return;
  const bool quick = in_quick_slot(screen);
  for (int k = 1; k <= quick_slot_count; ++k)
    if (quick_drop[k].holds(rel_x(screen), rel_y(screen)) && !quick) {
      to_quick_slot(screen, k);
      return;
    }
  if (quick && grid_area.holds(rel_x(screen), rel_y(screen))) {
    to_grid(screen);
    return;
  }
  if (pointer_in_trash(screen)) {
    discard(screen);
    return;
  }
  snap_back();
}

// Puts a grid stack into slot k, swapping with whatever stands there. Stacks are not merged, even
// when both hold the same potion. Example: cell (2, 3) holds 4 of id 0 and slot 1 holds 2 of id 6;
// afterwards the cell holds 2 of id 6 and the slot 4 of id 0.
void obj_zeliy_inv::to_quick_slot(obj_gui_inv& screen, int k) {
  obj_global_controll* g = state::record();
  if (!g) return;
  const int r = static_cast<int>(i), m = static_cast<int>(j);
  // The record's count: potions picked up while the stack was held went
  // there, not onto the icon.
  const double count = g->invcol[r][m];
  const Point slot{screen.x + quick_centre(k).x, screen.y + quick_centre(k).y};
  if (g->invset[k] == -1) {
    g->inv[r][m] = -1;
    g->invtype[r][m] = 0;
    g->invcol[r][m] = 0;
  } else {
    // The old slot contents must reach the cell before the slot is overwritten below, or the
    // displaced stack would be lost.
    g->inv[r][m] = g->invset[k];
    g->invtype[r][m] = g->invsettype[k];
    g->invcol[r][m] = g->invsetcol[k];
    g->invspr[r][m] = g->invsetspr[k];
    // The stack pushed out of the slot goes to the cell the dragged one left.
    if (plat::Instance* out = plat::instance_position(slot.x, slot.y, obj_inv::kind_id(), this)) {
      t = static_cast<double>(out->kind);
      plat::instance_destroy(out);
    }
  }
  g->invset[k] = item_id();
  g->invsettype[k] = state::type_potion;
  g->invsetcol[k] = count;
  g->invsetspr[k] = spr;
  icon_create(state::type_potion, slot.x, slot.y, item_id(), spr, count, k, 0);
  // After a move into an empty slot the cell reads -1, so only a swap makes this second icon. It
  // is built from the record, which by now holds the displaced stack.
  if (g->inv[r][m] != -1) {
    const Point cell = cell_centre(r, m, static_cast<int>(screen.page));
    icon_create(state::type_potion, screen.x + cell.x, screen.y + cell.y, g->inv[r][m],
                g->invspr[r][m], g->invcol[r][m], r, m);
  }
  plat::instance_destroy(this);
}

// Takes the first empty cell of the whole grid, wherever the icon was let go. It neither joins an
// equal stack nor picks the cell under the pointer. With no empty cell the record stays untouched
// and the icon returns to its slot.
void obj_zeliy_inv::to_grid(obj_gui_inv& screen) {
  obj_global_controll* g = state::record();
  const int k = quick_index(i);
  int n = 0, m = 0;
  if (!g || k < 0 || !first_empty_cell(*g, n, m)) {
    snap_back();
    return;
  }
  const double count = g->invsetcol[k];
  g->inv[n][m] = item_id();
  g->invtype[n][m] = state::type_potion;
  g->invcol[n][m] = count;
  g->invspr[n][m] = spr;
  g->invset[k] = -1;
  g->invsettype[k] = 0;
  g->invsetcol[k] = 0;
  // The cell may lie on a page that is not showing. The record then holds the stack, but no icon
  // is made for it here.
  if (row_on_page(n, static_cast<int>(screen.page))) {
    const Point cell = cell_centre(n, m, static_cast<int>(screen.page));
    icon_create(state::type_potion, screen.x + cell.x, screen.y + cell.y, item_id(), spr, count, n,
                m);
  }
  plat::instance_destroy(this);
}

// Throws away the whole stack, not one potion. Where the drag began decides whether the slot
// arrays or the grid arrays are cleared.
void obj_zeliy_inv::discard(obj_gui_inv& screen) {
  obj_global_controll* g = state::record();
  if (!g) return;
  if (in_quick_slot(screen)) {
    const int k = quick_index(i);
    if (k > 0) {
      g->invset[k] = -1;
      g->invsettype[k] = 0;
      g->invsetcol[k] = 0;
    }
  } else {
    const int r = static_cast<int>(i), m = static_cast<int>(j);
    g->inv[r][m] = -1;
    g->invtype[r][m] = -1;
    g->invcol[r][m] = 0;
  }
  plat::instance_destroy(this);
}

// ---- Drawing --------------------------------------------------------------

void obj_zeliy_inv::on_draw() {
  const obj_gui_inv* screen = screen_find();
  if (!screen) {
    // On the HUD the stack always stands in its quick slot.
    const int k = quick_index(i);
    // The view can move between frames, so the place is worked out again at each draw.
    if (k > 0) {
      x = view_corner().x + quick_centre(k).x;
      y = view_corner().y + quick_centre(k).y;
    }
  }
  // The plate covers the place the icon rests on. A lifted icon goes without it, so that only the
  // picture and the count follow the drag.
  if (!screen || !moved())
    plat::draw_sprite(plat::sprite_find("spr_zagluchka"), plate_frame, x - 40, y - 40);
  int sprite = -1, frame = -1;
  if (state::item_picture(spr, item_id(), sprite, frame))
    plat::draw_sprite_ext(sprite, frame, x, y, 1, 1, 0, plat::c_white, image_alpha);
  draw_drop_light(screen);
  {
    ui::TextStyle style("font1", plat::HAlign::center);
    ui::draw_text_within(x + count_dx, y + count_dy, ui::number_text(col), x - count_room,
                         x + count_room);
  }
  if (screen && select == 1 && screen->drop > 0) draw_tooltip(screen->x);
}

// Draws at the icon's height but at a fixed distance from the panel's left edge, so tooltips of
// different columns line up. A potion without a table row gets the empty scroll.
void obj_zeliy_inv::draw_tooltip(double panel_x) const {
  if (spr != state::sheet_zeliy && spr != state::sheet_zeliy_craft) return;
  plat::draw_sprite(plat::sprite_find("spr_gui_scroll"), scr >= 1 ? 1 : 0, panel_x + scroll_dx,
                    y + scroll_dy);
  const PotionRow* row = potion_row(spr, item_id());
  if (!row) return;
  ui::draw_under_copied("font1", panel_x + text_dx, y + name_dy, row->name, ui::item_name_colour);
  const std::string description = row->description;
  if (description.find('#') != std::string::npos)
    ui::draw_under_copied("font2", panel_x + two_line_dx, y + two_line_dy, description,
                          ui::stat_text_colour, two_line_sep);
  else
    ui::draw_under_copied("font2", panel_x + text_dx, y + description_dy, description,
                          ui::stat_text_colour);
}

void obj_zeliy_inv::list_fields(std::vector<Field>& out) {
  obj_inv::list_fields(out);
  out.push_back({"t", &t});
}

}  // namespace inventory
