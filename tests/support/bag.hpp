// The record's bag as tests stock it: an item laid in a grid cell or a quick
// slot the way the record keeps it, and every cell of the grid given one item
// so the bag is full.
#pragma once

#include "state/obj_global_controll.hpp"

namespace test {

// Cell (r, c) of the grid holds the item: type code, id, sheet and count.
void put_cell(state::obj_global_controll& g, int r, int c, double type, double id, double sheet,
              double count = 0);
// Quick slot k holds a potion.
void put_quick(state::obj_global_controll& g, int k, double id, double sheet, double count);
// Every cell of the grid holds the same item: nothing more finds a cell.
void fill_grid(state::obj_global_controll& g, double type, double id, double sheet, double count);

}  // namespace test
