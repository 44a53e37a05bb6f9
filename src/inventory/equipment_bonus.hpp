// The equipment bonus table: one row of deltas per equippable item key,
// and the two operations that wear an item's row (apply) and take it off
// again (remove; a swap removes the worn item's key). They change only the
// record.
//
// Every field a row touches is a running sum: the removal is the exact
// negation of the apply, and nothing rebuilds the sums from the worn items.
#pragma once

#include <span>

#include "state/obj_global_controll.hpp"

namespace inventory {

// The fields a row changes, in the order its deltas are listed.
enum BonusField { f_atk, f_brn, f_atp, f_dfp, f_enp, f_inp, f_agp, f_rep, bonus_field_count };

struct BonusRow {
  int sheet;  // item sheet code (state::sheet_*)
  int id;     // item id on that sheet
  int delta[bonus_field_count];
  int code;  // special property code written into spec at the kind's slot, 0 none
};

// Every row, sheet by sheet in the order weapon, helmet, gloves, amulet,
// armor, ring, each sheet by id.
std::span<const BonusRow> bonus_rows();

// The record field of a bonus field.
double state::obj_global_controll::*bonus_field(BonusField f);

// The row of an item key among the rows of the given item type's sheets
// only; nullptr when it has none (another kind's sheet, an id with no row,
// a fraction or any value read from a damaged save).
const BonusRow* bonus_row(double item_type, double sheet, double id);

// Wears the key's row: adds its deltas, writes its code into spec at the
// item type's equipment slot, recomputes a maximum whose stat it touched.
// A key without a row changes nothing.
void bonus_apply(state::obj_global_controll& g, double item_type, double sheet, double id);
// Takes the key's row off: subtracts its deltas, clears spec at the slot
// when the row has a code, recomputes the maxima as the apply does.
void bonus_remove(state::obj_global_controll& g, double item_type, double sheet, double id);

}  // namespace inventory
