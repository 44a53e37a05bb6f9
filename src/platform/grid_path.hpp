// Grid path finding: a grid of square cells, blocking and freeing cells,
// shortest four-way paths through cell centres, and the paths themselves.
#pragma once

#include <vector>

#include "platform/instance.hpp"
#include "platform/path.hpp"

namespace plat {

class Grid {
 public:
  Grid() = default;
  Grid(double left, double top, int cols, int rows, int cell_w, int cell_h);

  int cols() const { return cols_; }
  int rows() const { return rows_; }
  int cell_w() const { return cell_w_; }
  int cell_h() const { return cell_h_; }
  double left() const { return left_; }
  double top() const { return top_; }

  bool in_grid(int c, int r) const { return c >= 0 && r >= 0 && c < cols_ && r < rows_; }
  bool blocked(int c, int r) const;         // off-grid cells count as blocked
  void set_cell(int c, int r, bool block);  // off-grid: ignored
  void clear_all();
  // Cells overlapped by the rectangle (room px, right/bottom exclusive).
  void add_rectangle(double x1, double y1, double x2, double y2);
  void clear_rectangle(double x1, double y1, double x2, double y2);
  // Blocks the cells under the instance's bounding box.
  void add_instance(const Instance& inst);

  // Cell holding a room point; false when off the grid.
  bool cell_of(double x, double y, int& c, int& r) const;

  // Shortest four-way path from (x1, y1) through cell centres to (x2, y2).
  // False, with `out` cleared, when either end is off the grid or the goal
  // cell is blocked or unreachable. The start cell may be blocked.
  bool find_path(Path& out, double x1, double y1, double x2, double y2) const;

 private:
  int cell_index(int c, int r) const { return r * cols_ + c; }
  void mark_rectangle(double x1, double y1, double x2, double y2, bool block);

  double left_ = 0, top_ = 0;
  int cols_ = 0, rows_ = 0, cell_w_ = 1, cell_h_ = 1;
  std::vector<unsigned char> cells_;
};

}  // namespace plat
