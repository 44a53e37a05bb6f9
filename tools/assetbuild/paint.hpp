// Drawing by code for the generated sheets: anti-aliased shapes given as
// signed distance functions, colour ramps, value noise and text.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "image.hpp"

namespace ab {

struct Col {
  double r = 0, g = 0, b = 0, a = 1;  // 0..255 colour, 0..1 alpha
};
inline Col col(int r, int g, int b, double a = 1) {
  return Col{double(r), double(g), double(b), a};
}
inline Col mix(Col p, Col q, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return Col{p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t,
             p.a + (q.a - p.a) * t};
}
inline Col shade(Col c, double k) { return Col{c.r * k, c.g * k, c.b * k, c.a}; }
inline Col with_alpha(Col c, double a) { return Col{c.r, c.g, c.b, a}; }
inline std::uint32_t pack(Col c) {
  auto q = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0))); };
  return rgba(q(c.r), q(c.g), q(c.b), q(c.a * 255));
}
inline Col unpack(std::uint32_t p) {
  return Col{double(red(p)), double(green(p)), double(blue(p)), alpha(p) / 255.0};
}

// Blends colour c at coverage k (0..1) over the pixel.
inline void plot(Image& img, int x, int y, Col c, double k = 1) {
  if (!img.inside(x, y) || k <= 0) return;
  c.a *= std::min(k, 1.0);
  img.set(x, y, over(img.get(x, y), pack(c)));
}

// Fills where sdf(x, y) < 0 with colour fn(x, y), edges smoothed over a
// pixel; only the box [x0, x1) x [y0, y1) is visited.
template <class Sdf, class Fn>
void fill_sdf(Image& img, Sdf&& sdf, Fn&& fn, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1) {
  if (x1 < 0) x1 = img.w;
  if (y1 < 0) y1 = img.h;
  x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, img.w), y1 = std::min(y1, img.h);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      const double d = sdf(px, py);
      if (d >= 0.5) continue;
      plot(img, x, y, fn(px, py), std::clamp(0.5 - d, 0.0, 1.0));
    }
}
template <class Sdf>
void fill_sdf(Image& img, Sdf&& sdf, Col c) {
  fill_sdf(img, sdf, [&](double, double) { return c; });
}

// ---- Distance functions (negative inside) --------------------------------
inline double sd_circle(double x, double y, double cx, double cy, double r) {
  return std::hypot(x - cx, y - cy) - r;
}
inline double sd_box(double x, double y, double x0, double y0, double x1, double y1,
                     double radius = 0) {
  const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  const double hx = (x1 - x0) / 2 - radius, hy = (y1 - y0) / 2 - radius;
  const double qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
  return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) -
         radius;
}
inline double sd_segment(double x, double y, double ax, double ay, double bx, double by,
                         double half_width) {
  const double px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
  const double len2 = dx * dx + dy * dy;
  const double t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0, 1.0) : 0;
  return std::hypot(px - dx * t, py - dy * t) - half_width;
}
inline double sd_ellipse(double x, double y, double cx, double cy, double rx, double ry) {
  // Good enough near the edge, which is all the smoothing needs.
  const double nx = (x - cx) / rx, ny = (y - cy) / ry;
  const double k = std::hypot(nx, ny);
  if (k == 0) return -std::min(rx, ry);
  const double g = std::hypot(nx / rx, ny / ry);
  return (k * k - 1) / (2 * g);
}
struct Pt {
  double x, y;
};
inline double sd_polygon(double x, double y, const std::vector<Pt>& v) {
  double d = 1e18;
  bool inside = false;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
    const Pt a = v[j], b = v[i];
    d = std::min(d, sd_segment(x, y, a.x, a.y, b.x, b.y, 0));
    if ((b.y > y) != (a.y > y) && x < (a.x - b.x) * (y - b.y) / (a.y - b.y) + b.x) inside = !inside;
  }
  return inside ? -d : d;
}

// ---- Shortcuts ------------------------------------------------------------
inline void fill_all(Image& img, Col c) { std::fill(img.px.begin(), img.px.end(), pack(c)); }
inline void circle(Image& img, double cx, double cy, double r, Col c) {
  fill_sdf(
      img, [&](double x, double y) { return sd_circle(x, y, cx, cy, r); },
      [&](double, double) { return c; }, int(cx - r - 2), int(cy - r - 2), int(cx + r + 3),
      int(cy + r + 3));
}
inline void ring(Image& img, double cx, double cy, double r, double width, Col c) {
  fill_sdf(
      img, [&](double x, double y) { return std::abs(sd_circle(x, y, cx, cy, r)) - width / 2; },
      [&](double, double) { return c; }, int(cx - r - width - 2), int(cy - r - width - 2),
      int(cx + r + width + 3), int(cy + r + width + 3));
}
inline void rect(Image& img, double x0, double y0, double x1, double y1, Col c, double radius = 0) {
  fill_sdf(
      img, [&](double x, double y) { return sd_box(x, y, x0, y0, x1, y1, radius); },
      [&](double, double) { return c; }, int(x0 - 2), int(y0 - 2), int(x1 + 3), int(y1 + 3));
}
inline void line(Image& img, double ax, double ay, double bx, double by, double width, Col c) {
  fill_sdf(
      img, [&](double x, double y) { return sd_segment(x, y, ax, ay, bx, by, width / 2); },
      [&](double, double) { return c; }, int(std::min(ax, bx) - width - 2),
      int(std::min(ay, by) - width - 2), int(std::max(ax, bx) + width + 3),
      int(std::max(ay, by) + width + 3));
}
inline void polygon(Image& img, const std::vector<Pt>& v, Col c) {
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (auto p : v)
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  fill_sdf(
      img, [&](double x, double y) { return sd_polygon(x, y, v); },
      [&](double, double) { return c; }, int(x0 - 2), int(y0 - 2), int(x1 + 3), int(y1 + 3));
}

// ---- Noise ----------------------------------------------------------------
inline double hash01(int x, int y, int seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                    static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xffffff) / double(0x1000000);
}
inline double value_noise(double x, double y, int seed) {
  const int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
  const double fx = x - xi, fy = y - yi;
  const double u = fx * fx * (3 - 2 * fx), v = fy * fy * (3 - 2 * fy);
  const double a = hash01(xi, yi, seed), b = hash01(xi + 1, yi, seed);
  const double c = hash01(xi, yi + 1, seed), d = hash01(xi + 1, yi + 1, seed);
  return a + (b - a) * u + (c - a) * v + (a - b - c + d) * u * v;
}
// Fractal noise in 0..1 with `octaves` layers, base cell `scale` px.
inline double fbm(double x, double y, double scale, int octaves, int seed) {
  double sum = 0, amp = 0.5, norm = 0;
  double f = 1 / scale;
  for (int i = 0; i < octaves; ++i) {
    sum += amp * value_noise(x * f, y * f, seed + i * 101);
    norm += amp;
    amp *= 0.5;
    f *= 2;
  }
  return sum / norm;
}

// Deterministic random numbers for generators.
struct Rng {
  std::uint64_t s;
  explicit Rng(std::uint64_t seed) : s(seed * 2654435761u + 1) {}
  std::uint32_t next() {
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    return static_cast<std::uint32_t>(s >> 11);
  }
  double real(double lo, double hi) { return lo + (hi - lo) * (next() % 1000000) / 1000000.0; }
  int range(int lo, int hi) {
    return lo + static_cast<int>(next() % static_cast<std::uint32_t>(hi - lo + 1));
  }
};

// ---- Image effects --------------------------------------------------------
// Darkens and softens a copy of the picture's shape below it.
inline void drop_shadow(Image& img, int dx, int dy, double strength) {
  Image copy = img;
  Image out(img.w, img.h);
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      double a = 0;
      for (int j = -2; j <= 2; ++j)
        for (int i = -2; i <= 2; ++i) a += alpha(copy.get(x - dx + i, y - dy + j));
      a = a / 25.0 / 255.0 * strength;
      out.set(x, y, pack(col(0, 0, 0, a)));
    }
  blit(out, copy, 0, 0);
  img = out;
}
// Multiplies every pixel's colour by k and its alpha by ka.
inline void tint(Image& img, Col mul, double ka = 1) {
  for (auto& p : img.px) {
    Col c = unpack(p);
    p = pack(Col{c.r * mul.r / 255, c.g * mul.g / 255, c.b * mul.b / 255, c.a * ka});
  }
}
// A one-colour copy of the picture's shape (for glows and overlays).
inline Image silhouette(const Image& img, Col c) {
  Image out(img.w, img.h);
  for (size_t i = 0; i < img.px.size(); ++i)
    out.px[i] = pack(with_alpha(c, c.a * alpha(img.px[i]) / 255.0));
  return out;
}
// Grows the picture's shape by r px in colour c, under the picture.
inline Image outline(const Image& img, int r, Col c) {
  Image out(img.w, img.h);
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      int a = 0;
      for (int j = -r; j <= r && a < 255; ++j)
        for (int i = -r; i <= r; ++i)
          if (i * i + j * j <= r * r + r) a = std::max(a, alpha(img.get(x + i, y + j)));
      if (a) out.set(x, y, pack(with_alpha(c, c.a * a / 255.0)));
    }
  blit(out, img, 0, 0);
  return out;
}

// ---- Text (SDL_ttf), in paint_text.cpp --------------------------------------
enum class Align { left, centre, right };
// Closes every font the text functions opened.
void text_shutdown();
// Renders UTF-8 text; the returned picture is just large enough.
Image text_image(const std::string& font_file, int size, const std::string& text, Col c);
// Draws text with its top at y; x is the left edge, centre or right edge.
void text(Image& img, const std::string& font_file, int size, const std::string& s, double x,
          double y, Col c, Align align = Align::centre);
// Text with a dark rim and a soft drop shadow, for labels on pictures.
void text_outlined(Image& img, const std::string& font_file, int size, const std::string& s,
                   double x, double y, Col fill, Col rim, int rim_px = 2,
                   Align align = Align::centre);

}  // namespace ab
