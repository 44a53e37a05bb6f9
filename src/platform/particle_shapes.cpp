// The built-in particle pictures, drawn by code so the asset build can
// write them out and tests can look at them without a window.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "platform/particles.hpp"

namespace plat {
namespace {

constexpr double pi = std::numbers::pi;

double smoothstep(double a, double b, double x) {
  double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// Coverage of a shape at signed distance `d` (negative inside), blurred
// over `soft` either side of the edge.
double inside(double d, double soft) { return 1 - smoothstep(-soft, soft, d); }

// Deterministic value noise in 0..1, smooth between integer lattice points.
double lattice(int x, int y) {
  std::uint32_t h =
      static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xFFFF) / 65535.0;
}

double noise(double x, double y) {
  int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  double fx = smoothstep(0, 1, x - ix), fy = smoothstep(0, 1, y - iy);
  double top = lattice(ix, iy) + (lattice(ix + 1, iy) - lattice(ix, iy)) * fx;
  double bottom = lattice(ix, iy + 1) + (lattice(ix + 1, iy + 1) - lattice(ix, iy + 1)) * fx;
  return top + (bottom - top) * fy;
}

double fractal_noise(double x, double y) {
  return (noise(x, y) * 4 + noise(x * 2 + 17, y * 2 + 5) * 2 + noise(x * 4 + 3, y * 4 + 29)) / 7;
}

double segment_distance(double px, double py, double ax, double ay, double bx, double by) {
  double dx = bx - ax, dy = by - ay;
  double t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

// Edge radius of a five-point star at angle `a` (0 = a tip).
double star_edge(double a) {
  constexpr double tip = 0.95, valley = 0.4, half = pi / 5;
  a = std::fmod(std::abs(a), 2 * half);
  if (a > half) a = 2 * half - a;
  // Ray from the centre at `a` against the tip-to-valley edge.
  double ax = tip, ay = 0, bx = valley * std::cos(half), by = valley * std::sin(half);
  double ex = bx - ax, ey = by - ay;
  double dx = std::cos(a), dy = std::sin(a);
  return (ax * ey - ay * ex) / (dx * ey - dy * ex);
}

// Opacity of `shape` at (u, v), both -1..1 across the picture with v
// growing upward; `soft` is about a pixel and a half.
double coverage(ParticleShape shape, double u, double v, double soft) {
  double r = std::hypot(u, v);
  double au = std::abs(u), av = std::abs(v);
  switch (shape) {
    case ParticleShape::pixel:
      return 1 - smoothstep(0.015, 0.07, std::max(au, av));
    case ParticleShape::disk:
      return 1 - smoothstep(0.25, 1.0, r);
    case ParticleShape::square:
      return inside(std::max(au, av) - 0.8, soft);
    case ParticleShape::line:
      return inside(av - 0.05, soft) * (1 - smoothstep(0.7, 1.0, au));
    case ParticleShape::star: {
      double a = std::atan2(v, u) - pi / 2;  // one tip straight up
      return inside(r - star_edge(a), soft);
    }
    case ParticleShape::circle:
      return inside(std::abs(r - 0.85) - 0.05, soft);
    case ParticleShape::ring: {
      double band = (r - 0.65) / 0.15;
      return std::exp(-band * band) * inside(r - 0.98, soft);
    }
    case ParticleShape::spark: {
      auto arm = [](double along, double across) {
        double fade = std::max(0.0, 1 - std::abs(along));
        double w = across / 0.06;
        return fade * fade * std::exp(-w * w);
      };
      double core = std::exp(-(r / 0.15) * (r / 0.15));
      return std::min(1.0, arm(u, v) + arm(v, u) + core);
    }
    case ParticleShape::explosion: {
      double a = std::atan2(v, u);
      double edge = 0.62 + 0.12 * std::sin(3 * a + 0.5) + 0.08 * std::sin(5 * a + 1.7) +
                    0.05 * std::sin(8 * a + 4.1);
      double body = 1 - smoothstep(edge - 0.25, edge, r);
      return body * (0.7 + 0.3 * fractal_noise(u * 4 + 8, v * 4 + 8));
    }
    case ParticleShape::snow: {
      double d = 10;
      for (int k = 0; k < 6; ++k) {
        double a = k * pi / 3, ca = std::cos(a), sa = std::sin(a);
        d = std::min(d, segment_distance(u, v, 0, 0, 0.85 * ca, 0.85 * sa));
        // Two pairs of side branches, swept outward.
        for (auto [at, len] : {std::pair{0.4, 0.22}, std::pair{0.62, 0.15}}) {
          double bx = at * ca, by = at * sa;
          for (double side : {-1.0, 1.0}) {
            double b = a + side * pi / 4;
            d = std::min(
                d, segment_distance(u, v, bx, by, bx + len * std::cos(b), by + len * std::sin(b)));
          }
        }
      }
      return inside(d - 0.045, soft);
    }
    case ParticleShape::smoke: {
      double puff = 1 - smoothstep(0.1, 1.0, r);
      return puff * (0.5 + 0.5 * fractal_noise(u * 3 + 40, v * 3 + 40));
    }
  }
  return 0;
}

}  // namespace

void particle_shape_pixels(ParticleShape shape, int size, std::vector<std::uint32_t>& rgba) {
  rgba.assign(size > 0 ? static_cast<size_t>(size) * static_cast<size_t>(size) : 0, 0);
  if (size <= 0) return;
  double soft = 3.0 / size;
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      double u = (px + 0.5) / size * 2 - 1;
      double v = 1 - (py + 0.5) / size * 2;
      double a = std::clamp(coverage(shape, u, v, soft), 0.0, 1.0);
      auto alpha = static_cast<std::uint32_t>(std::lround(a * 255));
      rgba[static_cast<size_t>(py) * size + px] = (alpha << 24) | 0x00FFFFFFu;
    }
  }
}

}  // namespace plat
