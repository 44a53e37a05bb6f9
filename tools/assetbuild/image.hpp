// RGBA images for the asset build: cutting, scaling and compositing.
// Pure code, no SDL, so the tests can use it directly.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace ab {

// Pixels are packed R | G << 8 | B << 16 | A << 24 (R, G, B, A in memory
// on little-endian machines, the layout SDL's ABGR8888 format uses).
constexpr std::uint32_t rgba(int r, int g, int b, int a = 255) {
  return static_cast<std::uint32_t>(r & 255) | static_cast<std::uint32_t>(g & 255) << 8 |
         static_cast<std::uint32_t>(b & 255) << 16 | static_cast<std::uint32_t>(a & 255) << 24;
}
constexpr int red(std::uint32_t p) { return static_cast<int>(p & 255); }
constexpr int green(std::uint32_t p) { return static_cast<int>(p >> 8 & 255); }
constexpr int blue(std::uint32_t p) { return static_cast<int>(p >> 16 & 255); }
constexpr int alpha(std::uint32_t p) { return static_cast<int>(p >> 24 & 255); }

struct Image {
  int w = 0, h = 0;
  std::vector<std::uint32_t> px;

  Image() = default;
  Image(int width, int height, std::uint32_t fill = 0)
      : w(width), h(height), px(static_cast<size_t>(width) * static_cast<size_t>(height), fill) {}
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
  std::uint32_t get(int x, int y) const {
    return inside(x, y)
               ? px[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)]
               : 0u;
  }
  void set(int x, int y, std::uint32_t p) {
    if (inside(x, y))
      px[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = p;
  }
};

inline Image crop(const Image& src, int x, int y, int w, int h) {
  Image out(w, h);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) out.set(i, j, src.get(x + i, y + j));
  return out;
}

inline Image scale_nearest(const Image& src, int k) {
  Image out(src.w * k, src.h * k);
  for (int y = 0; y < out.h; ++y)
    for (int x = 0; x < out.w; ++x) out.set(x, y, src.get(x / k, y / k));
  return out;
}

// Area-averaging resample to w x h. Colour is weighted by alpha so clear
// pixels do not darken the edges of a shape.
inline Image resample_area(const Image& src, int w, int h) {
  Image out(w, h);
  if (src.w == 0 || src.h == 0 || w == 0 || h == 0) return out;
  const double sx = static_cast<double>(src.w) / w, sy = static_cast<double>(src.h) / h;
  for (int y = 0; y < h; ++y) {
    const double y0 = y * sy, y1 = y0 + sy;
    for (int x = 0; x < w; ++x) {
      const double x0 = x * sx, x1 = x0 + sx;
      double r = 0, g = 0, b = 0, a = 0, area = 0;
      for (int j = static_cast<int>(y0); j < static_cast<int>(std::ceil(y1)) && j < src.h; ++j) {
        const double wy = std::min<double>(j + 1, y1) - std::max<double>(j, y0);
        for (int i = static_cast<int>(x0); i < static_cast<int>(std::ceil(x1)) && i < src.w; ++i) {
          const double wx = std::min<double>(i + 1, x1) - std::max<double>(i, x0);
          const double wgt = wx * wy;
          const std::uint32_t p = src.get(i, j);
          const double pa = alpha(p) / 255.0;
          r += red(p) * pa * wgt;
          g += green(p) * pa * wgt;
          b += blue(p) * pa * wgt;
          a += pa * wgt;
          area += wgt;
        }
      }
      if (a <= 0 || area <= 0) continue;
      auto q = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0))); };
      out.set(x, y, rgba(q(r / a), q(g / a), q(b / a), q(255.0 * a / area)));
    }
  }
  return out;
}

// The tile scaling rule: x3 nearest neighbour, then a smooth shrink so a
// `from`-pixel tile becomes `to` pixels (32 -> 84 by default).
inline Image scale_tile(const Image& src, int from = 32, int to = 84) {
  const Image big = scale_nearest(src, 3);
  const int w = static_cast<int>(std::lround(static_cast<double>(src.w) * to / from));
  const int h = static_cast<int>(std::lround(static_cast<double>(src.h) * to / from));
  return resample_area(big, w, h);
}

// Source-over compositing of one pixel.
inline std::uint32_t over(std::uint32_t dst, std::uint32_t src) {
  const int sa = alpha(src);
  if (sa == 255) return src;
  if (sa == 0) return dst;
  const double a = sa / 255.0, da = alpha(dst) / 255.0;
  const double oa = a + da * (1 - a);
  auto mix = [&](int s, int d) {
    return static_cast<int>(std::lround((s * a + d * da * (1 - a)) / oa));
  };
  return rgba(mix(red(src), red(dst)), mix(green(src), green(dst)), mix(blue(src), blue(dst)),
              static_cast<int>(std::lround(oa * 255)));
}

inline void blit(Image& dst, const Image& src, int x, int y) {
  for (int j = 0; j < src.h; ++j)
    for (int i = 0; i < src.w; ++i)
      if (dst.inside(x + i, y + j))
        dst.set(x + i, y + j, over(dst.get(x + i, y + j), src.get(i, j)));
}

// Turns every colour's hue by `degrees` about the grey axis, keeping its
// brightness (a rotation in RGB space; alpha untouched).
inline Image hue_rotate(const Image& src, double degrees) {
  const double a = degrees * 3.14159265358979 / 180, c = std::cos(a), s = std::sin(a);
  const double k = (1 - c) / 3, q = std::sqrt(1.0 / 3) * s;
  const double m[3][3] = {{c + k, k - q, k + q}, {k + q, c + k, k - q}, {k - q, k + q, c + k}};
  Image out = src;
  for (auto& p : out.px) {
    const double in[3] = {double(red(p)), double(green(p)), double(blue(p))};
    int v[3];
    for (int i = 0; i < 3; ++i)
      v[i] = static_cast<int>(
          std::lround(std::clamp(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2], 0.0, 255.0)));
    p = rgba(v[0], v[1], v[2], alpha(p));
  }
  return out;
}

}  // namespace ab
