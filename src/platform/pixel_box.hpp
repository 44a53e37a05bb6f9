// A box of whole pixels (of the output surface, or of the window) and the
// part two boxes share.
#pragma once

#include <algorithm>

namespace plat {

struct PixelBox {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
};

// The pixels in both boxes; empty (0 wide or high) when they do not meet.
inline PixelBox box_intersection(const PixelBox& a, const PixelBox& b) {
  int x = std::max(a.x, b.x), y = std::max(a.y, b.y);
  return {x, y, std::max(0, std::min(a.x + a.w, b.x + b.w) - x),
          std::max(0, std::min(a.y + a.h, b.y + b.h) - y)};
}

}  // namespace plat
