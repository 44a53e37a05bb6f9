// Building blocks of the drawn art: stone, bricks, parchment, wood, gold
// frames, buttons and glows, shared by the generators.
#pragma once

#include <algorithm>
#include <cmath>

#include "paint.hpp"

namespace ab {

inline const Col kGold = col(226, 182, 84);
inline const Col kGoldLight = col(255, 232, 160);
inline const Col kGoldDark = col(112, 72, 26);
inline const Col kInk = col(40, 26, 16);
inline const Col kParchment = col(228, 206, 160);

// Rough stone: colour `base` varied by noise.
inline Col stone_at(double x, double y, Col base, int seed, double scale = 18) {
  const double n = fbm(x, y, scale, 4, seed);
  const double fine = hash01(int(x), int(y), seed + 7);
  return shade(base, 0.7 + 0.55 * n + 0.08 * (fine - 0.5));
}

// Fills the area of `sdf` with stone.
template <class Sdf>
void stone(Image& img, Sdf&& sdf, Col base, int seed, double scale = 18) {
  fill_sdf(img, sdf, [&](double x, double y) { return stone_at(x, y, base, seed, scale); });
}

// Brick courses over a rectangle, mortar dark, each brick its own shade.
inline void bricks(Image& img, int x0, int y0, int x1, int y1, int bw, int bh, Col base, int seed) {
  for (int y = std::max(y0, 0); y < std::min(y1, img.h); ++y)
    for (int x = std::max(x0, 0); x < std::min(x1, img.w); ++x) {
      const int row = (y - y0) / bh;
      const int off = (row % 2) * bw / 2;
      const int bx = (x - x0 + off) / bw;
      const int lx = (x - x0 + off) % bw, ly = (y - y0) % bh;
      const double k = 0.75 + 0.4 * hash01(bx, row, seed);
      Col c = stone_at(x, y, shade(base, k), seed, 6);
      // Mortar, with a light top-left edge and a dark bottom-right edge on each brick.
      if (lx < 2 || ly < 2)
        c = shade(base, 0.28);
      else if (lx == 2 || ly == 2)
        c = shade(c, 1.25);
      else if (lx == bw - 1 || ly == bh - 1)
        c = shade(c, 0.7);
      plot(img, x, y, c);
    }
}

// Old paper with blotches, darker toward its edges (distance `edge` in px).
inline Col parchment_at(double x, double y, double edge_dist, int seed) {
  const double n = fbm(x, y, 40, 4, seed);
  const double spots = fbm(x, y, 9, 2, seed + 5);
  Col c = shade(kParchment, 0.86 + 0.2 * n - 0.06 * spots);
  const double burn = std::clamp(1 - edge_dist / 22.0, 0.0, 1.0);
  return mix(c, col(120, 78, 36), burn * burn * 0.8);
}
template <class Sdf>
void parchment(Image& img, Sdf&& sdf, int seed) {
  fill_sdf(img, sdf, [&](double x, double y) { return parchment_at(x, y, -sdf(x, y), seed); });
}

// Dark wood planks running across.
inline Col wood_at(double x, double y, Col base, int seed) {
  const double grain = fbm(x * 0.15, y * 2.2, 6, 3, seed);
  const int plank = int(y / 28);
  const double k = 0.8 + 0.3 * hash01(plank, 0, seed) + 0.35 * (grain - 0.5);
  Col c = shade(base, k);
  if (std::fmod(y, 28.0) < 2) c = shade(base, 0.35);
  return c;
}

// A metal-and-gold rim of `width` px along the inside of a rounded box.
inline void gold_frame(Image& img, double x0, double y0, double x1, double y1, double radius,
                       double width) {
  fill_sdf(
      img,
      [&](double x, double y) {
        const double d = sd_box(x, y, x0, y0, x1, y1, radius);
        return std::max(d, -d - width);
      },
      [&](double x, double y) {
        const double d = -sd_box(x, y, x0, y0, x1, y1, radius);  // 0 at the rim, width inside
        const double t = d / width;
        // Bevel: light on the outer half's top, dark toward the inner edge.
        Col c = t < 0.5 ? mix(kGoldLight, kGold, t * 2) : mix(kGold, kGoldDark, (t - 0.5) * 2);
        const double light = (y - y0) / std::max(1.0, y1 - y0);
        return shade(c, 1.1 - 0.35 * light);
      },
      int(x0 - 2), int(y0 - 2), int(x1 + 3), int(y1 + 3));
}

// Darkens the inside of a box near its edges (an inner shadow).
inline void inner_shadow(Image& img, double x0, double y0, double x1, double y1, double radius,
                         double size, double strength) {
  fill_sdf(
      img, [&](double x, double y) { return sd_box(x, y, x0, y0, x1, y1, radius); },
      [&](double x, double y) {
        const double d = -sd_box(x, y, x0, y0, x1, y1, radius);
        const double k = std::clamp(1 - d / size, 0.0, 1.0);
        return col(0, 0, 0, k * k * strength);
      },
      int(x0), int(y0), int(x1 + 1), int(y1 + 1));
}

// A soft light: colour c fading out to radius r.
inline void glow(Image& img, double cx, double cy, double r, Col c, double strength) {
  fill_sdf(
      img, [&](double x, double y) { return sd_circle(x, y, cx, cy, r); },
      [&](double x, double y) {
        const double t = std::clamp(1 - std::hypot(x - cx, y - cy) / r, 0.0, 1.0);
        return with_alpha(c, t * t * strength);
      },
      int(cx - r - 1), int(cy - r - 1), int(cx + r + 2), int(cy + r + 2));
}

// A plate with a gold rim: `fill` gives the face colour.
template <class Fn>
void plate(Image& img, double x0, double y0, double x1, double y1, double radius, double rim,
           Fn&& fill) {
  // Dark outer edge, then face, then rim and an inner shadow.
  rect(img, x0, y0, x1, y1, col(18, 12, 8), radius);
  fill_sdf(
      img,
      [&](double x, double y) { return sd_box(x, y, x0 + 2, y0 + 2, x1 - 2, y1 - 2, radius - 1); },
      fill, int(x0), int(y0), int(x1 + 1), int(y1 + 1));
  gold_frame(img, x0 + 2, y0 + 2, x1 - 2, y1 - 2, std::max(radius - 1, 0.0), rim);
  inner_shadow(img, x0 + 2 + rim, y0 + 2 + rim, x1 - 2 - rim, y1 - 2 - rim,
               std::max(radius - rim, 0.0), 14, 0.55);
}

// The round red close button with a gold ring and a pale cross, `r` px
// across its dark rim, centred on (cx, cy).
inline void close_badge(Image& img, double cx, double cy, double r) {
  const double face = r - 2, arm = r - 17, width = std::min(5.0, r * 0.175);
  circle(img, cx, cy, r, col(18, 12, 8));
  fill_sdf(
      img, [&](double x, double y) { return sd_circle(x, y, cx, cy, face); },
      [&](double, double y) {
        return mix(col(200, 60, 40), col(90, 20, 12), (y - (cy - face)) / (2 * face));
      });
  ring(img, cx, cy, r - 4, 3, kGold);
  line(img, cx - arm, cy - arm, cx + arm, cy + arm, width, col(255, 230, 200));
  line(img, cx + arm, cy - arm, cx - arm, cy + arm, width, col(255, 230, 200));
}

// A button face, raised (pressed false) or pushed in.
inline void button_face(Image& img, double x0, double y0, double x1, double y1, double radius,
                        Col base, bool pressed) {
  const double h = y1 - y0;
  plate(img, x0, y0, x1, y1, radius, 4, [&](double x, double y) {
    const double t = (y - y0) / h;
    Col c = pressed ? mix(shade(base, 0.55), shade(base, 0.85), t)
                    : mix(shade(base, 1.35), shade(base, 0.7), t);
    return shade(c, 0.92 + 0.16 * fbm(x, y, 10, 2, 3));
  });
  if (!pressed) {
    // Gloss on the upper half.
    fill_sdf(
        img,
        [&](double x, double y) {
          return sd_box(x, y, x0 + 8, y0 + 7, x1 - 8, y0 + h * 0.45, radius * 0.6);
        },
        [&](double, double y) { return col(255, 255, 255, 0.16 * (1 - (y - y0) / (h * 0.45))); });
  }
}

// A flame standing on (cx, base), h tall and w wide at its belly, leaning
// by `sway` px at the tip: three nested tongues from red to pale yellow.
inline void flame(Image& img, double cx, double base, double h, double w, double sway) {
  const Col layers[] = {col(210, 60, 16, 0.9), col(255, 150, 40), col(255, 236, 150)};
  for (int l = 0; l < 3; ++l) {
    const double k = 1 - 0.28 * l, hh = h * k, ww = w * k;
    fill_sdf(
        img,
        [&](double x, double y) {
          const double v = (base - y) / hh;  // 0 at the base, 1 at the tip
          if (v < -0.25 || v > 1) return 2.0;
          const double vv = std::max(v, 0.0);
          const double half =
              ww * std::pow(std::max(1 - vv, 0.0), 0.9) * std::sqrt(std::max(vv + 0.25, 0.0)) / 1.1;
          const double off = sway * k * vv * vv;
          return std::abs(x - cx - off) - half;
        },
        [&](double, double) { return layers[l]; }, int(cx - w - std::abs(sway) - 3),
        int(base - h - 2), int(cx + w + std::abs(sway) + 3), int(base + h * 0.3 + 2));
  }
}

// A wall torch: iron bracket and a flame of frame `f` of `n`.
inline void wall_torch(Image& img, double cx, double cy, int f, int n, double scale = 1) {
  const double ph = 6.2831853 * f / n;
  glow(img, cx, cy - 14 * scale, 40 * scale, col(255, 150, 50), 0.45);
  rect(img, cx - 3 * scale, cy - 2 * scale, cx + 3 * scale, cy + 16 * scale, col(70, 44, 24),
       scale);
  rect(img, cx - 7 * scale, cy + 8 * scale, cx + 7 * scale, cy + 12 * scale, col(60, 58, 60),
       scale);
  polygon(img,
          {{cx - 8 * scale, cy - 6 * scale},
           {cx + 8 * scale, cy - 6 * scale},
           {cx + 4 * scale, cy + 2 * scale},
           {cx - 4 * scale, cy + 2 * scale}},
          col(80, 78, 80));
  line(img, cx - 8 * scale, cy - 6 * scale, cx + 8 * scale, cy - 6 * scale, 1.5 * scale,
       col(150, 148, 150));
  flame(img, cx, cy - 6 * scale, (22 + 4 * std::sin(ph * 2)) * scale, 7 * scale,
        3 * std::sin(ph) * scale);
}

// A dark socket with a gold rim: where an item can lie.
inline void socket(Image& img, double x0, double y0, double x1, double y1) {
  rect(img, x0 - 2, y0 - 2, x1 + 2, y1 + 2, col(12, 8, 6, 0.9), 10);
  fill_sdf(
      img, [&](double x, double y) { return sd_box(x, y, x0, y0, x1, y1, 9); },
      [&](double x, double y) {
        const double d = std::hypot(x - (x0 + x1) / 2, y - (y0 + y1) / 2) / (x1 - x0);
        return shade(stone_at(x, y, col(40, 34, 32), 21, 9), 1.05 - 0.5 * d);
      });
  inner_shadow(img, x0, y0, x1, y1, 9, 12, 0.7);
  gold_frame(img, x0, y0, x1, y1, 9, 2);
}

}  // namespace ab
