// Particles and turned pictures drawn by the runtime's own code, for the
// software renderer: SDL's software renderer turns and scales each picture
// through temporary surfaces, and a glow of a dozen screen-sized rings took
// 35 ms a frame. Here a run of particles of the white shape sheet is
// blended straight into the pixels under it, each sampled where SDL
// samples its turned copies (the frame pixel under each output pixel's
// centre), each channel rounded once, and the empty parts of a shape are
// jumped; a turned picture is sampled the same way and blended by the
// caller.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/draw.hpp"
#include "platform/pixel_box.hpp"

namespace plat {

// Where the frames of a picture hold any pixel with alpha, worked out once
// for each of the few frames asked for.
class LitBoxes {
 public:
  // The smallest box of the frame at (x, y, w, h) holding every pixel
  // whose alpha_at(x, y) is not 0, in frame pixels from the frame's corner
  // (empty when none has).
  template <class AlphaAt>
  PixelBox get(int x, int y, int w, int h, AlphaAt alpha_at) const {
    for (const Frame& f : frames_)
      if (f.x == x && f.y == y && f.w == w && f.h == h) return f.lit;
    int left = w, top = h, right = 0, bottom = 0;
    for (int fy = 0; fy < h; ++fy)
      for (int fx = 0; fx < w; ++fx)
        if (alpha_at(x + fx, y + fy) != 0) {
          left = std::min(left, fx);
          right = std::max(right, fx + 1);
          top = std::min(top, fy);
          bottom = std::max(bottom, fy + 1);
        }
    PixelBox lit = left < right ? PixelBox{left, top, right - left, bottom - top} : PixelBox{};
    frames_.push_back({x, y, w, h, lit});
    return lit;
  }

 private:
  struct Frame {
    int x, y, w, h;
    PixelBox lit;
  };
  mutable std::vector<Frame> frames_;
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
  int w_ = 0, h_ = 0;
  LitBoxes lit_;
  std::vector<std::uint8_t> alpha_;
  std::vector<std::uint8_t> clear_[levels];
};

class ParticleRaster {
 public:
  // Where the sprites of one sheet land, clipped to `clip`: the box of
  // output pixels their lit parts may touch (empty when none shows).
  // `lit_box` gives the lit box of a frame, as ShapeSheet::lit_box does.
  using LitBoxOf = std::function<PixelBox(int x, int y, int w, int h)>;
  PixelBox place(const PlacedSprite* sprites, std::size_t count, const PixelBox& clip,
                 const LitBoxOf& lit_box);
  PixelBox place(const ShapeSheet& sheet, const PlacedSprite* sprites, std::size_t count,
                 const PixelBox& clip);
  // Blends the placed sprites of the shape sheet into `pixels` (ARGB, the
  // box given by place, from its corner, rows `stride` pixels apart), in
  // order.
  void draw(const ShapeSheet& sheet, std::uint32_t* pixels, int stride, Blend blend);
  // The placed sprites of a picture in colour (`texels`, 4 bytes a pixel,
  // rows `pitch` bytes apart), in order: each row of output pixels is
  // handed to `blend_row` with the frame pixel under each, to blend src[i]
  // into out[i] for i < n by the sprite's colour.
  using RowBlend =
      std::function<void(std::uint32_t* out, const std::uint32_t* src, int n, int colour)>;
  void draw_texels(const std::uint8_t* texels, int pitch, std::uint32_t* pixels, int stride,
                   const RowBlend& blend_row);

 private:
  struct Placed {
    int left, top, right, bottom;  // output pixels its lit part may touch
    int band[4];                   // its lit part, widened by a frame pixel: u0, v0, u1, v1
    int tint;                      // the sprite's colour
    double x, y, px, py, cosa, sina, kx, ky;
    int sx, sy, sw, sh;  // the frame in the sheet
    int colour[3];
    double alpha;
  };
  // How frame positions step along a row, the same for every row.
  struct Walk {
    double du, dv, inv_du, inv_dv;
    std::int64_t step_u, step_v;
  };
  // One output row of a placed sprite: out[k] samples the frame pixel at
  // (u, v) + k (su, sv), 16.16, for k < n.
  struct RowSpan {
    std::uint32_t* out;
    std::int32_t n, u, v, su, sv;
  };
  static Walk walk_of(const Placed& p);
  bool row_of(const Placed& p, const Walk& w, int oy, std::uint32_t* pixels, int stride,
              RowSpan& out) const;

  std::vector<Placed> placed_;
  PixelBox box_;
  std::vector<std::uint32_t> gathered_;
};

}  // namespace plat
