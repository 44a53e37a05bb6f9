/*
 * Measures and samples polylines, and finds routes over a grid of blocked and free cells.
 * Rectangles and instance boxes in room px are turned into cell flags; find_path maps both end
 * points to cells, searches the flags and writes the route back as room points into a Path.
 * Obstacles therefore have to be marked before the search, and a path already found does not
 * follow later changes to the grid.
 */
#include "platform/grid_path.hpp"

#include <cmath>
#include <deque>

namespace plat {

double Path::length() const {
  double total = 0;
  for (size_t i = 1; i < points_.size(); ++i)
    total += std::hypot(points_[i].x - points_[i - 1].x, points_[i].y - points_[i - 1].y);
  return total;
}

// t is a fraction of the length, not of the point count. For (0,0), (10,0), (10,30) and t 0.5 the
// distance wanted is 20 of 40: the first segment uses up 10, and the other 10 of 30 lead to
// (10,10).
PathPoint Path::at(double t) const {
  if (points_.empty()) return {};
  if (points_.size() == 1 || t <= 0) return points_.front();
  if (t >= 1) return points_.back();
  double want = t * length();
  for (size_t i = 1; i < points_.size(); ++i) {
    const PathPoint& a = points_[i - 1];
    const PathPoint& b = points_[i];
    double seg = std::hypot(b.x - a.x, b.y - a.y);
    // Testing seg > 0 avoids dividing by zero where two neighbouring points coincide.
    if (want <= seg && seg > 0) {
      double f = want / seg;
      return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f};
    }
    want -= seg;
  }
  // Reached when rounding leaves a small remainder after the last segment, or when all points
  // coincide.
  return points_.back();
}

// Cell sizes of at least 1 keep the later divisions valid. cells_ is declared after cols_ and
// rows_, so it is sized from their clamped values.
Grid::Grid(double left, double top, int cols, int rows, int cell_w, int cell_h)
    : left_(left),
      top_(top),
      cols_(cols > 0 ? cols : 0),
      rows_(rows > 0 ? rows : 0),
      cell_w_(cell_w > 0 ? cell_w : 1),
      cell_h_(cell_h > 0 ? cell_h : 1),
      cells_(static_cast<size_t>(cols_) * static_cast<size_t>(rows_), 0) {}

// Answering true off the grid lets find_path test neighbours without a bounds check of its own.
bool Grid::blocked(int c, int r) const {
  if (!in_grid(c, r)) return true;
  return cells_[static_cast<size_t>(cell_index(c, r))] != 0;
}

void Grid::set_cell(int c, int r, bool block) {
  if (!in_grid(c, r)) return;
  cells_[static_cast<size_t>(cell_index(c, r))] = block ? 1 : 0;
}

void Grid::clear_all() { std::fill(cells_.begin(), cells_.end(), 0); }

void Grid::mark_rectangle(double x1, double y1, double x2, double y2, bool block) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  // Cells the rectangle overlaps; a right edge on a cell border stays out.
  int c1 = static_cast<int>(std::floor((x1 - left_) / cell_w_));
  int r1 = static_cast<int>(std::floor((y1 - top_) / cell_h_));
  // With 32 px cells from 0, x from 32 to 64 covers column 1 only, while 32 to 65 covers columns 1
  // and 2.
  int c2 = static_cast<int>(std::ceil((x2 - left_) / cell_w_)) - 1;
  int r2 = static_cast<int>(std::ceil((y2 - top_) / cell_h_)) - 1;
  // A rectangle without width on a cell border still marks one column. This has to come before the
  // clamping: done afterwards, it would make a rectangle wholly left of the grid mark column 0.
  if (c2 < c1) c2 = c1;
  if (r2 < r1) r2 = r1;
  c1 = std::max(c1, 0);
  r1 = std::max(r1, 0);
  c2 = std::min(c2, cols_ - 1);
  r2 = std::min(r2, rows_ - 1);
  for (int r = r1; r <= r2; ++r)
    for (int c = c1; c <= c2; ++c) cells_[static_cast<size_t>(cell_index(c, r))] = block ? 1 : 0;
}

void Grid::add_rectangle(double x1, double y1, double x2, double y2) {
  mark_rectangle(x1, y1, x2, y2, true);
}

// A cell holds one flag, not a count, so this also frees cells that another overlapping rectangle
// had blocked.
void Grid::clear_rectangle(double x1, double y1, double x2, double y2) {
  mark_rectangle(x1, y1, x2, y2, false);
}

void Grid::add_instance(const Instance& inst) {
  Box b = inst.bbox();
  // Without this test mark_rectangle would still block a cell for a box of no size.
  if (b.empty()) return;
  mark_rectangle(b.left, b.top, b.right, b.bottom, true);
}

bool Grid::cell_of(double x, double y, int& c, int& r) const {
  // floor rather than a plain cast, which would round -0.5 to column 0 and accept a point left of
  // the grid. c and r are written even when the result is false.
  c = static_cast<int>(std::floor((x - left_) / cell_w_));
  r = static_cast<int>(std::floor((y - top_) / cell_h_));
  return in_grid(c, r);
}

bool Grid::find_path(Path& out, double x1, double y1, double x2, double y2) const {
  out.clear();
  int sc, sr, gc, gr;
  if (!cell_of(x1, y1, sc, sr) || !cell_of(x2, y2, gc, gr)) return false;
  if (blocked(gc, gr)) return false;

  // Breadth-first search: every step costs the same, so it is shortest.
  // Neighbour order is fixed (right, down, left, up) so ties are stable.
  const int n = cols_ * rows_;
  // -2 is a cell not reached yet, -1 the start, and other values the index of the cell it was
  // reached from.
  std::vector<int> from(static_cast<size_t>(n), -2);
  std::deque<int> queue;
  int start = cell_index(sc, sr), goal = cell_index(gc, gr);
  from[static_cast<size_t>(start)] = -1;
  queue.push_back(start);
  static const int dc[4] = {1, 0, -1, 0};
  static const int dr[4] = {0, 1, 0, -1};
  while (!queue.empty() && from[static_cast<size_t>(goal)] == -2) {
    int cur = queue.front();
    queue.pop_front();
    int cc = cur % cols_, cr = cur / cols_;
    for (int k = 0; k < 4; ++k) {
      int nc = cc + dc[k], nr = cr + dr[k];
      if (blocked(nc, nr)) continue;
      int next = cell_index(nc, nr);
      if (from[static_cast<size_t>(next)] != -2) continue;
      // Marked when queued, not when taken out, so no cell enters the queue twice.
      from[static_cast<size_t>(next)] = cur;
      queue.push_back(next);
    }
  }
  if (from[static_cast<size_t>(goal)] == -2) return false;

  std::vector<int> cells;
  // Follows the links back from the goal, so the list runs goal to start and is read in reverse
  // below.
  for (int cur = goal; cur != -1; cur = from[static_cast<size_t>(cur)]) cells.push_back(cur);
  // Start point, every cell centre on the way (so each leg is four-way),
  // goal point; repeated points are dropped.
  auto add = [&out](double px, double py) {
    if (out.point_count() > 0) {
      const PathPoint& last = out.point(out.point_count() - 1);
      if (last.x == px && last.y == py) return;
    }
    out.add_point(px, py);
  };
  // With 32 px cells from (0,0), going from (16,16) to (80,16) gives (16,16), (48,16), (80,16):
  // both end points equal their cell centres and are added once.
  add(x1, y1);
  for (size_t i = cells.size(); i-- > 0;) {
    int cur = cells[i];
    // Dividing by 2.0 keeps the half pixel of odd cell sizes.
    add(left_ + (cur % cols_) * cell_w_ + cell_w_ / 2.0,
        top_ + (cur / cols_) * cell_h_ + cell_h_ / 2.0);
  }
  add(x2, y2);
  return true;
}

}  // namespace plat
