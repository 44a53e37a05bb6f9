#include "inventory/add_item.hpp"

#include "inventory/inventory_layout.hpp"
#include "inventory/obj_inv.hpp"
#include "inventory/obj_zeliy_inv.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"

namespace inventory {

namespace {

// The potion icon of quick slot k shows the stack's count, so it rises with
// the record; the icon is found by its slot, so a held one rises too. With
// no icon there (the screen sliding in builds its own) the record alone rises.
void raise_quick_slot_icon(int k) {
  if (obj_zeliy_inv* icon = quick_slot_icon(k)) icon->col += 1;
}

bool stack_on_quick_slot(state::obj_global_controll& g, double id, double sheet) {
  for (int k = 1; k <= quick_slot_count; ++k) {
    if (g.invset[k] == id && g.invsettype[k] == state::type_potion && g.invsetspr[k] == sheet) {
      g.invsetcol[k] += 1;
      raise_quick_slot_icon(k);
      return true;
    }
  }
  return false;
}

template <class Match>
bool stack_on_cell(state::obj_global_controll& g, double sheet, Match&& match) {
  for (int r = 1; r <= grid_rows; ++r)
    for (int c = 1; c <= grid_columns; ++c)
      if (match(r, c)) {
        g.invcol[r][c] += 1;
        g.invspr[r][c] = sheet;
        return true;
      }
  return false;
}

bool take_empty_cell(state::obj_global_controll& g, double type, double id, double sheet) {
  int r = 0, c = 0;
  if (!first_empty_cell(g, r, c)) return false;
  g.inv[r][c] = id;
  g.invtype[r][c] = type;
  g.invspr[r][c] = sheet;
  g.invcol[r][c] = 1;
  return true;
}
}  // namespace

Added add_item(state::obj_global_controll& g, double type, double id, double sheet) {
  const int t = state::whole_in(type, state::type_potion, state::type_ingredient);
  if (t < 0) return Added::no_room;
  bool placed = false;
  if (t == state::type_potion) {
    placed = stack_on_quick_slot(g, id, sheet) || stack_on_cell(g, sheet, [&](int r, int c) {
               return g.invtype[r][c] == state::type_potion && g.inv[r][c] == id &&
                      g.invspr[r][c] == sheet;
             });
  } else if (t == state::type_ingredient) {
    // Ingredients are known by id alone; the stack takes the newest sheet.
    placed = stack_on_cell(g, sheet, [&](int r, int c) {
      return g.invtype[r][c] == state::type_ingredient && g.inv[r][c] == id;
    });
  }
  if (!placed) placed = take_empty_cell(g, t, id, sheet);
  return placed ? Added::placed : Added::no_room;
}

}  // namespace inventory
