// Showing the output surface in a window of another shape: scaled by one
// factor on both axes to fit, centred, with black bars; and the way back
// from window pixels to play-view coordinates for the pointer.
#pragma once

#include "platform/pixel_box.hpp"

namespace plat {

// Where the output surface lands in the window, in window pixels: the
// largest uniformly scaled copy of an out_w x out_h surface that fits a
// win_w x win_h window, centred. Empty when either size is not positive.
PixelBox letterbox_fit(int out_w, int out_h, int win_w, int win_h);

// The play view's port on the output surface and the view size it shows.
struct PlayPort {
  int x = 0, y = 0, w = 0, h = 0;
  int view_w = 0, view_h = 0;
};

struct ViewPoint {
  double x = 0, y = 0;
};

// A window pixel to play-view coordinates: window -> output surface ->
// play port -> view. Points on the bars map outside the view; they are
// not clamped, the game decides what a press there means.
ViewPoint window_to_view(double wx, double wy, const PixelBox& box, int out_w, int out_h,
                         const PlayPort& port);

}  // namespace plat
