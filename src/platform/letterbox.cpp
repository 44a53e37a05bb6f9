/*
 * Fits the output surface into the window, and takes pointer positions back through the resulting
 * box and the play port.
 */
#include "platform/letterbox.hpp"

#include <algorithm>
#include <cmath>

namespace plat {

PixelBox letterbox_fit(int out_w, int out_h, int win_w, int win_h) {
  if (out_w <= 0 || out_h <= 0 || win_w <= 0 || win_h <= 0) return {};
  // The smaller ratio wins: 800x600 in a 1000x600 window gives scale 1 and a box at x 100.
  double scale = std::min(static_cast<double>(win_w) / out_w, static_cast<double>(win_h) / out_h);
  // The limiting axis fills the window exactly; the other is rounded and centred.
  int w = std::min(win_w, static_cast<int>(std::lround(out_w * scale)));
  int h = std::min(win_h, static_cast<int>(std::lround(out_h * scale)));
  return {(win_w - w) / 2, (win_h - h) / 2, w, h};
}

ViewPoint window_to_view(double wx, double wy, const PixelBox& box, int out_w, int out_h,
                         const PlayPort& port) {
  if (box.empty() || out_w <= 0 || out_h <= 0) return {};
  double ox = (wx - box.x) * out_w / box.w;
  double oy = (wy - box.y) * out_h / box.h;
  // Without a positive port and view size the axis stays unscaled, which also keeps the divisions
  // below from dividing by zero.
  double sx = port.w > 0 && port.view_w > 0 ? static_cast<double>(port.w) / port.view_w : 1;
  double sy = port.h > 0 && port.view_h > 0 ? static_cast<double>(port.h) / port.view_h : 1;
  return {(ox - port.x) / sx, (oy - port.y) / sy};
}

}  // namespace plat
