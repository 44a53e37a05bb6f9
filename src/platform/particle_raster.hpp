// Particles drawn by the runtime's own code, for the software renderer:
// SDL's software renderer turns and scales each picture through temporary
// surfaces, and a glow of a dozen screen-sized rings took 35 ms a frame.
// Here a run of particles of the white shape sheet is blended straight
// into the pixels under it, each sampled where SDL samples its turned
// copies (the frame pixel under each output pixel's centre), each channel
// rounded once, and the empty parts of a shape are jumped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/draw.hpp"

namespace plat {

// A box of output pixels.
struct PixelBox {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
};

// The shape sheet as the particle code needs it: white pictures, so only
// their alpha, and for each pixel how far (either axis, in pixels, up to
// 255) the nearest one lies whose alpha reaches a level. A faint particle
// adds nothing where the alpha is low, and skips those parts too.
class ShapeSheet {
 public:
  static constexpr int levels = 4;
  static constexpr int level_alpha[levels] = {1, 16, 48, 128};

  // Empty unless every pixel with alpha is white.
  static ShapeSheet from_pixels(int w, int h, const std::vector<std::uint32_t>& rgba);
  bool empty() const { return w_ == 0; }
  int w() const { return w_; }
  int h() const { return h_; }
  const std::uint8_t* alpha() const { return alpha_.data(); }
  const std::uint8_t* clear(int level) const { return clear_[level].data(); }
  // The smallest box of the frame at (x, y, w, h) holding every pixel with
  // alpha, in frame pixels from the frame's corner (empty when none has).
  PixelBox lit_box(int x, int y, int w, int h) const;

 private:
  struct LitFrame {
    int x, y, w, h;
    PixelBox lit;
  };
  int w_ = 0, h_ = 0;
  mutable std::vector<LitFrame> lit_frames_;  // the few frames asked for, worked out once
  std::vector<std::uint8_t> alpha_;
  std::vector<std::uint8_t> clear_[levels];
};

class ParticleRaster {
 public:
  // Where the sprites of one sheet land, clipped to `clip`: the box of
  // output pixels their lit parts may touch (empty when none shows).
  PixelBox place(const ShapeSheet& sheet, const BatchSprite* sprites, std::size_t count,
                 const PixelBox& clip);
  // Blends the placed sprites into `pixels` (ARGB, the box given by place,
  // from its corner, rows `stride` pixels apart), in order.
  void draw(const ShapeSheet& sheet, std::uint32_t* pixels, int stride, Blend blend);

 private:
  struct Placed {
    int left, top, right, bottom;  // output pixels its lit part may touch
    int whole_left, whole_right;   // the columns of the whole frame, where rows start
    int band[4];                   // its lit part, widened by a frame pixel: u0, v0, u1, v1
    double x, y, px, py, cosa, sina, kx, ky;
    int sx, sy, sw, sh;  // the frame in the sheet
    int colour[3];
    double alpha;
  };
  std::vector<Placed> placed_;
  PixelBox box_;
};

}  // namespace plat
