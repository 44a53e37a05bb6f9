// Generators of the flow screens: boot, title, hero selection, world map,
// level transition.
#include <algorithm>
#include <cmath>

#include "art.hpp"
#include "generators.hpp"

namespace ab {
namespace {

// Angles in this code are in radians and y grows downward, so -kPi / 2 points up and a growing
// angle turns clockwise on the screen.
constexpr double kPi = 3.14159265358979;

// Hero tiles by art frame: 0 mage, 1 warrior, 2 thief, 3 paladin; then the
// two heroes that cannot be picked.
const char* const kHeroTiles[] = {
    "mon/humanoids/humans/wizard.png",      "mon/humanoids/humans/vault_guard.png",
    "mon/humanoids/humans/necromancer.png", "mon/humanoids/humans/vault_warden.png",
    "mon/humanoids/humans/human3.png",      "mon/humanoids/humans/death_knight.png",
};
// Entry i is the backdrop of hero tile i, used by portrait() and gen_hero_art(). Both index the
// two arrays by frame number, so a sheet of heroes may have at most 6 frames. The last two share
// one grey because those heroes cannot be picked.
const Col kHeroBack[] = {col(46, 52, 120),  col(120, 34, 28), col(30, 86, 50),
                         col(150, 120, 40), col(70, 70, 74),  col(70, 70, 74)};

// Column x of the source lands in column w - 1 - x, so in a 32 px tile column 0 goes to 31. The
// result is a new image and the source stays as it was.
Image flip_x(const Image& src) {
  Image out(src.w, src.h);
  for (int y = 0; y < src.h; ++y)
    for (int x = 0; x < src.w; ++x) out.set(src.w - 1 - x, y, src.get(x, y));
  return out;
}

// Darkens the picture toward its corners. What is already drawn gets darkened too, so callers
// choose by the order of calls which parts keep their full brightness.
void vignette(Image& img, double strength) {
  const double cx = img.w / 2.0, cy = img.h / 2.0, r = std::hypot(cx, cy);
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      // t is 0 at the centre and 1 in the corner. With strength 0.9 on a 480 by 800 screen the
      // middle of the left edge has t = 240 / 466.5 = 0.51, so its black has alpha 0.9 * 0.26 =
      // 0.24, while the corner gets 0.9.
      const double t = std::hypot(x - cx, y - cy) / r;
      plot(img, x, y, col(0, 0, 0, std::clamp(t * t * strength, 0.0, 1.0)));
    }
}

// A stretch of the dungeon of art set `set` as the game lays it: a row of
// walls showing their faces, then `rows` - 1 rows of floor, `cols` tiles
// across, the first tile's corner at (x0, y0).
void dungeon_scene(GenContext& ctx, Image& pic, int set, int x0, int y0, int cols, int rows) {
  const std::string floors = "s_path" + std::to_string(set);
  // Row 0 is the wall. The floor loop below starts at j = 1 for that reason, and all pieces stand
  // on the same 84 px grid.
  for (int i = 0; i < cols; ++i)
    blit(pic, wall_piece(ctx, set, true, false, true, true), x0 + i * 84, y0);
  for (int j = 1; j < rows; ++j)
    for (int i = 0; i < cols; ++i) {
      // Picks one of 8 floor variants by position, without a random generator, so a scene looks
      // the same each time. Row 1 starts 3, 0, 5, 2. As 5 and 8 share no factor, eight neighbours
      // in a row are all different.
      const int f = (i * 5 + j * 3) % 8;
      blit(pic, floor_piece(set, ctx.sheet_tile(floors, f), f), x0 + i * 84, y0 + j * 84);
    }
}

// Big gold lettering with a dark rim.
void title_text(GenContext& ctx, Image& img, const std::string& s, int size, double cx, double y) {
  // The text is rendered in white only for its coverage. The loop below keeps each pixel's alpha
  // and replaces its colour with the gold ramp.
  Image t = text_image(ctx.font("font5"), size, s, col(255, 255, 255));
  // Gold ramp from top to bottom of the letters.
  for (int j = 0; j < t.h; ++j)
    for (int i = 0; i < t.w; ++i) {
      // Alpha comes as 0 to 255 and is divided by 255 when the pixel is written back, so the
      // smooth edges of the letters survive the recolouring.
      const int a = alpha(t.get(i, j));
      if (!a) continue;
      Col c = mix(kGoldLight, kGoldDark, double(j) / t.h * 1.1);
      t.set(i, j, pack(with_alpha(c, a / 255.0)));
    }
  // Eight pixels of empty margin on each side give the 3 px rim and the shadow room to spread.
  // Drawn on the tight text image they would be cut off at its border.
  Image padded(t.w + 16, t.h + 16);
  blit(padded, t, 8, 8);
  Image o = outline(padded, 3, col(30, 14, 6));
  drop_shadow(o, 3, 4, 0.8);
  // cx is the middle of the lettering, y the top of the text itself. Taking 8 off y cancels the
  // margin added above.
  blit(img, o, int(cx - o.w / 2.0), int(y) - 8);
}

// Torch on a wall with its light.
void torch(Image& img, double cx, double cy, int frame) {
  // The light goes in first so that the torch is painted over it and stays crisp. Its centre lies
  // 30 px above the torch position.
  glow(img, cx, cy - 30, 160, col(255, 150, 50), 0.4);
  wall_torch(img, cx, cy, frame, 4, 2.6);
}

// ---- Boot ------------------------------------------------------------------
void gen_boot(GenContext& ctx, const SheetRow& r, const Args&, Frames& out) {
  // Generators share one form: r gives the frame size, the arguments pick a variant, and finished
  // frames are appended to out in frame order. The literal coordinates here centre on (240, 400),
  // so the layout fits a 480 by 800 screen.
  Image img(r.w, r.h, pack(col(8, 6, 6)));
  glow(img, 240, 400, 260, col(120, 60, 20), 0.35);
  ring(img, 240, 400, 90, 8, kGold);
  ring(img, 240, 400, 76, 2, kGoldDark);
  wall_torch(img, 240, 410, 0, 4, 3);
  title_text(ctx, img, "DUNGEON", 44, 240, 520);
  title_text(ctx, img, "CRAWLER", 44, 240, 572);
  out.push_back(img);
}

// ---- Title -----------------------------------------------------------------
void gen_title_back(GenContext& ctx, const SheetRow& r, const Args&, Frames& out) {
  // The scene is painted from back to front: bricks, stone surround, passage, portcullis, steps,
  // torches, and the lettering last. Moving a step changes what covers what.
  Image img(r.w, r.h, pack(col(10, 8, 8)));
  bricks(img, 0, 0, r.w, 700, 48, 24, col(82, 72, 66), 11);
  // Gate: a stone arch, dark passage, a raised portcullis.
  const double gx0 = 118, gx1 = 362, gtop = 330, gbot = 700, arc_cy = gtop + (gx1 - gx0) / 2;
  // Signed distance to the gate opening, negative inside: a half circle on top of a box. With the
  // numbers above the radius is 122 and the circle's centre is at y = 330 + 122 = 452. The box
  // starts 1 px higher so that the joint row counts as inside and leaves no seam.
  auto opening = [&](double x, double y) {
    const double rad = (gx1 - gx0) / 2;
    if (y < arc_cy) return sd_circle(x, y, 240, arc_cy, rad);
    return sd_box(x, y, gx0, arc_cy - 1, gx1, gbot);
  };
  // Subtracting 26 from the distance grows the opening by 26 px on all sides. The passage is
  // filled over the middle later, so only a stone band 26 px wide remains visible.
  stone(
      img, [&](double x, double y) { return opening(x, y) - 26; }, col(120, 108, 96), 21, 9);
  // Wedge stones of the arch.
  for (int k = 0; k <= 12; ++k) {
    // k runs from angle pi on the left over the top to 2 pi on the right, in steps of 15 degrees.
    // Each joint line crosses the stone band from its inner edge to its outer one.
    const double a = kPi + kPi * k / 12;
    const double rad = (gx1 - gx0) / 2;
    line(img, 240 + rad * std::cos(a), arc_cy + rad * std::sin(a), 240 + (rad + 26) * std::cos(a),
         arc_cy + (rad + 26) * std::sin(a), 2, col(30, 24, 20));
  }
  // Squaring t keeps the upper passage dark and gathers the warm colour near the ground: halfway
  // down only a quarter of the mix is reached.
  fill_sdf(img, opening, [&](double, double y) {
    const double t = (y - gtop) / (gbot - gtop);
    return mix(col(4, 3, 3), col(40, 22, 12), t * t);
  });
  // Firelight inside the passage. It is drawn before the portcullis so that the bars stand dark
  // against it.
  glow(img, 240, 640, 110, col(255, 120, 40), 0.28);
  // Portcullis, raised so its spikes hang in the upper half.
  for (double x = gx0 + 14; x < gx1; x += 26)
    fill_sdf(
        img,
        [&](double px, double py) {
          // max() intersects shapes and min() joins them. The bar and its spike are one shape, cut
          // to the opening; adding 2 shrinks the opening, so the iron keeps 2 px away from the
          // stone. The spike starts at 519, 1 px inside the bar that ends at 520, to avoid a gap.
          return std::max(opening(px, py) + 2,
                          std::min(sd_box(px, py, x - 3, 0, x + 3, 520),
                                   sd_polygon(px, py, {{x - 4, 519}, {x + 4, 519}, {x, 540}})));
        },
        [&](double px, double) {
          // Light along the middle of the bar and dark toward its sides, which makes the flat
          // strip look round.
          return mix(col(90, 86, 84), col(34, 30, 30), std::abs(px - x) / 4);
        });
  // Cross bars at y = 360, 400, 440 and 480. The loop stops before 520, where the spikes begin.
  for (double y = 360; y < 520; y += 40)
    fill_sdf(
        img,
        [&](double px, double py) {
          return std::max(opening(px, py) + 2, sd_box(px, py, gx0, y, gx1, y + 6));
        },
        [&](double, double py) { return mix(col(100, 96, 92), col(30, 28, 28), (py - y) / 6); });
  // Steps and flagstones in front of the gate.
  for (int s = 0; s < 3; ++s) {
    // The steps widen downward: their left edges lie at 106, 81 and 56, their right edges at 374,
    // 399 and 424. The third one ends at 724 + 12 = 736, exactly where the flagstones start.
    const double y0 = 700 + s * 12, inset = 18 - s * 9;
    stone(
        img,
        [&](double x, double y) {
          return sd_box(x, y, gx0 - 30 - s * 16 + inset, y0, gx1 + 30 + s * 16 - inset, y0 + 12);
        },
        col(110, 100, 92), 31 + s, 7);
    line(img, gx0 - 40 - s * 16, y0 + 12, gx1 + 40 + s * 16, y0 + 12, 1.5, col(20, 16, 14));
  }
  stone(
      img, [&](double x, double y) { return sd_box(x, y, 0, 736, 480, 800); }, col(70, 64, 60), 41,
      14);
  // The joints slant 30 px to the left on their way down. Starting at -20 and running past 480
  // keeps the corners of the pavement covered.
  for (double x = -20; x < 500; x += 64) line(img, x, 736, x - 30, 800, 2, col(20, 16, 14, 0.8));
  line(img, 0, 766, 480, 766, 2, col(20, 16, 14, 0.8));
  // Torches either side of the gate.
  torch(img, 62, 480, 0);
  // The second torch uses another flame frame than the first, so the two do not look like copies.
  torch(img, 418, 480, 1);
  // The darkening comes before the lettering, which would otherwise lose brightness near the top
  // edge.
  vignette(img, 0.9);
  title_text(ctx, img, "DUNGEON", 66, 240, 64);
  title_text(ctx, img, "CRAWLER", 66, 240, 142);
  out.push_back(img);
}

// Draws the same labelled button once per frame; frame 1 is the pressed look and the others are
// the raised one. Without an argument the button stays blank.
void gen_button(GenContext& ctx, const SheetRow& r, const Args& a, Frames& out) {
  const std::string label = a.empty() ? "" : a[0];
  for (int f = 0; f < r.frames; ++f) {
    Image img(r.w, r.h);
    const bool pressed = f == 1;
    button_face(img, 2, 2, r.w - 2, r.h - 2, 18, col(150, 44, 26), pressed);
    // The letters take two fifths of the height but at most 30 px: a button 50 px high gets 20,
    // one 100 px high gets 30 instead of 40.
    const int size = std::min(30, r.h * 2 / 5);
    // The text position is its top, so it starts 0.62 of the letter size above the middle to look
    // centred. When pressed, the label moves down 2 px and turns darker, along with the face.
    text_outlined(img, ctx.font("font1"), size, label, r.w / 2.0,
                  r.h / 2.0 - size * 0.62 + (pressed ? 2 : 0),
                  pressed ? col(230, 200, 150) : col(255, 236, 190), col(60, 14, 6), 2);
    out.push_back(img);
  }
}

// The width alone sets the centre and the radius on both axes, so the sheet frame has to be
// square. The emblem is a shield for no argument or "shield"; any other word gives the cup.
void gen_medallion(GenContext&, const SheetRow& r, const Args& a, Frames& out) {
  Image img(r.w, r.h);
  const double c = r.w / 2.0, rad = r.w / 2.0 - 3;
  circle(img, c, c + 2, rad, col(0, 0, 0, 0.5));
  circle(img, c, c, rad, kGoldDark);
  // The disc starts at y = 3, since c - rad is 3, so the ramp runs from 0 at its top to 1 at its
  // bottom.
  fill_sdf(
      img, [&](double x, double y) { return sd_circle(x, y, c, c, rad - 2); },
      [&](double, double y) { return mix(kGoldLight, kGoldDark, (y - 3) / (2 * rad)); });
  // The stone field has radius rad - 9 inside gold of radius rad - 2, which leaves a gold rim 7 px
  // wide.
  fill_sdf(
      img, [&](double x, double y) { return sd_circle(x, y, c, c, rad - 9); },
      [&](double x, double y) { return stone_at(x, y, col(60, 30, 90), 5, 8); });
  inner_shadow(img, c - rad + 9, c - rad + 9, c + rad - 9, c + rad - 9, rad - 9, 10, 0.6);
  const std::string kind = a.empty() ? "shield" : a[0];
  if (kind == "shield") {
    std::vector<Pt> p = {
        {c - 18, c - 20}, {c + 18, c - 20}, {c + 18, c + 2}, {c, c + 22}, {c - 18, c + 2}};
    polygon(img, p, kGoldDark);
    // Shrinks the outline to 80 % about the centre and lifts it 1 px, so the corner at (-18, -20)
    // moves to (-14.4, -17). The larger dark gold shape drawn before remains visible as a rim.
    for (auto& q : p) q = Pt{c + (q.x - c) * 0.8, c + (q.y - c) * 0.8 - 1};
    polygon(img, p, col(190, 40, 30));
    line(img, c, c - 15, c, c + 14, 3, kGoldLight);
    line(img, c - 12, c - 6, c + 12, c - 6, 3, kGoldLight);
  } else {
    // A cup: bowl, stem, foot.
    fill_sdf(
        img,
        [&](double x, double y) { return std::max(sd_circle(x, y, c, c - 12, 18), y - (c - 12)); },
        [&](double x, double) { return mix(kGoldLight, kGoldDark, (x - c + 18) / 36); });
    rect(img, c - 3, c - 13, c + 3, c + 12, kGold);
    rect(img, c - 14, c + 10, c + 14, c + 17, kGoldDark, 3);
    circle(img, c, c - 20, 4, col(200, 30, 40));
  }
  out.push_back(img);
}

void gen_dragon(GenContext& ctx, const SheetRow& r, const Args&, Frames& out) {
  Image img(r.w, r.h);
  // Facing right, the jaw low so the smoke leaves the nostrils.
  Image d = flip_x(ctx.tile("mon/dragons/fire_dragon.png"));
  // Enlarging comes before the outline. In the other order the 2 px rim would be scaled too and
  // end up 10 px thick.
  Image big = scale_nearest(d, 5);
  Image o = outline(big, 2, col(20, 8, 4));
  // The jaw lands 55 px right of and 75 px below the sheet's origin.
  blit(img, o, 16, 40);
  out.push_back(img);
}

// ---- Hero selection --------------------------------------------------------
void gen_select_back(GenContext&, const SheetRow& r, const Args&, Frames& out) {
  Image img(r.w, r.h);
  for (int y = 0; y < r.h; ++y)
    for (int x = 0; x < r.w; ++x) {
      // Distance from the screen centre drives the backdrop, warm in the middle and nearly black
      // from 420 px outward. The noise on top breaks up the smooth gradient.
      const double d = std::hypot(x - 240.0, y - 400.0);
      Col c = mix(col(52, 30, 44), col(8, 6, 12), d / 420);
      c = shade(c, 0.85 + 0.3 * fbm(x, y, 60, 4, 9));
      plot(img, x, y, c);
    }
  // Flagstone circle that the heroes fly around, with a rune band.
  ring(img, 240, 400, 180, 64, col(40, 34, 36, 0.8));
  // Thin lines on both edges of the stone band: its radius is 180 and its width 64, so it spans
  // 148 to 212.
  ring(img, 240, 400, 148, 2, col(200, 130, 60, 0.5));
  ring(img, 240, 400, 212, 2, col(200, 130, 60, 0.5));
  // Joints every 10 degrees, kept between radius 150 and 210 so that they do not cross the two
  // edge lines.
  for (int k = 0; k < 36; ++k) {
    const double a = 2 * kPi * k / 36;
    line(img, 240 + 150 * std::cos(a), 400 + 150 * std::sin(a), 240 + 210 * std::cos(a),
         400 + 210 * std::sin(a), 1.5, col(0, 0, 0, 0.5));
  }
  // The seed is fixed, so the sparks stay in place from one run to the next.
  Rng rng(77);
  for (int i = 0; i < 140; ++i) {
    const double x = rng.real(0, 480), y = rng.real(0, 800);
    circle(img, x, y, rng.real(0.5, 1.6), col(255, 200, 140, rng.real(0.2, 0.7)));
  }
  vignette(img, 0.8);
  out.push_back(img);
}

// Places n glyphs evenly around a circle. Each takes its shape from the random stream, so one seed
// gives one fixed inscription, and callers pass different seeds to get different ones.
void rune_glyphs(Image& img, double cx, double cy, double rad, int n, double size, Col c,
                 int seed) {
  Rng rng(static_cast<std::uint64_t>(seed));
  for (int k = 0; k < n; ++k) {
    const double a = 2 * kPi * k / n;
    const double x = cx + rad * std::cos(a), y = cy + rad * std::sin(a);
    // (cos a, sin a) points outward from the centre and (tx, ty) is that direction turned by 90
    // degrees. At a = 0 outward is (1, 0) and the tangent is (0, 1). Building the strokes from
    // these two keeps each glyph upright relative to the ring.
    const double tx = -std::sin(a), ty = std::cos(a);  // along the ring
    // A stave with one or two branches.
    line(img, x - std::cos(a) * size, y - std::sin(a) * size, x + std::cos(a) * size,
         y + std::sin(a) * size, 2, c);
    // The sign decides to which side the first branch leans. It starts in the middle of the stave
    // and also tilts outward by 0.6 of the size.
    const double s = rng.real(-1, 1) > 0 ? 1 : -1;
    line(img, x, y, x + (tx * s + std::cos(a) * 0.6) * size,
         y + (ty * s + std::sin(a) * 0.6) * size, 2, c);
    // About half of the glyphs get a second, shorter branch from the inner part of the stave, on
    // the side opposite to the first. The number is drawn for each glyph, whether or not the
    // branch appears.
    if (rng.real(0, 1) > 0.5)
      line(img, x - std::cos(a) * size * 0.5, y - std::sin(a) * size * 0.5,
           x - std::cos(a) * size * 0.5 - tx * s * size * 0.7,
           y - std::sin(a) * size * 0.5 - ty * s * size * 0.7, 2, c);
  }
}

void gen_select_ring(GenContext&, const SheetRow& r, const Args&, Frames& out) {
  Image img(r.w, r.h);
  const double c = r.w / 2.0;
  // The glow fills the whole frame and is then covered by the nearly opaque disc, so it mainly
  // shows outside the ring.
  glow(img, c, c, c, col(255, 120, 30), 0.5);
  circle(img, c, c, 112, col(20, 10, 14, 0.85));
  ring(img, c, c, 122, 14, col(70, 34, 20));
  ring(img, c, c, 128, 3, col(255, 170, 70));
  ring(img, c, c, 114, 2, col(255, 140, 50));
  // The staves reach 5 px to either side of radius 121, so they run from 116 to 126 and stay
  // between the bright lines at 114 and 128.
  rune_glyphs(img, c, c, 121, 24, 5, col(255, 210, 120), 4);
  ring(img, c, c, 100, 1.5, col(255, 140, 50, 0.6));
  out.push_back(img);
}

void gen_caption(GenContext& ctx, const SheetRow& r, const Args& a, Frames& out) {
  Image img(r.w, r.h);
  fill_sdf(
      img, [&](double x, double y) { return sd_box(x, y, 20, 8, r.w - 20, r.h - 8, 10); },
      [&](double x, double) {
        // t is 0 in the middle and 1 at the plate's left and right ends. The alpha falls from 0.7
        // through 0.525 halfway out to 0 at the ends, so the plate has no visible side edges.
        const double t = std::abs(x - r.w / 2.0) / (r.w / 2.0 - 20);
        return col(20, 8, 6, 0.7 * (1 - t * t));
      });
  text_outlined(img, ctx.font("font1"), 22, a.empty() ? "" : a[0], r.w / 2.0, r.h / 2.0 - 14,
                col(255, 226, 170), col(40, 14, 6), 2);
  out.push_back(img);
}

// Splits a word into one letter per frame, so that the letters can be placed singly. Frame f shows
// character f, and frames beyond the end of the word get an empty string.
void gen_letters(GenContext& ctx, const SheetRow& r, const Args& a, Frames& out) {
  const std::string s = a.empty() ? "" : a[0];
  for (int f = 0; f < r.frames; ++f) {
    Image img(r.w, r.h);
    const std::string ch =
        f < static_cast<int>(s.size()) ? s.substr(static_cast<size_t>(f), 1) : "";
    Image t = text_image(ctx.font("font5"), 34, ch, col(255, 255, 255));
    for (int j = 0; j < t.h; ++j)
      for (int i = 0; i < t.w; ++i)
        if (int al = alpha(t.get(i, j)))
          t.set(i, j,
                pack(with_alpha(mix(col(255, 240, 170), col(230, 110, 30), double(j) / t.h),
                                al / 255.0)));
    // The letter is centred in a full-size frame, 2 px up, before the outline is added. This gives
    // the rim room and keeps all frames the same size, whatever the width of the letter.
    Image padded(r.w, r.h);
    blit(padded, t, (r.w - t.w) / 2, (r.h - t.h) / 2 - 2);
    out.push_back(outline(padded, 2, col(50, 16, 4)));
  }
}

// A round portrait: gold ring, coloured backdrop, the hero's tile.
void portrait(GenContext& ctx, Image& img, double cx, double cy, double rad, int hero,
              bool locked) {
  // The layers go from back to front: shadow, gold disc, coloured disc, hero, inner shadow, and
  // the padlock when locked. The coloured disc is 6 px smaller than the gold one, which leaves the
  // ring.
  circle(img, cx, cy + 3, rad, col(0, 0, 0, 0.5));
  fill_sdf(
      img, [&](double x, double y) { return sd_circle(x, y, cx, cy, rad); },
      [&](double, double y) { return mix(kGoldLight, kGoldDark, (y - cy + rad) / (2 * rad)); });
  const Col back = kHeroBack[hero];
  fill_sdf(
      img, [&](double x, double y) { return sd_circle(x, y, cx, cy, rad - 6); },
      [&](double x, double y) {
        // The bright spot lies 20 px above the centre of the portrait, as if lit from above, and
        // the colour darkens with the distance from it.
        return mix(shade(back, 1.3), shade(back, 0.45), std::hypot(x - cx, y - cy + 20) / rad);
      });
  Image t = ctx.tile(kHeroTiles[hero]);
  Image s = scale_tile(t, 32, int(rad * 1.7));
  // Only the scaled copy is tinted, so the backdrop keeps its colour and just the figure turns
  // dark.
  if (locked) tint(s, col(40, 40, 48));
  blit(img, s, int(cx - s.w / 2.0), int(cy - s.h / 2.0 - 2));
  // Drawn after the hero, so the shade falls on the figure as well and it seems to sit inside the
  // ring.
  inner_shadow(img, cx - rad + 6, cy - rad + 6, cx + rad - 6, cy + rad - 6, rad - 6, 10, 0.5);
  if (locked) {
    // Padlock.
    ring(img, cx, cy - 6, 9, 4, col(170, 170, 176));
    // The body is painted over the ring above it and hides its lower part, so what remains looks
    // like a shackle.
    rect(img, cx - 13, cy - 4, cx + 13, cy + 16, col(150, 150, 160), 3);
    circle(img, cx, cy + 4, 3, col(30, 30, 36));
  }
}

void gen_hero_icons(GenContext& ctx, const SheetRow& r, const Args&, Frames& out) {
  for (int f = 0; f < r.frames; ++f) {
    Image img(r.w, r.h);
    const double c = r.w / 2.0;
    // Frames 4 and up are the heroes that cannot be picked and get the padlock. The portrait sits
    // 4 px above the middle with radius c - 8, which leaves space below for its shadow and the
    // badge.
    portrait(ctx, img, c, c - 4, c - 8, f, f >= 4);
    // Level badge under the label point (11 right, 38 below the centre).
    circle(img, c + 11, c + 38 - 1, 13, kGoldDark);
    // The badge has its centre at c + 37 and an outer radius of 13, so it reaches down to c + 50.
    // A frame must be at least 100 px high to show it whole.
    circle(img, c + 11, c + 38 - 1, 11, col(50, 20, 14));
    out.push_back(img);
  }
}

// Name k labels row k of the hero window, from top to bottom. The loop there has its own limit of
// 6, so a change in the number of names has to be made in both places.
const char* const kStatNames[] = {"Strength",  "Durability", "Energy",
                                  "Intellect", "Agility",    "Resistance"};

// Paints only the fixed parts of the window: panels, frames, stat names and buttons. The stat rows
// hold no values and the stage stays empty; gen_hero_art() makes the figures as separate frames.
void gen_hero_window(GenContext& ctx, const SheetRow& r, const Args&, Frames& out) {
  Image img(r.w, r.h);
  const int W = r.w, H = r.h;
  plate(img, 0, 6, W - 6, H, 18, 6,
        [&](double x, double y) { return wood_at(x, y, col(88, 54, 32), 3); });
  // Parchment for the class text, a dark field for the stats.
  parchment(
      img, [&](double x, double y) { return sd_box(x, y, 22, 84, 226, 188, 6); }, 12);
  rect(img, 22, 198, 226, 396, col(16, 10, 8, 0.75), 8);
  gold_frame(img, 22, 198, 226, 396, 8, 2);
  for (int k = 0; k < 6; ++k) {
    // Rows start at 216 and follow every 30 px, the last one at 366. Its rule lies at 388, just
    // inside the field that ends at 396, so a seventh row would not fit.
    const double y = 216 + 30 * k;
    text(img, ctx.font("font2"), 13, kStatNames[k], 40, y, col(200, 170, 120), Align::left);
    line(img, 36, y + 22, 212, y + 22, 1, col(120, 90, 50, 0.4));
  }
  // Stage for the hero art on the right.
  fill_sdf(
      img, [&](double x, double y) { return sd_box(x, y, 236, 30, 456, 404, 10); },
      [&](double x, double y) {
        return mix(col(60, 40, 70), col(14, 10, 18), std::hypot(x - 346, y - 200) / 220);
      });
  gold_frame(img, 236, 30, 456, 404, 10, 3);
  // A flat dark ellipse near the lower end of the stage serves as the ground shadow of a figure.
  fill_sdf(
      img, [&](double x, double y) { return sd_ellipse(x, y, 346, 384, 90, 14); },
      col(0, 0, 0, 0.45));
  // Level badge.
  circle(img, 70, 48, 36, kGoldDark);
  circle(img, 70, 48, 32, col(60, 22, 16));
  inner_shadow(img, 38, 16, 102, 80, 32, 10, 0.6);
  // Close button in the top right corner.
  close_badge(img, 438, 31, 28);
  // Play and New game.
  {
    // Each button is drawn on an image of its own, with coordinates counted from its corner, and
    // then placed. To move a button, only the blit position needs to change.
    Image b(144, 52);
    button_face(b, 0, 0, 144, 52, 14, col(40, 120, 50), false);
    text_outlined(b, ctx.font("font1"), 24, "Play", 72, 10, col(255, 245, 210), col(10, 40, 14), 2);
    blit(img, b, 48, 418);
  }
  {
    Image b(160, 30);
    button_face(b, 0, 0, 160, 30, 10, col(150, 44, 26), false);
    text_outlined(b, ctx.font("font2"), 14, "New game", 80, 6, col(255, 236, 200), col(60, 14, 6),
                  1);
    blit(img, b, 266, 440);
  }
  out.push_back(img);
}

void gen_hero_art(GenContext& ctx, const SheetRow& r, const Args&, Frames& out) {
  for (int f = 0; f < r.frames; ++f) {
    Image img(r.w, r.h);
    const double cx = 195, cy = 200;
    // The hero's own backdrop colour, brightened 2.2 times, becomes the halo. It goes in before
    // the figure so that it only shows around it.
    glow(img, cx, cy, 150, shade(kHeroBack[f], 2.2), 0.5);
    Image big = scale_nearest(ctx.tile(kHeroTiles[f]), 7);
    Image o = outline(big, 3, col(10, 6, 4));
    // Centres the outlined figure on (195, 200), whatever size the tile has after enlarging.
    blit(img, o, int(cx - o.w / 2.0), int(cy - o.h / 2.0));
    out.push_back(img);
  }
}

// ---- World map -------------------------------------------------------------
// Where the room is expected to place the three sites (see flow.tsv).
constexpr Pt kSites[] = {{128, 270}, {318, 468}, {150, 650}};

// (x, y) is the middle of the foot, and the peak lies h above it. The line order matters: the body
// comes first, then the shaded right side and the snow, then the ink outline over their edges.
void mountain(Image& img, double x, double y, double w, double h, int seed) {
  std::vector<Pt> p = {{x - w / 2, y}, {x, y - h}, {x + w / 2, y}};
  polygon(img, p, col(150, 120, 84));
  polygon(img, {{x, y - h}, {x + w / 2, y}, {x + w * 0.1, y}}, col(110, 84, 56));
  // The snow covers about the top 30 %. At 0.7 of the height the slope is still 0.15 w away from
  // the axis, so the corners at -0.12 w and 0.1 w stay inside the outline.
  polygon(img, {{x, y - h}, {x - w * 0.12, y - h * 0.7}, {x + w * 0.1, y - h * 0.72}},
          col(240, 236, 226));
  line(img, x - w / 2, y, x, y - h, 1.5, kInk);
  line(img, x, y - h, x + w / 2, y, 1.5, kInk);
  (void)seed;
}
// (x, y) is the foot of the trunk and s sets the scale. The crown is centred 0.8 s higher with
// radius 0.45 s, so the tree is 1.25 s tall; the lighter spot up and to the left suggests
// sunlight.
void tree(Image& img, double x, double y, double s) {
  line(img, x, y, x, y - s * 0.5, 2, col(70, 46, 26));
  circle(img, x, y - s * 0.8, s * 0.45, col(60, 100, 50));
  circle(img, x - s * 0.12, y - s * 0.9, s * 0.22, col(100, 140, 70));
  ring(img, x, y - s * 0.8, s * 0.45, 1.2, col(30, 40, 20));
}

// Layers are painted in order, from parchment and water to land, ship, roads and title, so later
// ones cover earlier ones. The lambdas sea and lake are used both for painting and for keeping
// hills and trees off the water.
void gen_worldmap(GenContext& ctx, const SheetRow& r, const Args&, Frames& out) {
  Image img(r.w, r.h, pack(col(30, 20, 12)));
  parchment(
      img, [&](double x, double y) { return sd_box(x, y, 6, 6, r.w - 6, r.h - 6, 10); }, 3);
  // Sea in the east and south-west, drawn as ink washes with wave marks.
  auto sea = [&](double x, double y) {
    // Two large circles with centres outside the map, joined by min(), so only part of each shows
    // as a coast. The eastern one reaches in to about x = 560 - 170 = 390, and the noise makes the
    // shoreline uneven.
    return std::min(sd_circle(x, y, 560, 230, 170), sd_circle(x, y, -60, 820, 180)) +
           18 * (fbm(x, y, 30, 3, 4) - 0.5);
  };
  fill_sdf(img, sea,
           [&](double x, double y) { return col(70, 110, 130, 0.45 + 0.1 * fbm(x, y, 20, 2, 2)); });
  for (int i = 0; i < 16; ++i) {
    // A 4 by 4 grid in which odd columns sit 14 px lower, so the marks do not line up in rows.
    const double x = 410 + (i % 4) * 22, y = 140 + (i / 4) * 46 + (i % 2) * 14;
    // Distances are negative inside the sea, so this draws only marks at least 8 px away from the
    // shore.
    if (sea(x, y) < -8) line(img, x - 6, y, x + 6, y - 3, 1.2, col(40, 70, 90, 0.7));
  }
  // River from the mountains to the sea.
  for (int i = 0; i < 40; ++i) {
    // The curve is drawn as 40 short segments, growing from 3 to almost 6 px in width. It ends
    // near (412, 270), about 153 px from the centre of the eastern sea and thus inside its 170 px
    // radius, so the river does meet the water.
    const double t0 = i / 40.0, t1 = (i + 1) / 40.0;
    auto px = [](double t) { return 250 + 150 * t + 30 * std::sin(t * 9); };
    auto py = [](double t) { return 150 + 120 * t; };
    line(img, px(t0), py(t0), px(t1), py(t1), 3 + 3 * t0, col(70, 110, 140, 0.7));
  }
  // Mountains in the north, a lake, hills and forests in clumps.
  Rng rng(5);
  // Peaks stand 42 px apart but are 50 to 70 wide, so neighbours tend to overlap into a range.
  // Hills and trees draw from the same random stream afterwards: changing the number of draws here
  // moves all of them.
  for (int i = 0; i < 9; ++i)
    mountain(img, 40 + i * 42 + rng.real(-8, 8), 120 + rng.real(-20, 20), rng.real(50, 70),
             rng.real(40, 66), i);
  // True when a point is at least d away from all three sites and more than 10 px from the sea. It
  // keeps the scenery from hiding the places where the site pictures go.
  auto clear_of_sites = [&](double x, double y, double d) {
    for (auto s : kSites)
      if (std::hypot(x - s.x, y - s.y) < d) return false;
    return sea(x, y) > 10;
  };
  auto lake = [&](double x, double y) {
    return sd_ellipse(x, y, 330, 330, 44, 24) + 6 * (fbm(x, y, 16, 2, 8) - 0.5);
  };
  fill_sdf(img, lake, col(70, 110, 130, 0.55));
  // Taking the absolute distance minus 1 leaves a band 2 px wide along the shore, which inks the
  // outline of the lake.
  fill_sdf(
      img, [&](double x, double y) { return std::abs(lake(x, y)) - 1; }, col(40, 60, 70, 0.8));
  for (int i = 0; i < 14; ++i) {
    // Fourteen is the number of tries, not of hills. Both numbers are drawn before the test, so a
    // rejected place uses up as much of the random stream as an accepted one.
    const double x = rng.real(40, 440), y = rng.real(200, 760);
    if (!clear_of_sites(x, y, 90) || lake(x, y) < 20) continue;
    // The second term of max() cuts away what lies below y, so only the upper half of the ellipse
    // is filled and the hill stands on a flat foot.
    fill_sdf(
        img,
        [&](double px, double py) { return std::max(sd_ellipse(px, py, x, y, 22, 12), py - y); },
        [&](double px, double) {
          return mix(col(200, 170, 110), col(150, 116, 70), (px - x + 22) / 44);
        });
    line(img, x - 22, y, x + 22, y, 1, col(90, 60, 30, 0.6));
  }
  std::vector<Pt> trees;
  for (int c = 0; c < 9; ++c) {
    // Nine clumps with up to 12 trees each. Trees that fall on water, near a site or too close to
    // the side edges are left out, so clumps vary in size and may even be empty.
    const double cx = rng.real(40, 440), cy = rng.real(190, 770);
    for (int i = 0; i < 12; ++i) {
      const double x = cx + rng.real(-38, 38), y = cy + rng.real(-24, 24);
      if (clear_of_sites(x, y, 80) && lake(x, y) > 8 && x > 20 && x < 460) trees.push_back({x, y});
    }
  }
  // Trees are collected first and then drawn from the top of the map down, so that a nearer tree
  // covers the one behind it. Drawn clump by clump, overlapping forests would mix up.
  std::sort(trees.begin(), trees.end(), [](Pt a, Pt b) { return a.y < b.y; });
  for (auto t : trees) tree(img, t.x, t.y, rng.real(12, 18));
  // A ship on the eastern sea.
  {
    const double x = 430, y = 300;
    polygon(img, {{x - 16, y}, {x + 16, y}, {x + 10, y + 8}, {x - 10, y + 8}}, col(110, 70, 40));
    line(img, x, y, x, y - 24, 2, col(80, 50, 30));
    polygon(img, {{x + 1, y - 22}, {x + 13, y - 6}, {x + 1, y - 4}}, col(240, 230, 210));
  }
  // Dotted roads between the sites.
  for (int k = 0; k < 2; ++k) {
    // Road k joins site k with the next one, so there is one road fewer than there are sites.
    const Pt a = kSites[k], b = kSites[k + 1];
    // Dots run from 12 % of the way to just under 90 %, which leaves both ends free for the sites.
    for (double t = 0.12; t < 0.9; t += 0.04) {
      // The sine is 0 at both ends and 1 halfway, so the road bows out by at most 40 px: the first
      // to the right, the second to the left. Halfway along the first one x = 128 + 95 + 40 = 263
      // and y = 369.
      const double bend = std::sin(t * kPi) * 40 * (k ? -1 : 1);
      const double x = a.x + (b.x - a.x) * t + bend, y = a.y + (b.y - a.y) * t;
      circle(img, x, y, 2.2, col(110, 50, 30, 0.8));
    }
  }
  // Compass rose.
  const double cx = 400, cy = 700;
  ring(img, cx, cy, 34, 2, kInk);
  for (int k = 0; k < 4; ++k) {
    // k = 0 points up and is the red north needle; the next ones follow clockwise as east, south
    // and west. The two base points lie 8 px to either side of the centre, at right angles to the
    // needle.
    const double a = kPi / 2 * k - kPi / 2;
    polygon(img,
            {{cx + 46 * std::cos(a), cy + 46 * std::sin(a)},
             {cx + 8 * std::cos(a + kPi / 2), cy + 8 * std::sin(a + kPi / 2)},
             {cx + 8 * std::cos(a - kPi / 2), cy + 8 * std::sin(a - kPi / 2)}},
            k == 0 ? col(160, 40, 30) : kInk);
  }
  text(img, ctx.font("font1"), 16, "N", cx, cy - 70, kInk);
  // Title cartouche.
  fill_sdf(
      img, [&](double x, double y) { return sd_box(x, y, 120, 18, 360, 66, 8); },
      col(120, 40, 24, 0.85));
  gold_frame(img, 120, 18, 360, 66, 8, 3);
  text_outlined(img, ctx.font("font1"), 26, "World map", 240, 24, col(255, 232, 180),
                col(40, 10, 4), 2);
  vignette(img, 0.6);
  out.push_back(img);
}

void gen_map_hero(GenContext& ctx, const SheetRow& r, const Args&, Frames& out) {
  for (int f = 0; f < r.frames; ++f) {
    Image img(r.w, r.h);
    fill_sdf(
        img, [&](double x, double y) { return sd_ellipse(x, y, 42, 72, 22, 7); },
        col(0, 0, 0, 0.4));
    Image t = scale_tile(ctx.tile(kHeroTiles[f]), 32, 72);
    // The figure is centred on (42, 40) and is 72 px high before its outline, so its feet come
    // down to about y = 76, on top of the shadow ellipse at 72.
    blit(img, outline(t, 2, col(40, 20, 8)), 42 - t.w / 2, 40 - t.h / 2);
    out.push_back(img);
  }
}

void gen_site(GenContext& ctx, const SheetRow& r, const Args& a, Frames& out) {
  // Sites count from 1, and 1 is also the default. One is subtracted before the tile is looked up,
  // so the argument must be at least 1; numbers above 3 start over, and 4 gives the same tile as
  // 1.
  const int site = a.empty() ? 1 : std::atoi(a[0].c_str());
  const char* tiles[] = {"dngn/gateways/enter_crypt.png", "dngn/gateways/enter_orc.png",
                         "dngn/gateways/enter_zot_closed.png"};
  for (int f = 0; f < r.frames; ++f) {
    Image img(r.w, r.h);
    const double cx = r.w / 2.0, cy = r.h / 2.0;
    // Frame 1 is the highlighted state, with a glow behind the site and a warm tint on the tile
    // below. The shape and position are the same in both states, so switching does not make it
    // jump.
    if (f == 1) glow(img, cx, cy, 64, col(255, 220, 120), 0.9);
    fill_sdf(
        img, [&](double x, double y) { return sd_ellipse(x, y, cx, cy + 30, 52, 18); },
        col(70, 50, 30, 0.55));
    Image t = scale_tile(ctx.tile(tiles[(site - 1) % 3]), 32, 96);
    if (f == 1) tint(t, col(255, 240, 210));
    blit(img, outline(t, 2, col(40, 22, 10)), int(cx - t.w / 2.0), int(cy - t.h / 2.0 - 6));
    out.push_back(img);
  }
}

// Marker over a site, placed by its centre (xorig, yorig): 0 locked, an iron
// padlock; 1 open, a glowing gold arrow pointing down into the site under a
// dark badge where the level number is written, 22 px above the centre.
void gen_map_point(GenContext&, const SheetRow& r, const Args&, Frames& out) {
  // All shapes are placed relative to the row's origin and not to the middle of the frame, so
  // moving the origin in the row moves the drawing with it.
  const double c = r.xorig, m = r.yorig;
  for (int f = 0; f < r.frames; ++f) {
    Image img(r.w, r.h);
    if (f == 0) {
      circle(img, c, m + 2, 22, col(0, 0, 0, 0.45));
      const Col face = col(90, 90, 96);
      fill_sdf(
          img, [&](double x, double y) { return sd_circle(x, y, c, m, 21); },
          [&](double, double y) {
            // The ramp spans m - 24 to m + 24, slightly more than the disc of radius 21, so the
            // disc uses about 0.06 to 0.94 of it.
            return mix(shade(face, 1.4), shade(face, 0.6), (y - m + 24) / 48);
          });
      ring(img, c, m, 19, 2.5, col(170, 170, 176));
      ring(img, c, m - 5, 6, 3, col(200, 200, 206));
      rect(img, c - 9, m - 4, c + 9, m + 10, col(200, 200, 206), 2);
      circle(img, c, m + 2, 2.2, col(50, 50, 56));
      rect(img, c - 1, m + 2, c + 1, m + 7, col(50, 50, 56));
    } else {
      glow(img, c, m, 30, col(255, 220, 110), 1.0);
      const double top = m - 8, tip = m + 24;
      const std::vector<Pt> arrow = {{c - 7, top},       {c + 7, top}, {c + 7, tip - 16},
                                     {c + 16, tip - 16}, {c, tip},     {c - 16, tip - 16},
                                     {c - 7, tip - 16}};
      // The arrow grown by 2.5 px is filled in dark brown first. The gold arrow of the exact shape
      // then covers its middle and leaves a rim.
      fill_sdf(
          img, [&](double x, double y) { return sd_polygon(x, y, arrow) - 2.5; }, col(70, 34, 8));
      fill_sdf(
          img, [&](double x, double y) { return sd_polygon(x, y, arrow); },
          [&](double x, double y) {
            const Col k = mix(kGoldLight, kGold, (y - top) / 20);
            // The right half is darkened to 0.82, which gives the arrow a ridge down the middle.
            return x < c ? k : shade(k, 0.82);
          });
      line(img, c - 4, top + 3, c - 4, tip - 14, 1.5, col(255, 250, 220, 0.8));
      // The badge behind the level number.
      circle(img, c, m - 22, 18, col(40, 22, 8));
      // The badge has to follow the arrow: its backing disc reaches down to m - 4 while the shaft
      // begins at m - 8, so the badge covers the upper end.
      fill_sdf(
          img, [&](double x, double y) { return sd_circle(x, y, c, m - 22, 16); },
          [&](double, double y) {
            return mix(col(110, 40, 24), col(40, 12, 8), (y - m + 38) / 32);
          });
      ring(img, c, m - 22, 16, 2.5, kGold);
    }
    out.push_back(img);
  }
}

void gen_campfire(GenContext&, const SheetRow& r, const Args&, Frames& out) {
  for (int f = 0; f < r.frames; ++f) {
    Image img(r.w, r.h);
    const double cx = r.w / 2.0, base = 50;
    // Glow, logs, then flame: the fire has to be in front of the wood.
    glow(img, cx, base - 10, 24, col(255, 160, 60), 0.5);
    line(img, cx - 14, base + 4, cx + 12, base - 2, 5, col(90, 56, 30));
    line(img, cx - 12, base - 2, cx + 14, base + 4, 5, col(70, 44, 24));
    // The phase makes one full turn over all frames, so the last frame leads back into the first.
    // The 30 + 6 sin(2 ph) term swings twice per loop and 4 sin(ph) once. With 8 frames, frame 1
    // has ph = 45 degrees and gives 36 and 2.8.
    const double ph = 2 * kPi * f / r.frames;
    flame(img, cx, base, 30 + 6 * std::sin(ph * 2), 11, 4 * std::sin(ph));
    out.push_back(img);
  }
}

void gen_birds(GenContext&, const SheetRow& r, const Args&, Frames& out) {
  const Pt birds[] = {{18, 18}, {40, 12}, {50, 28}};
  for (int f = 0; f < r.frames; ++f) {
    Image img(r.w, r.h);
    for (int b = 0; b < 3; ++b) {
      // Each bird is 1.7 radians ahead of the one before, so they do not flap in step. A full turn
      // over the frames closes the loop.
      const double ph = 2 * kPi * f / r.frames + b * 1.7;
      const double lift = 6 * std::sin(ph);
      const Pt p = birds[b];
      // Only the wing tips rise and fall, by up to 6 px, while the body stays at p.
      line(img, p.x - 8, p.y - lift, p.x, p.y, 2, kInk);
      line(img, p.x, p.y, p.x + 8, p.y - lift, 2, kInk);
    }
    out.push_back(img);
  }
}

void gen_clouds(GenContext&, const SheetRow& r, const Args&, Frames& out) {
  for (int f = 0; f < r.frames; ++f) {
    Image img(r.w, r.h);
    // The seed depends on the frame, so the frames are different clouds and not steps of one
    // movement.
    Rng rng(static_cast<std::uint64_t>(31 + f));
    std::vector<std::pair<Pt, double>> puffs;
    for (int i = 0; i < 7; ++i)
      puffs.push_back({Pt{rng.real(40, r.w - 40.0), rng.real(36, r.h - 28.0)}, rng.real(16, 30)});
    auto sdf = [&](double x, double y) {
      double d = 1e9;
      // The smallest distance to any puff is the distance to their union, so the seven circles
      // merge into one outline. The large start value loses to the first puff.
      for (auto& p : puffs) d = std::min(d, sd_circle(x, y, p.first.x, p.first.y, p.second));
      return d;
    };
    fill_sdf(img, sdf, [&](double x, double y) {
      // Turns depth below the surface into a factor: 0 at the edge, 0.5 at 7 px inside and 1 from
      // 14 px on. The cloud is thus thin at the rim and dense in the middle.
      const double t = std::clamp(-sdf(x, y) / 14, 0.0, 1.0);
      return mix(col(200, 210, 220, 0.3), col(255, 255, 255, 0.95), t);
    });
    out.push_back(img);
  }
}

void gen_round_button(GenContext&, const SheetRow& r, const Args&, Frames& out) {
  for (int f = 0; f < r.frames; ++f) {
    Image img(r.w, r.h);
    const double c = r.w / 2.0, rad = c - 4;
    const bool pressed = f == 1;
    circle(img, c, c + 3, rad, col(0, 0, 0, 0.5));
    fill_sdf(
        img, [&](double x, double y) { return sd_circle(x, y, c, c, rad); },
        [&](double, double y) { return mix(kGoldLight, kGoldDark, y / r.h); });
    const Col face = col(150, 44, 26);
    fill_sdf(
        img, [&](double x, double y) { return sd_circle(x, y, c, c, rad - 6); },
        [&](double, double y) {
          // When pressed, the ramp is turned round, dark above and lighter below, which makes the
          // face look sunk in.
          return pressed ? mix(shade(face, 0.5), shade(face, 0.8), y / r.h)
                         : mix(shade(face, 1.4), shade(face, 0.7), y / r.h);
        });
    const double o = pressed ? 2 : 0;
    // The arrow points left. Its shaft begins at c - 4, 2 px inside the triangle, so no gap shows
    // between them, and both move down by o when pressed.
    polygon(img, {{c - 18, c + o}, {c - 2, c - 14 + o}, {c - 2, c + 14 + o}}, col(255, 236, 200));
    rect(img, c - 4, c - 6 + o, c + 16, c + 6 + o, col(255, 236, 200), 2);
    out.push_back(img);
  }
}

// Dungeon names by info panel frame: 0 the open site, 1 the first site.
const char* const kDungeonNames[] = {"The Old Catacombs", "The Sunken Crypt"};

// Each frame is a whole panel for one dungeon, with its own name, art set and monster. The names
// array has two entries and is indexed by f, so the sheet may have at most two frames.
void gen_dunginfo(GenContext& ctx, const SheetRow& r, const Args&, Frames& out) {
  for (int f = 0; f < r.frames; ++f) {
    Image img(r.w, r.h);
    // A tall scroll with rolled ends.
    parchment(
        img, [&](double x, double y) { return sd_box(x, y, 34, 40, 446, 772, 4); }, 20 + f);
    // y is the middle of one rolled end, at the top or the bottom of the parchment; yy is the
    // pixel row inside the lambdas. Shading by the distance from y makes the roll look round.
    for (double y : {40.0, 772.0}) {
      fill_sdf(
          img, [&](double x, double yy) { return sd_box(x, yy, 22, y - 14, 458, y + 14, 14); },
          [&](double, double yy) {
            return mix(col(240, 214, 160), col(120, 80, 40), std::abs(yy - y) / 14);
          });
      circle(img, 22, y, 14, col(100, 60, 30));
      circle(img, 458, y, 14, col(100, 60, 30));
    }
    text_outlined(img, ctx.font("font1"), 28, kDungeonNames[f], 240, 70, col(150, 30, 18),
                  col(240, 220, 180), 1);
    // Picture of the dungeon in a frame.
    Image pic(280, 180);
    // The scene starts outside the picture, so its border cuts through tiles. Four columns reach x
    // = -14 + 336 = 322 and three rows y = -34 + 252 = 218, enough to cover 280 by 180.
    dungeon_scene(ctx, pic, f == 0 ? 1 : 3, -14, -34, 4, 3);
    put_tile_big(pic,
                 ctx.tile(f == 0 ? "mon/undead/skeletons/skeleton_humanoid_large.png"
                                 : "mon/undead/ghoul.png"),
                 196, 96, 3);
    wall_torch(pic, 112, 30, 1, 4, 1.1);
    glow(pic, 140, 90, 150, col(255, 170, 90), 0.3);
    // Applied to the small picture before it is placed, so the darkening stays within the frame
    // and does not touch the parchment.
    vignette(pic, 0.9);
    blit(img, pic, 100, 118);
    // The picture covers 100 to 380 across and 118 to 298 down; the frame lies 4 px outside of
    // that on each side.
    gold_frame(img, 96, 114, 384, 302, 6, 5);
    // Challenges: title, row lines, progress labels.
    text(img, ctx.font("font1"), 22, "Challenges", 240, 344, col(90, 30, 14));
    line(img, 120, 376, 360, 376, 2, col(120, 60, 30, 0.7));
    for (int k = 0; k < 5; ++k) {
      // Five rows of 40 px with gaps of 10, starting at 400 and ending at 640, which is above the
      // first progress label at 664.
      const double y = 400 + 50 * k;
      rect(img, 84, y, 296, y + 40, col(120, 80, 40, 0.14), 6);
      circle(img, 92, y + 20, 4, col(120, 40, 20));
    }
    const char* labels[] = {"Depth", "Slain", "Bosses", "Relics"};
    for (int k = 0; k < 4; ++k)
      text(img, ctx.font("font2"), 13, labels[k], 214, 664 + 24 * k, col(90, 50, 30), Align::right);
    // Start button and the close button.
    {
      // As in the hero window, the button is drawn in its own coordinates and then placed.
      Image b(130, 76);
      button_face(b, 0, 0, 130, 76, 16, col(40, 120, 50), false);
      text_outlined(b, ctx.font("font1"), 28, "Start", 65, 19, col(255, 245, 210), col(10, 40, 14),
                    2);
      blit(img, b, 290, 672);
    }
    close_badge(img, 431, 49, 30);
    out.push_back(img);
  }
}

void gen_quest_mark(GenContext&, const SheetRow& r, const Args&, Frames& out) {
  for (int f = 0; f < r.frames; ++f) {
    Image img(r.w, r.h);
    rect(img, 3, 3, r.w - 3, r.h - 3, col(60, 36, 20), 5);
    rect(img, 6, 6, r.w - 6, r.h - 6, col(236, 220, 180), 3);
    inner_shadow(img, 6, 6, r.w - 6, r.h - 6, 3, 6, 0.5);
    // Frame 1 is the ticked box. The two strokes meet at (16, 27), and the long one ends at (30,
    // 6); these are fixed positions and do not follow the frame size.
    if (f == 1) {
      line(img, 9, 19, 16, 27, 5, col(40, 130, 40));
      line(img, 16, 27, 30, 6, 5, col(40, 130, 40));
    }
    out.push_back(img);
  }
}

// ---- Level transition ------------------------------------------------------
void door_half(GenContext&, Image& img, bool left, bool drip, int x_off) {
  // Draws one leaf of the door into img, shifted right by x_off, so the same code serves the
  // single leaves and the closed pair. The coordinates x and y in the pixel loops are those of the
  // leaf.
  const int W = 240, H = 800;
  // Planks run down; iron bands across with rivets; a heavy rim.
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const int plank = x / 40;
      // The coordinates are swapped so that the grain runs down the door. The shift and the seed
      // depend on the plank, which gives each of the six boards its own pattern.
      Col c = wood_at(y * 1.0, x * 1.0 + plank * 3, col(104, 64, 36), 8 + plank);
      // The first 2 px of each 40 px plank become the dark gap between boards.
      if (x % 40 < 2) c = col(30, 18, 10);
      plot(img, x + x_off, y, c);
    }
  for (double by : {90.0, 380.0, 670.0}) {
    fill_sdf(
        img, [&](double x, double y) { return sd_box(x, y, x_off, by, x_off + W, by + 40); },
        [&](double, double y) { return mix(col(120, 118, 116), col(40, 38, 38), (y - by) / 40); });
    // Rivets sit at 20, 60 and so on up to 220, the middle of each plank. The light spot is
    // shifted up and to the left by 1 px as a highlight.
    for (double rx = 20; rx < W; rx += 40) {
      circle(img, x_off + rx, by + 20, 6, col(30, 28, 28));
      circle(img, x_off + rx - 1, by + 19, 4, col(170, 168, 160));
    }
  }
  // Shadow toward the seam, light toward the hinge.
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      // t grows from the hinge side to 1 at the seam, which is the right edge of the left leaf and
      // the left edge of the right one. This pass follows the bands so that they are shaded too,
      // and precedes the lock so that it stays bright.
      const double t = left ? x / double(W) : 1 - x / double(W);
      plot(img, x + x_off, y, col(0, 0, 0, 0.45 * t * t));
    }
  // Half of the central lock ring on the seam edge.
  const double sx = left ? x_off + W : x_off;
  fill_sdf(
      img,
      [&](double x, double y) {
        // The first term is a ring from radius 46 to 66 around a point on the seam; the second
        // cuts it off at the seam. Two leaves side by side therefore complete the ring.
        return std::max(std::abs(sd_circle(x, y, sx, 400, 56)) - 10, left ? x - sx : sx - x);
      },
      [&](double, double y) { return mix(kGoldLight, kGoldDark, (y - 340) / 120); });
  if (drip) {
    // Molten gold running down from the lock.
    const double dx = left ? sx - 40 : sx + 40;
    fill_sdf(
        img,
        [&](double x, double y) {
          // A stream and a round drop at its end, joined into one shape. At this distance from the
          // seam the ring spans about y = 423 to 452, so a start at 440 lets the gold come out of
          // the lock.
          return std::min(sd_segment(x, y, dx, 440, dx, 620, 7), sd_circle(x, y, dx, 624, 10));
        },
        [&](double, double y) {
          return mix(col(255, 230, 120), col(230, 110, 20), (y - 440) / 190);
        });
  }
}

void gen_door_half(GenContext& ctx, const SheetRow& r, const Args& a, Frames& out) {
  // Any argument other than "left", or none at all, gives the right leaf.
  const bool left = !a.empty() && a[0] == "left";
  for (int f = 0; f < r.frames; ++f) {
    Image img(r.w, r.h);
    // Frame 1 adds the molten gold; the rest of the door is the same, so frames can be swapped
    // without a jump.
    door_half(ctx, img, left, f == 1, 0);
    out.push_back(img);
  }
}

void gen_doors_closed(GenContext& ctx, const SheetRow& r, const Args&, Frames& out) {
  Image img(r.w, r.h);
  door_half(ctx, img, true, false, 0);
  // Both leaves come from door_half(), so this picture matches the separate leaves. The second
  // starts at 240, the width of one leaf, and the seam line is drawn last over both.
  door_half(ctx, img, false, false, 240);
  line(img, 240, 0, 240, 800, 3, col(10, 6, 4));
  out.push_back(img);
}

void gen_emblem_back(GenContext&, const SheetRow& r, const Args&, Frames& out) {
  Image img(r.w, r.h);
  const double c = r.w / 2.0;
  circle(img, c, c + 4, 196, col(0, 0, 0, 0.6));
  stone(
      img, [&](double x, double y) { return sd_circle(x, y, c, c, 194); }, col(90, 80, 72), 17, 12);
  ring(img, c, c, 180, 3, col(30, 24, 20));
  // Dark lines on lighter stone make the signs look carved. They span radius 176 to 188 and stay
  // inside the disc of radius 194.
  rune_glyphs(img, c, c, 182, 32, 6, col(40, 30, 26), 9);
  out.push_back(img);
}

void gen_emblem_front(GenContext&, const SheetRow& r, const Args&, Frames& out) {
  Image img(r.w, r.h);
  const double c = r.w / 2.0;
  // Gold band over the edge of the round dungeon picture, four gems.
  fill_sdf(
      img, [&](double x, double y) { return std::abs(sd_circle(x, y, c, c + 8, 168)) - 9; },
      [&](double, double y) { return mix(kGoldLight, kGoldDark, y / r.h); });
  // The gold band is 9 px to either side of radius 168, so these two lines trace its edges at 159
  // and 177. The inside stays transparent, and the rim of the round picture, at radius 164, fits
  // beneath the band.
  ring(img, c, c + 8, 177, 1.5, col(60, 36, 10));
  ring(img, c, c + 8, 159, 1.5, col(60, 36, 10));
  for (int k = 0; k < 4; ++k) {
    // Gems sit at the top, right, bottom and left, on the middle line of the band, whose centre is
    // 8 px below that of the frame.
    const double a = kPi / 2 * k - kPi / 2;
    const double x = c + 168 * std::cos(a), y = c + 8 + 168 * std::sin(a);
    circle(img, x, y, 16, kGoldDark);
    circle(img, x, y, 12, col(170, 20, 30));
    circle(img, x - 4, y - 4, 4, col(255, 160, 160));
  }
  out.push_back(img);
}

void gen_rune_ring(GenContext&, const SheetRow& r, const Args&, Frames& out) {
  Image img(r.w, r.h);
  const double c = r.w / 2.0;
  glow(img, c, c, c, col(255, 140, 40), 0.6);
  ring(img, c, c, 66, 3, col(255, 200, 90));
  ring(img, c, c, 50, 2, col(255, 170, 60));
  // The staves span 53 to 63 and so fit between the rings at 50 and 66.
  rune_glyphs(img, c, c, 58, 12, 5, col(255, 240, 170), 2);
  for (int k = 0; k < 3; ++k) {
    // a and b are two corners 120 degrees apart, the first at the top. Three such sides form a
    // triangle that touches the inner ring.
    const double a = 2 * kPi * k / 3 - kPi / 2, b = a + 2 * kPi / 3;
    line(img, c + 50 * std::cos(a), c + 50 * std::sin(a), c + 50 * std::cos(b),
         c + 50 * std::sin(b), 2, col(255, 190, 80));
  }
  out.push_back(img);
}

// Walks a jagged line from (x, y) in direction a until len is used up, with random side branches.
// The generator is passed by reference, so branches and trunk share one stream. Each step takes at
// least 10 off len, so the loop ends.
void crack(Image& img, Rng& rng, double x, double y, double a, double len, double w, int depth) {
  while (len > 0) {
    const double step = rng.real(10, 24);
    const double nx = x + std::cos(a) * step, ny = y + std::sin(a) * step;
    // A wide faint line lies under the thin bright one, which makes the crack seem to glow from
    // within.
    line(img, x, y, nx, ny, w + 3, col(255, 120, 30, 0.35));
    line(img, x, y, nx, ny, w, col(255, 220, 130));
    x = nx, y = ny, len -= step;
    a += rng.real(-0.5, 0.5);
    // A branch gets half of the remaining length, 70 % of the width and one level less. At depth 0
    // no number is drawn for this test, so there the stream advances by less. A branch whose
    // length is already used up draws nothing.
    if (depth > 0 && rng.real(0, 1) < 0.15)
      crack(img, rng, x, y, a + rng.real(-1, 1), len * 0.5, w * 0.7, depth - 1);
    // The crack narrows by 4 % per step but never below 1 px, so its end stays visible.
    w = std::max(1.0, w * 0.96);
  }
}

void gen_cracks(GenContext&, const SheetRow& r, const Args&, Frames& out) {
  for (int f = 0; f < r.frames; ++f) {
    Image img(r.w, r.h);
    // Each frame has its own seed, so frame 1 is not a longer version of the cracks in frame 0 but
    // a new pattern.
    Rng rng(static_cast<std::uint64_t>(5 + f));
    const int n = f == 0 ? 5 : 10;
    for (int k = 0; k < n; ++k) {
      // The cracks start evenly around a circle of radius 190 about (240, 342), each nudged by up
      // to 0.2 radians, and head outward. Frame 0 has 5 of length 60, frame 1 has 10 of length 220
      // and greater width.
      const double a = 2 * kPi * k / n + rng.real(-0.2, 0.2);
      crack(img, rng, 240 + 190 * std::cos(a), 342 + 190 * std::sin(a), a, f == 0 ? 60 : 220,
            f == 0 ? 2 : 3.5, 2);
    }
    out.push_back(img);
  }
}

void gen_glow(GenContext&, const SheetRow& r, const Args&, Frames& out) {
  Image img(r.w, r.h);
  glow(img, r.w / 2.0, r.h / 2.0, r.w / 2.0, col(255, 170, 60), 0.8);
  // A second, smaller and paler glow over the first gives a hot core.
  glow(img, r.w / 2.0, r.h / 2.0, r.w / 4.0, col(255, 240, 180), 0.5);
  out.push_back(img);
}

void gen_drip(GenContext&, const SheetRow& r, const Args& a, Frames& out) {
  Image img(r.w, r.h);
  // The argument only seeds the generator, so each number gives another arrangement of the same
  // three streaks.
  const int kind = a.empty() ? 1 : std::atoi(a[0].c_str());
  Rng rng(static_cast<std::uint64_t>(kind * 13));
  const int streaks = 3;
  for (int s = 0; s < streaks; ++s) {
    // The streaks stand at 22 %, 50 % and 78 % of the width, moved by up to 6 px, so they are
    // spread over the frame but not evenly.
    const double x = r.w * (0.22 + 0.28 * s) + rng.real(-6, 6);
    const double len = r.h * rng.real(0.55, 0.95), w = rng.real(5, 9);
    fill_sdf(
        img,
        [&](double px, double py) {
          // The streak thins on its way down, to 60 % of w at the bottom of the frame, and ends in
          // a drop 2 px larger than w.
          return std::min(sd_segment(px, py, x, 0, x, len, w * (1 - 0.4 * py / r.h)),
                          sd_circle(px, py, x, len, w + 2));
        },
        [&](double px, double py) {
          // The colour cools with depth and also toward the sides, where the second term adds 0.3
          // to the mix.
          return mix(col(255, 236, 140), col(210, 90, 20), py / r.h + 0.3 * std::abs(px - x) / w);
        });
  }
  out.push_back(img);
}

void gen_dungeon_picture(GenContext& ctx, const SheetRow& r, const Args&, Frames& out) {
  Image pic(r.w, r.h);
  // Wall tops behind the row of faces, so the top of the round shows masonry.
  for (int i = 0; i < 4; ++i)
    blit(pic, wall_piece(ctx, 1, true, true, true, true), -2 + i * 84, -74);
  // The wall tops above start at -74, which is 84 px, one tile, above the 10 used here, so they
  // join the row of faces without a gap.
  dungeon_scene(ctx, pic, 1, -2, 10, 4, 5);
  wall_torch(pic, 124, 74, 0, 4, 1.1);
  wall_torch(pic, 208, 74, 2, 4, 1.1);
  put_tile_big(pic, ctx.tile("mon/undead/skeletons/skeleton_humanoid_large.png"), 228, 150, 3);
  put_tile_big(pic, ctx.tile(kHeroTiles[0]), 110, 230, 3);
  put_tile_big(pic, ctx.tile("dngn/gateways/enter_crypt.png"), 256, 270, 2);
  // This light lies over the figures too, so floor, walls and monsters share the same warm tone.
  glow(pic, 164, 150, 160, col(255, 160, 60), 0.25);
  // Round, fading to dark at the rim.
  Image img(r.w, r.h);
  for (int y = 0; y < r.h; ++y)
    for (int x = 0; x < r.w; ++x) {
      // Measured from the pixel's centre, so that the circle is symmetric in a frame of even size.
      const double d = std::hypot(x + 0.5 - r.w / 2.0, y + 0.5 - r.h / 2.0);
      // Pixels outside the circle are never written and stay transparent.
      if (d > 164) continue;
      Col c = unpack(pic.get(x, y));
      // The cube keeps the middle bright and darkens the rim quickly: halfway out the factor is
      // still 0.91, at the rim it is 0.3.
      c = shade(c, 1 - 0.7 * std::pow(d / 164, 3));
      // Alpha is 1 up to 163 px and falls to 0 over the last pixel, which smooths the edge: at
      // 163.5 it is 0.5.
      c.a = std::clamp(164 - d, 0.0, 1.0);
      img.set(x, y, pack(c));
    }
  out.push_back(img);
}

void gen_black(GenContext&, const SheetRow& r, const Args&, Frames& out) {
  out.push_back(Image(r.w, r.h, pack(col(0, 0, 0))));
}

// Hero in the dungeon: 0 standing, 1 dead, 2 paralysed, 3 buff overlay.
void gen_hero(GenContext& ctx, const SheetRow& r, const Args& a, Frames& out) {
  // The class name picks the tile in the order of kHeroTiles. No argument means the mage, and an
  // unknown name falls back to tile 4. Four frames are always added, so the sheet row has to
  // expect four.
  const std::string cls = a.empty() ? "mage" : a[0];
  const int art = cls == "mage"      ? 0
                  : cls == "warrior" ? 1
                  : cls == "thief"   ? 2
                  : cls == "paladin" ? 3
                                     : 4;
  Image t = scale_tile(ctx.tile(kHeroTiles[art]), 32, 84);
  // Centres a figure in an empty frame. The standing, paralysed and overlay frames all use it, so
  // they line up exactly.
  auto framed = [&](const Image& s) {
    Image img(r.w, r.h);
    blit(img, s, (r.w - s.w) / 2, (r.h - s.h) / 2);
    return img;
  };
  out.push_back(framed(t));
  // Dead: fallen over, grey, in a pool of blood.
  Image dead(r.w, r.h);
  fill_sdf(
      dead, [&](double x, double y) { return sd_ellipse(x, y, 42, 60, 30, 12); },
      col(110, 10, 10, 0.8));
  // The rotated copy has width and height swapped. Row y of the figure becomes column t.h - 1 - y,
  // a quarter turn clockwise, so the head ends up on the right.
  Image rot(t.h, t.w);
  for (int y = 0; y < t.h; ++y)
    for (int x = 0; x < t.w; ++x) rot.set(t.h - 1 - y, x, t.get(x, y));
  tint(rot, col(150, 140, 140));
  // Lowered by 8 px so that the body lies on the pool, which was painted first.
  blit(dead, rot, (r.w - rot.w) / 2, (r.h - rot.h) / 2 + 8);
  out.push_back(dead);
  // Paralysed: pale green, bound by glowing rings.
  Image par = framed(t);
  // The tint comes before the rings, so that only the figure turns pale and the rings keep their
  // bright green.
  tint(par, col(150, 230, 170));
  for (double y : {34.0, 52.0})
    fill_sdf(
        par, [&](double x, double yy) { return std::abs(sd_ellipse(x, yy, 42, y, 26, 6)) - 1.5; },
        col(120, 255, 160, 0.9));
  out.push_back(par);
  // Buff overlay: a red ghost of the figure.
  Image ghost = framed(silhouette(t, col(255, 40, 20, 0.55)));
  // Only the outline shape of the figure is kept, in half transparent red. It has the same offset
  // as the standing frame, so drawn over that one it covers the hero exactly.
  out.push_back(ghost);
}

}  // namespace

// The one function here with a name visible outside, and so the way in to all the generators
// above. Each key is the function's name without "gen_". Assigning a key that is already in the
// table replaces its generator, so keys must differ from those of other generator groups.
void add_flow_generators(GeneratorTable& t) {
  t["boot"] = gen_boot;
  t["title_back"] = gen_title_back;
  t["button"] = gen_button;
  t["medallion"] = gen_medallion;
  t["dragon"] = gen_dragon;
  t["select_back"] = gen_select_back;
  t["select_ring"] = gen_select_ring;
  t["caption"] = gen_caption;
  t["letters"] = gen_letters;
  t["hero_icons"] = gen_hero_icons;
  t["hero_window"] = gen_hero_window;
  t["hero_art"] = gen_hero_art;
  t["worldmap"] = gen_worldmap;
  t["map_hero"] = gen_map_hero;
  t["site"] = gen_site;
  t["map_point"] = gen_map_point;
  t["campfire"] = gen_campfire;
  t["birds"] = gen_birds;
  t["clouds"] = gen_clouds;
  t["round_button"] = gen_round_button;
  t["dunginfo"] = gen_dunginfo;
  t["quest_mark"] = gen_quest_mark;
  t["door_half"] = gen_door_half;
  t["doors_closed"] = gen_doors_closed;
  t["emblem_back"] = gen_emblem_back;
  t["emblem_front"] = gen_emblem_front;
  t["rune_ring"] = gen_rune_ring;
  t["cracks"] = gen_cracks;
  t["glow"] = gen_glow;
  t["drip"] = gen_drip;
  t["dungeon_picture"] = gen_dungeon_picture;
  t["black"] = gen_black;
  t["hero"] = gen_hero;
}

}  // namespace ab
