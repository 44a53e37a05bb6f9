// Paths: polylines that instances follow at a fixed speed.
#pragma once

#include <vector>

namespace plat {

struct PathPoint {
  double x = 0, y = 0;
};

// A polyline of straight segments.
class Path {
 public:
  void clear() { points_.clear(); }
  void add_point(double x, double y) { points_.push_back({x, y}); }
  int point_count() const { return static_cast<int>(points_.size()); }
  const PathPoint& point(int i) const { return points_[static_cast<size_t>(i)]; }
  const std::vector<PathPoint>& points() const { return points_; }
  double length() const;
  // The point at fraction t (0..1) of the length.
  PathPoint at(double t) const;

 private:
  std::vector<PathPoint> points_;
};

}  // namespace plat
