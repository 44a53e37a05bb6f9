// The fight's own pictures: the hero's five status badges, the enemies'
// eight status icons, the web, the death puff, the stolen coin, the blast
// and the summoning flash.
#include <cmath>
#include <numbers>
#include <string>

#include "art.hpp"
#include "generators.hpp"

namespace ab {
namespace {

// Paints the fight's small pictures in code; the generators append finished images to `out`, and
// add_combat_generators enters them in the table by name. The motif helpers draw around a centre
// and scale with one size, and the two status generators lay them over a badge. Later calls paint
// over earlier ones, so the order of calls is part of each picture. Animation comes from the frame
// index alone, either through pulse, through its parity or as a time t running through the frames.
constexpr double pi = std::numbers::pi;

// A round badge: dark face in the status's tint, a gold rim, a soft shine.
void badge(Image& img, double cx, double cy, double r, Col tint) {
  // The shadow sits one pixel lower and is painted first, so only a sliver shows below the face.
  circle(img, cx, cy + 1, r, col(0, 0, 0, 0.45));
  fill_sdf(
      img, [&](double x, double y) { return sd_circle(x, y, cx, cy, r); },
      [&](double x, double y) {
        // Distance from a highlight up and to the left of the centre. The farthest rim point is
        // about 1.53 r away, which gives 0.96, so the face darkens almost to the full dark shade
        // there.
        const double d = std::hypot(x - cx + r * 0.35, y - cy + r * 0.4) / (r * 1.6);
        return mix(shade(tint, 0.75), shade(tint, 0.22), d);
      });
  ring(img, cx, cy, r - 1, 2, kGoldDark);
  // The thinner gold ring goes over the dark one and must come second.
  ring(img, cx, cy, r - 1.4, 0.9, kGold);
}

// Joins a circle and a triangle by taking the smaller of their distances. The triangle's base,
// 0.86 r to each side, lies inside the circle at that height, so no corner sticks out. The shape
// reaches 1.35 r above and below cy.
void drop(Image& img, double cx, double cy, double r, Col c) {
  fill_sdf(
      img,
      [&](double x, double y) {
        const double body = sd_circle(x, y, cx, cy + r * 0.35, r);
        const double tip = sd_polygon(
            x, y,
            {{cx, cy - r * 1.35}, {cx - r * 0.86, cy + 0.2 * r}, {cx + r * 0.86, cy + 0.2 * r}});
        return std::min(body, tip);
      },
      [&](double x, double y) {
        return mix(shade(c, 1.35), shade(c, 0.55), (y - cy + r) / (2.6 * r) + (x - cx) / (5 * r));
      });
  circle(img, cx - r * 0.35, cy + r * 0.1, r * 0.22, col(255, 255, 255, 0.7));
}

// Cranium and jaw share one colour and overlap between 0.4 r and 0.85 r below cy, so they read as
// one bone. Eyes, nose and tooth gaps are painted on top and need that bone beneath them.
void skull(Image& img, double cx, double cy, double r, Col bone) {
  circle(img, cx, cy - r * 0.15, r, bone);
  rect(img, cx - r * 0.55, cy + r * 0.4, cx + r * 0.55, cy + r * 1.0, bone, r * 0.15);
  const Col hole = col(30, 8, 36);
  circle(img, cx - r * 0.4, cy - r * 0.1, r * 0.28, hole);
  circle(img, cx + r * 0.4, cy - r * 0.1, r * 0.28, hole);
  polygon(img,
          {{cx, cy + r * 0.15}, {cx - r * 0.15, cy + r * 0.45}, {cx + r * 0.15, cy + r * 0.45}},
          hole);
  for (int k = -1; k <= 1; ++k)
    line(img, cx + k * r * 0.25, cy + r * 0.55, cx + k * r * 0.25, cy + r * 0.95, 1, hole);
}

void padlock(Image& img, double cx, double cy, double s, Col c) {
  // The ring is drawn before the body, which hides its lower part and leaves only the shackle's
  // arch.
  ring(img, cx, cy - s * 0.35, s * 0.42, s * 0.2, shade(c, 0.8));
  rect(img, cx - s * 0.62, cy - s * 0.25, cx + s * 0.62, cy + s * 0.7, c, s * 0.14);
  circle(img, cx, cy + s * 0.15, s * 0.14, col(30, 12, 40));
  line(img, cx, cy + s * 0.2, cx, cy + s * 0.45, s * 0.12, col(30, 12, 40));
}

// The smallest of three distances merges two round lobes and a downward triangle into one shape,
// so the gradient runs across it without seams.
void heart(Image& img, double cx, double cy, double s, Col c) {
  fill_sdf(
      img,
      [&](double x, double y) {
        const double a = sd_circle(x, y, cx - s * 0.45, cy - s * 0.2, s * 0.5);
        const double b = sd_circle(x, y, cx + s * 0.45, cy - s * 0.2, s * 0.5);
        const double t =
            sd_polygon(x, y, {{cx - s * 0.93, cy}, {cx + s * 0.93, cy}, {cx, cy + s * 0.95}});
        return std::min({a, b, t});
      },
      [&](double, double y) { return mix(shade(c, 1.3), shade(c, 0.6), (y - cy + s) / (2 * s)); });
  circle(img, cx - s * 0.45, cy - s * 0.35, s * 0.16, col(255, 255, 255, 0.6));
}

void shield(Image& img, double cx, double cy, double s, Col c) {
  const std::vector<Pt> v = {{cx - s, cy - s * 0.8},
                             {cx + s, cy - s * 0.8},
                             {cx + s * 0.9, cy + s * 0.1},
                             {cx, cy + s},
                             {cx - s * 0.9, cy + s * 0.1}};
  polygon(img, v, shade(c, 0.5));
  std::vector<Pt> in;
  // Shrinks each corner to 78% of its offset from the centre, leaving the darker outline as a rim.
  // With s = 10 the top left corner moves from (-10, -8) to (-7.8, -6.24).
  for (Pt p : v) in.push_back({cx + (p.x - cx) * 0.78, cy + (p.y - cy) * 0.78});
  fill_sdf(
      img, [&](double x, double y) { return sd_polygon(x, y, in); },
      [&](double x, double) { return mix(shade(c, 1.3), shade(c, 0.75), (x - cx + s) / (2 * s)); });
}

// The size s is roughly half the length: the point is s above cy and the pommel ends 1.09 s below
// it.
void sword(Image& img, double cx, double cy, double s) {
  polygon(img,
          {{cx, cy - s},
           {cx - s * 0.2, cy - s * 0.72},
           {cx - s * 0.2, cy + s * 0.35},
           {cx + s * 0.2, cy + s * 0.35},
           {cx + s * 0.2, cy - s * 0.72}},
          col(220, 226, 236));
  line(img, cx, cy - s * 0.8, cx, cy + s * 0.3, 1, col(150, 156, 170));
  rect(img, cx - s * 0.55, cy + s * 0.35, cx + s * 0.55, cy + s * 0.5, kGold, 1);
  rect(img, cx - s * 0.12, cy + s * 0.5, cx + s * 0.12, cy + s * 0.9, col(110, 64, 30));
  circle(img, cx, cy + s * 0.95, s * 0.14, kGold);
}

void up_arrow(Image& img, double cx, double cy, double s, Col c) {
  polygon(img, {{cx, cy - s}, {cx - s * 0.8, cy}, {cx + s * 0.8, cy}}, c);
  // The shaft starts one pixel above the head's base so that no gap shows at the join.
  rect(img, cx - s * 0.3, cy - 1, cx + s * 0.3, cy + s * 0.8, c);
}

// Glow pulse of frame f of n: 0..1.
double pulse(int f, int n) { return 0.5 + 0.5 * std::sin(2 * pi * f / n); }

// The hero's status badges (28 px, 4 frames): poison, fire, brain,
// balance, proklyat.
void gen_hero_status(GenContext&, const SheetRow& r, const Args& a, Frames& out) {
  // No argument means poison, while a name that matches no branch gets the curse picture from the
  // last one.
  const std::string what = a.empty() ? "poison" : a[0];
  // The centre comes from the width and serves both axes, so the cells have to be square.
  const double c = r.w / 2.0, rad = r.w / 2.0 - 1.5;
  for (int f = 0; f < r.frames; ++f) {
    Image img(r.w, r.h);
    // Over four frames this runs 0.5, 1, 0.5, 0 and then joins up with the first frame again.
    const double p = pulse(f, r.frames);
    if (what == "poison") {
      badge(img, c, c, rad, col(40, 120, 50));
      drop(img, c, c - 1, rad * 0.42, col(120, 230, 80));
      // The bubble climbs 1.5 px a frame and drops back to its start when the animation repeats.
      circle(img, c + rad * 0.45, c + rad * 0.3 - f * 1.5, 1.6, col(170, 255, 140, 0.85));
    } else if (what == "fire") {
      badge(img, c, c, rad, col(150, 60, 20));
      // Even frames lean left and odd ones right, so an even frame count keeps the flicker
      // alternating across the loop.
      flame(img, c, c + rad * 0.62, rad * 1.35, rad * 0.55, (f % 2 ? 2.0 : -2.0));
    } else if (what == "brain") {
      badge(img, c, c, rad, col(110, 50, 140));
      glow(img, c, c, rad * 0.9, col(230, 150, 255), 0.3 + 0.3 * p);
      padlock(img, c, c + 1, rad * 0.62, col(230, 190, 250));
    } else if (what == "balance") {
      badge(img, c, c, rad, col(40, 70, 150));
      drop(img, c, c + 2, rad * 0.4, col(110, 160, 255));
      // The flame's foot lies below the drop's point, so it has to be painted after the drop to
      // cover it.
      flame(img, c, c - rad * 0.12, rad * 0.7, rad * 0.3, (f % 2 ? 1.5 : -1.5));
    } else {  // proklyat: the curse
      badge(img, c, c, rad, col(70, 30, 90));
      glow(img, c, c, rad, col(200, 80, 255), 0.25 + 0.35 * p);
      skull(img, c, c, rad * 0.5, col(226, 214, 236));
    }
    out.push_back(img);
  }
}

// The enemies' status icons (24 px): by status code's name.
void gen_enemy_status(GenContext&, const SheetRow& r, const Args& a, Frames& out) {
  // Poison is again the default, but here an unmatched name falls through to the shield with an
  // arrow.
  const std::string what = a.empty() ? "poison" : a[0];
  const double c = r.w / 2.0, rad = r.w / 2.0 - 1;
  for (int f = 0; f < r.frames; ++f) {
    Image img(r.w, r.h);
    const double p = pulse(f, r.frames);
    if (what == "poison") {
      badge(img, c, c, rad, col(30, 100, 40));
      drop(img, c, c, rad * 0.42, col(120, 230, 80));
      circle(img, c + rad * 0.42, c + rad * 0.25 - f * 1.2, 1.3, col(170, 255, 140, 0.85));
    } else if (what == "fire") {
      badge(img, c, c, rad, col(140, 50, 16));
      flame(img, c, c + rad * 0.62, rad * 1.3, rad * 0.55, (f % 2 ? 1.8 : -1.8));
    } else if (what == "dfdown") {
      badge(img, c, c, rad, col(80, 80, 90));
      shield(img, c, c, rad * 0.62, col(160, 170, 186));
      // Frame 0 is fixed at 0.6 instead of following the pulse. A row of four frames gives 0.6, 1,
      // 0.875 and 0.75.
      const Col crack = with_alpha(col(220, 40, 30), f == 0 ? 0.6 : 0.75 + 0.25 * p);
      // Each of the three strokes starts where the one before ended, which makes a single zigzag;
      // move shared points together.
      line(img, c + 1, c - rad * 0.5, c - 2, c - 1, 1.6, crack);
      line(img, c - 2, c - 1, c + 2, c + 2, 1.6, crack);
      line(img, c + 2, c + 2, c - 1, c + rad * 0.55, 1.6, crack);
    } else if (what == "strah") {
      badge(img, c, c, rad, col(60, 60, 80));
      glow(img, c, c, rad, col(200, 210, 255), 0.2 + 0.3 * p);
      circle(img, c, c - 1, rad * 0.52, col(226, 230, 244));
      circle(img, c - rad * 0.22, c - rad * 0.15, rad * 0.14, col(20, 20, 30));
      circle(img, c + rad * 0.22, c - rad * 0.15, rad * 0.14, col(20, 20, 30));
      // The mouth has a fixed size in pixels, unlike the face and eyes, which scale with the
      // badge.
      fill_sdf(
          img, [&](double x, double y) { return sd_ellipse(x, y, c, c + rad * 0.25, 2, 3); },
          col(20, 20, 30));
    } else if (what == "nemota") {
      badge(img, c, c, rad, col(60, 70, 110));
      fill_sdf(
          img,
          [&](double x, double y) { return sd_ellipse(x, y, c, c - 1, rad * 0.55, rad * 0.4); },
          col(236, 236, 246));
      // The tail has the bubble's colour and begins inside it, so the two merge. The red stroke
      // comes last to cross out both.
      polygon(img, {{c - 3, c + 2}, {c - 5, c + rad * 0.6}, {c + 1, c + 3}}, col(236, 236, 246));
      line(img, c - rad * 0.55, c + rad * 0.45, c + rad * 0.55, c - rad * 0.5, 2.2,
           col(210, 40, 40));
    } else if (what == "health") {
      badge(img, c, c, rad, col(110, 30, 36));
      // The beat scales the heart between 92% and 100% of its size, so it never grows past half
      // the badge's radius.
      heart(img, c, c + 1, rad * 0.5 * (0.92 + 0.08 * p), col(235, 60, 70));
    } else if (what == "attack") {
      badge(img, c, c, rad, col(120, 70, 20));
      glow(img, c, c, rad, col(255, 200, 90), 0.2 + 0.25 * p);
      // The sword is moved 2 px left to make room for the arrow at its right.
      sword(img, c - 2, c, rad * 0.62);
      up_arrow(img, c + rad * 0.45, c - rad * 0.1, rad * 0.3, col(255, 210, 80));
    } else {  // defenc
      badge(img, c, c, rad, col(30, 60, 110));
      glow(img, c, c, rad, col(120, 180, 255), 0.2 + 0.25 * p);
      shield(img, c - 1, c, rad * 0.55, col(90, 140, 220));
      up_arrow(img, c + rad * 0.48, c - rad * 0.1, rad * 0.3, col(150, 220, 255));
    }
    out.push_back(img);
  }
}

// The web: radial threads and sagging rings, pale and a little sticky.
void gen_web(GenContext&, const SheetRow& r, const Args&, Frames& out) {
  Image img(r.w, r.h);
  const double c = r.w / 2.0, R = r.w / 2.0 - 2;
  const Col thread = col(236, 240, 232, 0.85);
  // Radial threads and rings share this count; the angle step and the 0.2 turn must also agree in
  // both loops, or the rings would miss the threads.
  constexpr int spokes = 9;
  for (int k = 0; k < spokes; ++k) {
    const double a = 2 * pi * k / spokes + 0.2;
    line(img, c, c, c + R * std::cos(a), c + R * std::sin(a), 1.3, thread);
  }
  for (int ringno = 1; ringno <= 4; ++ringno) {
    // Dividing by 4.4 puts the outermost ring at about 0.91 R, so the thread ends stick out beyond
    // it.
    const double rr = R * ringno / 4.4;
    for (int k = 0; k < spokes; ++k) {
      const double a0 = 2 * pi * k / spokes + 0.2, a1 = 2 * pi * (k + 1) / spokes + 0.2;
      // A straight chord between spokes 40 degrees apart has its middle at 0.94 rr. Pulling the
      // midpoint in to 0.86 rr bends each piece toward the centre.
      const double am = (a0 + a1) / 2, sag = rr * 0.86;
      const double mx = c + sag * std::cos(am), my = c + sag * std::sin(am);
      line(img, c + rr * std::cos(a0), c + rr * std::sin(a0), mx, my, 1, thread);
      line(img, mx, my, c + rr * std::cos(a1), c + rr * std::sin(a1), 1, thread);
    }
  }
  Rng rng(5);
  for (int k = 0; k < 10; ++k)
    circle(img, rng.real(14, r.w - 14), rng.real(14, r.h - 14), 1.2, col(210, 255, 190, 0.8));
  // A single image is appended, whatever frame count the row holds.
  out.push_back(img);
}

// A dying enemy's puff of dust: grey clouds swell and thin out.
void gen_death_puff(GenContext&, const SheetRow& r, const Args&, Frames& out) {
  for (int f = 0; f < r.frames; ++f) {
    Image img(r.w, r.h);
    // Time runs from 1/frames up to exactly 1, so the first frame already shows some growth.
    const double t = (f + 1.0) / r.frames, c = r.w / 2.0;
    // Restarting the generator with the same seed in each frame gives every cloud the same angle
    // and base sizes again. Created outside the loop, it would make the clouds jump about between
    // frames.
    Rng rng(23);
    for (int k = 0; k < 7; ++k) {
      const double a = rng.real(0, 2 * pi), d = rng.real(4, 22) * (0.4 + t);
      const double rr = rng.real(9, 15) * (0.6 + 0.7 * t);
      // Opacity ends at 0.05, so the last frame is faint but not empty.
      const double alpha = 0.75 * (1 - t) + 0.05;
      fill_sdf(
          img,
          [&](double x, double y) {
            // The whole cluster starts from 6 px below the middle and rises 10 px over the
            // animation.
            return sd_circle(x, y, c + d * std::cos(a), c + 6 + d * std::sin(a) - 10 * t, rr);
          },
          [&](double x, double y) {
            // Shifting the noise by 3 px a frame makes the texture drift, and the seed k + 1 gives
            // each cloud its own pattern.
            const double n = fbm(x + f * 3, y, 7, 2, k + 1);
            return with_alpha(mix(col(70, 66, 64), col(190, 184, 176), n), alpha);
          });
    }
    // Only the first half flashes. There t is at most 0.5, so the radius stays at 13 or more and
    // glow, which divides by it, never gets zero.
    if (f < r.frames / 2) glow(img, c, c, 26 * (1 - t), col(255, 240, 220), 0.6);
    out.push_back(img);
  }
}

// The stolen gold coin.
void gen_stolen_coin(GenContext&, const SheetRow& r, const Args&, Frames& out) {
  Image img(r.w, r.h);
  const double c = r.w / 2.0, rad = r.w / 2.0 - 3;
  glow(img, c, c, rad + 3, col(255, 220, 120), 0.4);
  circle(img, c, c, rad, kGoldDark);
  fill_sdf(
      img, [&](double x, double y) { return sd_circle(x, y, c, c, rad - 1.5); },
      [&](double x, double y) {
        // Shades along the diagonal, light at the top left. On the rim the value runs from about
        // 0.15 to 0.85, with 0.5 at the centre.
        return mix(kGoldLight, kGold, (x - c + y - c) / (4 * rad) + 0.5);
      });
  ring(img, c, c, rad * 0.62, 1.2, kGoldDark);
  rect(img, c - 2, c - rad * 0.4, c + 2, c + rad * 0.4, kGoldDark, 1);
  out.push_back(img);
}

// The death blast: a fireball swells, flares and turns to smoke.
void gen_blast(GenContext&, const SheetRow& r, const Args&, Frames& out) {
  for (int f = 0; f < r.frames; ++f) {
    Image img(r.w, r.h);
    const double t = (f + 1.0) / r.frames, c = r.w / 2.0;
    // The square root makes the ball burst out fast and then slow down: at t = 0.25 it already has
    // half its final radius.
    const double rr = r.w * 0.46 * std::sqrt(t);
    // Heat reaches zero at t of about 0.77, and from then on only the smoke colours remain.
    const double heat = std::max(0.0, 1 - t * 1.3);
    fill_sdf(
        img,
        [&](double x, double y) {
          // A new noise seed for each frame reshapes the ragged edge, whose radius is 0.8 to 1.15
          // times rr for noise from 0 to 1.
          const double n = fbm(x, y, 9, 3, f + 7);
          return sd_circle(x, y, c, c, rr * (0.8 + 0.35 * n));
        },
        [&](double x, double y) {
          const double d = std::hypot(x - c, y - c) / std::max(rr, 1.0);
          const Col hot = mix(col(255, 250, 200), col(255, 130, 30), d);
          const Col smoke = mix(col(90, 70, 60), col(40, 36, 34), d);
          // Fully opaque until t = 0.2, then fading to 0.2 in the last frame.
          return with_alpha(mix(smoke, hot, heat), std::clamp(1.2 - t, 0.0, 1.0));
        });
    // The strength falls to zero at t = 0.5 and would turn negative after it, hence the condition.
    if (t < 0.5) glow(img, c, c, rr * 1.3, col(255, 200, 100), 0.7 * (1 - 2 * t));
    out.push_back(img);
  }
}

// The summoning flash: a violet rune circle opens, flares and shrinks.
void gen_summon(GenContext&, const SheetRow& r, const Args&, Frames& out) {
  for (int f = 0; f < r.frames; ++f) {
    Image img(r.w, r.h);
    // Sampling the middle of each frame keeps t off 0 and 1, where `open` would vanish and leave
    // an empty picture.
    const double t = (f + 0.5) / r.frames, c = r.w / 2.0;
    const double open = std::sin(pi * t);
    // The circle opens from 40% to full radius and closes again, as `open` rises and falls
    // symmetrically about t = 0.5.
    const double rr = (r.w / 2.0 - 6) * (0.4 + 0.6 * open);
    glow(img, c, c, rr + 8, col(200, 120, 255), 0.7 * open);
    ring(img, c, c, rr, 2.5, col(230, 180, 255, open));
    ring(img, c, c, rr * 0.7, 1.5, col(190, 120, 255, open));
    for (int k = 0; k < 6; ++k) {
      // Six dots spaced evenly, with the whole set turning by nearly 2 radians over a long
      // animation.
      const double a = 2 * pi * k / 6 + t * 2;
      circle(img, c + rr * 0.85 * std::cos(a), c + rr * 0.85 * std::sin(a), 2.4,
             col(255, 230, 255, open));
    }
    line(img, c, c - rr * 1.1 * open, c, c + rr * 0.2, 3, col(255, 240, 255, 0.6 * open));
    out.push_back(img);
  }
}

}  // namespace

// The generators have internal linkage, so this table is how other files reach them; a new one
// needs its own entry here.
void add_combat_generators(GeneratorTable& t) {
  t["hero_status"] = gen_hero_status;
  t["enemy_status"] = gen_enemy_status;
  t["web"] = gen_web;
  t["death_puff"] = gen_death_puff;
  t["stolen_coin"] = gen_stolen_coin;
  t["blast"] = gen_blast;
  t["summon"] = gen_summon;
}

}  // namespace ab
