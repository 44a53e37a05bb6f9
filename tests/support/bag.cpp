/*
 * Stocks the bag of a game record for tests by writing the parallel arrays of one cell or quick
 * slot at a shared index, without checking the indices.
 */
#include "support/bag.hpp"

#include "state/code_tables.hpp"
#include "state/sizes.hpp"

namespace test {

void put_cell(state::obj_global_controll& g, int r, int c, double type, double id, double sheet,
              double count) {
  g.inv[r][c] = id;
  g.invtype[r][c] = type;
  g.invspr[r][c] = sheet;
  g.invcol[r][c] = count;
}

void put_quick(state::obj_global_controll& g, int k, double id, double sheet, double count) {
  g.invset[k] = id;
  g.invsettype[k] = state::type_potion;
  g.invsetspr[k] = sheet;
  g.invsetcol[k] = count;
}

void fill_grid(state::obj_global_controll& g, double type, double id, double sheet, double count) {
  // Cells count from 1, so row 0 and column 0 keep what they held.
  for (int r = 1; r <= state::inv_rows; ++r)
    for (int c = 1; c <= state::inv_cols; ++c) put_cell(g, r, c, type, id, sheet, count);
}

}  // namespace test
