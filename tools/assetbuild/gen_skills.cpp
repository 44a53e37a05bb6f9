// The pictures of the skills in flight: the thrown dagger, the fireball,
// the frostbolt, the head of the light ray, the whirlwind's swirl and the
// stretches of a lightning bolt. Each
// faces right (angle 0) and is placed by its centre; the particle trails
// and bursts do the rest.
#include <cmath>
#include <numbers>

#include "art.hpp"
#include "generators.hpp"

namespace ab {
namespace {

constexpr double pi = std::numbers::pi;

// A steel blade with a gold guard, its point to the right.
void gen_dagger(GenContext&, const SheetRow& r, const Args&, Frames& out) {
  Image img(r.w, r.h);
  const double cy = r.h / 2.0, l = r.w * 0.06, tip = r.w * 0.96, guard = r.w * 0.42;
  polygon(img, {{guard, cy - 5}, {tip, cy}, {guard, cy + 5}}, col(196, 204, 220));
  polygon(img, {{guard, cy - 5}, {tip, cy}, {guard, cy}}, col(240, 244, 252));
  line(img, guard + 2, cy, tip - 6, cy, 0.8, col(130, 138, 156));
  rect(img, guard - 3, cy - 10, guard + 2, cy + 10, kGold, 1.5);
  rect(img, guard - 3, cy - 10, guard - 1, cy + 10, kGoldDark, 1);
  rect(img, l + 4, cy - 3, guard - 3, cy + 3, col(96, 56, 28), 1.5);
  for (double x = l + 7; x < guard - 4; x += 4)
    line(img, x, cy - 3, x, cy + 3, 0.8, col(60, 34, 16));
  circle(img, l + 3, cy, 4, kGold);
  circle(img, l + 2, cy - 1, 1.5, kGoldLight);
  out.push_back(img);
}

// A ball of fire: a white-hot core in ragged flame, a soft red glow round it.
void gen_fireball(GenContext&, const SheetRow& r, const Args&, Frames& out) {
  Image img(r.w, r.h);
  const double c = r.w / 2.0, rr = r.w * 0.3;
  glow(img, c, c, r.w * 0.5, col(255, 110, 30), 0.8);
  fill_sdf(
      img,
      [&](double x, double y) {
        const double n = fbm(x, y, 6, 3, 11);
        return sd_circle(x, y, c, c, rr * (0.85 + 0.35 * n));
      },
      [&](double x, double y) {
        const double d = std::hypot(x - c, y - c) / rr;
        return mix(col(255, 252, 220), mix(col(255, 200, 60), col(230, 70, 10), d - 0.4), d * 1.4);
      });
  circle(img, c - rr * 0.2, c - rr * 0.25, rr * 0.28, col(255, 255, 245, 0.85));
  out.push_back(img);
}

// A shard of ice, its point to the right, in a cold blue glow.
void gen_frost_shard(GenContext&, const SheetRow& r, const Args&, Frames& out) {
  Image img(r.w, r.h);
  const double cy = r.h / 2.0, cx = r.w / 2.0;
  glow(img, cx, cy, r.w * 0.45, col(120, 200, 255), 0.7);
  const std::vector<Pt> shard = {{r.w * 0.12, cy},
                                 {r.w * 0.4, cy - r.h * 0.26},
                                 {r.w * 0.9, cy},
                                 {r.w * 0.4, cy + r.h * 0.26}};
  fill_sdf(
      img, [&](double x, double y) { return sd_polygon(x, y, shard); },
      [&](double x, double y) {
        const double t = (x - r.w * 0.12) / (r.w * 0.8);
        const Col c = mix(col(150, 210, 255), col(235, 250, 255), t);
        return y < cy ? shade(c, 1.08) : shade(c, 0.85);
      });
  line(img, r.w * 0.16, cy, r.w * 0.86, cy, 0.8, col(255, 255, 255, 0.9));
  polygon(img, {{r.w * 0.02, cy - r.h * 0.12}, {r.w * 0.22, cy}, {r.w * 0.02, cy + r.h * 0.12}},
          col(190, 230, 255, 0.7));
  out.push_back(img);
}

// The head of the light ray: a long bright streak with a warm halo.
void gen_ray_head(GenContext&, const SheetRow& r, const Args&, Frames& out) {
  Image img(r.w, r.h);
  const double cy = r.h / 2.0;
  for (int x = 0; x < r.w; ++x)
    for (int y = 0; y < r.h; ++y) {
      const double t = (x + 0.5) / r.w;  // brightest at the front
      const double dy = std::abs(y + 0.5 - cy) / (r.h / 2.0);
      const double core = std::exp(-dy * dy * 12) * t;
      const double halo = std::exp(-dy * dy * 2.5) * t * 0.6;
      const Col c = mix(col(255, 230, 120, halo), col(255, 255, 235, 1), core);
      plot(img, x, y, with_alpha(c, std::clamp(halo + core, 0.0, 1.0)));
    }
  glow(img, r.w * 0.88, cy, r.h * 0.7, col(255, 250, 200), 0.9);
  out.push_back(img);
}

// The whirlwind: pale grey arms of wind spiralling out from its middle.
void gen_swirl(GenContext&, const SheetRow& r, const Args&, Frames& out) {
  Image img(r.w, r.h);
  const double c = r.w / 2.0, outer = r.w / 2.0 - 2;
  constexpr int arms = 4;
  for (int y = 0; y < r.h; ++y)
    for (int x = 0; x < r.w; ++x) {
      const double dx = x + 0.5 - c, dy = y + 0.5 - c;
      const double d = std::hypot(dx, dy) / outer;
      if (d > 1 || d < 0.12) continue;
      const double a = std::atan2(dy, dx) + d * 2.6 * pi;
      const double arm = 0.5 + 0.5 * std::cos(arms * a);
      const double k = std::pow(arm, 6) * std::sin(pi * d) * (0.7 + 0.3 * fbm(x, y, 14, 2, 5));
      if (k < 0.02) continue;
      plot(img, x, y, col(228, 232, 238, std::clamp(k * 0.9, 0.0, 1.0)));
    }
  out.push_back(img);
}

// One stretch of a lightning bolt: a white core in a cyan glow, the same
// all along so that stretches laid end to end join.
void gen_bolt_segment(GenContext&, const SheetRow& r, const Args&, Frames& out) {
  Image img(r.w, r.h);
  const double cy = r.h / 2.0;
  for (int y = 0; y < r.h; ++y) {
    const double d = std::abs(y + 0.5 - cy) / (r.h / 2.0);
    const double core = std::exp(-d * d * 12), halo = std::exp(-d * d * 3) * 0.45;
    const Col c = mix(col(90, 200, 255), col(235, 250, 255), core);
    for (int x = 0; x < r.w; ++x) plot(img, x, y, with_alpha(c, std::clamp(core + halo, 0.0, 1.0)));
  }
  out.push_back(img);
}

}  // namespace

void add_skill_generators(GeneratorTable& t) {
  t["dagger"] = gen_dagger;
  t["fireball"] = gen_fireball;
  t["frost_shard"] = gen_frost_shard;
  t["ray_head"] = gen_ray_head;
  t["swirl"] = gen_swirl;
  t["bolt_segment"] = gen_bolt_segment;
}

}  // namespace ab
