// Generators of the dungeon: wall pieces, ornaments, features, overlays of
// the monster sheets, the HUD panels and the message boxes.
#include <array>
#include <cmath>

#include "art.hpp"
#include "generators.hpp"

namespace ab {
namespace {

constexpr double kPi = 3.14159265358979;

// Which neighbours hold a wall for each of the 29 wall frames (right,
// down, up, left); the border frames share the look of their pattern.
struct Sides {
  bool r, d, u, l;
};
// The table has exactly 29 entries because gen_wall picks one with the frame number modulo 29. The
// first entry, {1, 0, 0, 1}, means wall to the right and left and floor above and below, so
// wall_piece gives that frame a brick face and an open top edge.
constexpr std::array<Sides, 29> kWallSides = {{
    {1, 0, 0, 1}, {1, 1, 0, 0}, {0, 1, 1, 0}, {0, 1, 1, 0}, {1, 0, 0, 1}, {1, 0, 1, 0},
    {1, 1, 0, 0}, {0, 0, 1, 0}, {0, 1, 0, 0}, {1, 1, 0, 1}, {1, 0, 0, 0}, {0, 0, 0, 1},
    {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 0, 1, 0}, {1, 1, 0, 1}, {1, 0, 1, 1}, {1, 0, 1, 1},
    {1, 1, 1, 0}, {0, 1, 1, 1}, {1, 1, 1, 0}, {0, 1, 1, 1}, {0, 0, 1, 1}, {0, 1, 0, 1},
    {1, 0, 0, 1}, {1, 1, 1, 1}, {0, 1, 1, 0}, {0, 0, 0, 0}, {0, 0, 0, 0},
}};

// Art sets by wall sheet: cap colour, face tile, ornament colours, floor
// colour (the floor sheet of the same number goes with the walls).
struct WallSet {
  // The base tone that cap_at shades into blocks for the top of the wall.
  Col cap;
  const char* face;
  // Colours of the two banners in gen_decor; cloth2 also fills the shield there.
  Col cloth, cloth2;
  // Besides the flagstones, this colour yields the lip and chamfers of the walls and the stone of
  // the pillar, so changing it shifts the walls along with the floor.
  Col floor;
};
const WallSet kSets[] = {
    {col(40, 40, 48), "dngn/wall/catacombs0.png", col(140, 26, 22), col(40, 60, 130),
     col(150, 134, 110)},
    {col(56, 40, 32), "dngn/wall/brick_brown0.png", col(40, 90, 40), col(150, 110, 30),
     col(172, 144, 104)},
    {col(38, 44, 38), "dngn/wall/crypt0.png", col(90, 30, 100), col(30, 90, 80),
     col(148, 136, 108)},
};
// Turns the first argument into a set number from 1 to 3. A missing argument gives 1, text that is
// not a number reads as 0 and is raised to 1, and "7" is lowered to 3.
int set_number(const Args& a) {
  const int i = a.empty() ? 1 : std::atoi(a[0].c_str());
  return std::clamp(i, 1, 3);
}
// Set numbers count from 1 and the array from 0, hence the minus one; the clamp in set_number
// keeps the index inside the three entries.
const WallSet& wall_set(const Args& a) { return kSets[set_number(a) - 1]; }

// Side of a dungeon tile in pixels. Many drawings below use literal coordinates built on it, such
// as 42 for the middle, and the block and slab sizes 21 and 42 divide it, so it can't be changed
// on its own.
constexpr int kTile = 84;
constexpr int kFaceTop = 50;  // a wall with floor below shows its face under this line

// Value noise that repeats every tile (cell must divide 84), so pieces laid
// side by side meet without a seam.
double tile_noise(double x, double y, int cell, int seed) {
  // The number of lattice cells across the tile, so a cell of 12 gives 7. The cell must not exceed
  // 84, or n becomes 0 and the wrapping below would take a remainder by zero.
  const int n = kTile / cell;
  double sum = 0, amp = 0.5, norm = 0;
  for (int o = 0; o < 3; ++o, amp *= 0.5) {
    // Each octave doubles the lattice, for example 7, 14 and 28 cells of 12, 6 and 3 pixels. Since
    // m stays a whole number, the lattice still closes exactly at the tile's edge.
    const int m = n << o;
    const double c = double(kTile) / m;
    const double fx = x / c, fy = y / c;
    const int xi = int(std::floor(fx)), yi = int(std::floor(fy));
    const double u = fx - xi, v = fy - yi;
    // Smoothstep weights: their slope is zero at both ends of a cell, so the lattice lines don't
    // show as creases.
    const double su = u * u * (3 - 2 * u), sv = v * v * (3 - 2 * v);
    // Wraps lattice points around the tile. With m = 7, point 7 becomes 0, so the last cell blends
    // into the first one of the next tile, and -1 becomes 6, which a single remainder would leave
    // negative. The seed moves by 31 per octave so the octaves don't repeat one another.
    auto h = [&](int i, int j) { return hash01((i % m + m) % m, (j % m + m) % m, seed + o * 31); };
    const double a = h(xi, yi), b = h(xi + 1, yi), cc = h(xi, yi + 1), d = h(xi + 1, yi + 1);
    // Bilinear blend of the four corner values, multiplied out: at su = sv = 0 it gives a, at su =
    // sv = 1 it gives d.
    sum += amp * (a + (b - a) * su + (cc - a) * sv + (a - b - cc + d) * su * sv);
    norm += amp;
  }
  // The amplitudes add up to 0.5 + 0.25 + 0.125 = 0.875; dividing by that sum brings the result
  // back to the range of the hash values.
  return sum / norm;
}

// The top of a wall: dark rough-hewn blocks in courses, low in contrast so a
// run of walls reads as one solid mass. The pattern repeats every tile.
Col cap_at(double x, double y, Col base) {
  // Four courses of 21 pixels fill the tile. Odd courses are shifted by half a block, and since
  // four is even the alternation carries on across the border of the tile above or below.
  const int row = int(y) / 21;
  const double off = (row % 2) * 21.0;
  // The remainder by 2 gives a block cut by the tile's edge one tone on both sides. In an odd
  // course x = 70 gives 91 / 42 = 2, wrapped to 0, and x = 10 gives 31 / 42 = 0, so both halves
  // hash alike.
  const int bx = int(x + off) / 42 % 2;
  const double lx = std::fmod(x + off, 42.0), ly = std::fmod(y, 21.0);
  const double k = 0.9 + 0.2 * hash01(bx, row, 17);
  Col c = shade(base, k * (0.82 + 0.36 * tile_noise(x, y, 12, 5)));
  // The joint runs along the left and top of a block and is tested first, so it wins over the
  // chamfer where both apply. It is shaded from the plain base, without block tone or noise, which
  // keeps its darkness even.
  if (lx < 1.2 || ly < 1.2)
    c = shade(base, 0.55);
  else if (lx < 2.4 || ly < 2.4)
    c = shade(c, 1.15);
  return c;
}

}  // namespace

// Draws one 84 by 84 wall tile; a flag is true where that neighbour is also wall. The layers go
// from back to front: cap, brick face if the south side is open, then the edges of the open sides.
// With pillar set the four neighbour flags are ignored and the function returns early with a
// column on floor.
Image wall_piece(GenContext& ctx, int set_no, bool wall_r, bool wall_d, bool wall_u, bool wall_l,
                 bool pillar) {
  const WallSet& set = kSets[std::clamp(set_no, 1, 3) - 1];
  Image img(kTile, kTile);
  // The face is seen only with no wall below. The cap then ends at y 50 and the face fills the
  // remaining 34 rows; otherwise the cap covers the whole tile and runs on into the wall below.
  const bool face = !wall_d;
  const int cap_bottom = face ? kFaceTop : kTile;
  const Col stone = shade(set.floor, 0.7);
  // The floor sheet's name is built from set_no as passed, while the colours use the clamped
  // number; gen_wall hands over a number already between 1 and 3. The column is then painted over
  // the floor from bottom to top: shadow, shaft, foot, top, rim.
  if (pillar) {
    // A round column on its own tile, standing on the set's floor: the tile
    // has no floor under it, so its open corners must not show the void.
    img = floor_piece(set_no, ctx.sheet_tile("s_path" + std::to_string(set_no), 0), 0);
    // Lit stone, its top as dark as a wall's.
    fill_sdf(
        img, [&](double x, double y) { return sd_ellipse(x, y, 44, 80, 28, 7); },
        col(0, 0, 0, 0.45));
    fill_sdf(
        img, [&](double x, double y) { return sd_box(x, y, 18, 40, 66, 80); },
        [&](double x, double y) {
          // Runs from 0 to 1 across the shaft's 48 pixels. The sine turns that into a brightness
          // of 0.45 at both edges and 1.2 in the middle, which makes the flat box look round.
          const double t = (x - 18) / 48;
          return shade(stone_at(x, y, stone, 11, 6), 0.45 + 0.75 * std::sin(t * kPi));
        });
    // The shaft is a box with a straight lower edge at y 80; this flat ellipse around that edge
    // gives it a curved foot.
    fill_sdf(
        img, [&](double x, double y) { return sd_ellipse(x, y, 42, 80, 24, 5); },
        [&](double x, double y) { return shade(stone_at(x, y, stone, 11, 6), 0.6); }, 0, 74, kTile,
        kTile);
    // Painted after the shaft so that it hides the box's straight top at y 40. Being 52 wide
    // against the shaft's 48, it overhangs by 2 pixels on either side.
    fill_sdf(
        img, [&](double x, double y) { return sd_ellipse(x, y, 42, 40, 26, 14); },
        [&](double x, double y) { return cap_at(x, y, set.cap); });
    // The absolute distance to the outline minus 1.2 is negative within 1.2 pixels on either side
    // of it, so this fills a ring 2.4 pixels wide instead of the whole ellipse. The same trick
    // draws the other elliptic rings below.
    fill_sdf(
        img, [&](double x, double y) { return std::abs(sd_ellipse(x, y, 42, 40, 26, 14)) - 1.2; },
        shade(set.floor, 0.9));
    return img;
  }
  // Colours are sampled at pixel centres, hence the added halves.
  for (int y = 0; y < cap_bottom; ++y)
    for (int x = 0; x < kTile; ++x) plot(img, x, y, cap_at(x + 0.5, y + 0.5, set.cap));
  if (face) {
    // The tile is enlarged to full tile size, so its bricks keep their proportions and the face
    // shows a slice of them rather than a squeezed copy.
    Image f = scale_tile(ctx.tile(set.face), 32, kTile);
    for (int y = kFaceTop; y < kTile; ++y)
      for (int x = 0; x < kTile; ++x) {
        // Takes rows 20 to 53 of the enlarged tile for y 50 to 83, which stays inside its 84 rows.
        Col c = unpack(f.get(x, y - kFaceTop + 20));
        const double t = (y - kFaceTop) / double(kTile - kFaceTop);
        c = shade(c, 1.15 - 0.5 * t);  // lit under the lip, darker toward the floor
        // Makes the face opaque even where the source tile has transparent pixels.
        c.a = 1;
        plot(img, x, y, c);
      }
    // Lip of the cap over the face, and its shadow on the bricks.
    rect(img, 0, kFaceTop - 4, kTile, kFaceTop - 1, shade(set.floor, 0.78));
    rect(img, 0, kFaceTop - 1, kTile, kFaceTop, shade(set.floor, 0.4));
    // Five single rows of fading black, with alpha 0.55, 0.45, 0.35, 0.25 and 0.15, make the
    // shadow the lip casts on the bricks.
    for (int k = 0; k < 5; ++k)
      rect(img, 0, kFaceTop + k, kTile, kFaceTop + k + 1, col(0, 0, 0, 0.55 - 0.1 * k));
    // Where the bricks stand on the floor: a dark foot line.
    rect(img, 0, kTile - 3, kTile, kTile, col(8, 6, 6, 0.75));
  }
  // Open sides of the cap: a dark outer line and a pale chamfer, the edge of
  // the mass standing over the floor.
  const Col rim = col(10, 9, 9), lit = shade(set.floor, 0.78), dim = shade(set.floor, 0.5);
  // The top edge is drawn before the two sides, and the sides make room for it. They are laid over
  // the cap already painted, so the block pattern still runs unbroken toward sides that join
  // another wall.
  if (!wall_u) {
    rect(img, 0, 0, kTile, 2, rim);
    rect(img, 0, 2, kTile, 5, lit);
    rect(img, 0, 5, kTile, 7, col(0, 0, 0, 0.35));
  }
  if (!wall_l) {
    rect(img, 0, 0, 2, cap_bottom, rim);
    // With wall above, the strip starts at 0 to meet the strip of the tile above. With an open top
    // it starts at 2, leaving the dark rim whole at the corner, and the shadow strip starts at 5,
    // below the pale chamfer.
    rect(img, 2, wall_u ? 0 : 2, 5, cap_bottom, lit);
    rect(img, 5, wall_u ? 0 : 5, 7, cap_bottom, col(0, 0, 0, 0.35));
  }
  // Mirrors the left side but uses the dimmer chamfer, so the light seems to come from the upper
  // left. Like the left side it stops at cap_bottom, since the brick face has its own end shading.
  if (!wall_r) {
    rect(img, kTile - 2, 0, kTile, cap_bottom, rim);
    rect(img, kTile - 5, wall_u ? 0 : 2, kTile - 2, cap_bottom, dim);
    rect(img, kTile - 7, wall_u ? 0 : 5, kTile - 5, cap_bottom, col(0, 0, 0, 0.35));
  }
  if (face) {
    // The face's ends, shaded where it turns away.
    if (!wall_l) rect(img, 0, kFaceTop, 3, kTile, col(0, 0, 0, 0.5));
    if (!wall_r) rect(img, kTile - 3, kFaceTop, kTile, kTile, col(0, 0, 0, 0.6));
  }
  return img;
}

// A lit floor tile of art set `set_no`: flagstones of a warm stone, the grain
// of the set's tile `grain` worked into them. Joints run along the top and
// left edges of every tile so tiles meet; the joints inside and the wear
// change with the frame.
Image floor_piece(int set_no, const Image& grain, int frame) {
  const WallSet& set = kSets[std::clamp(set_no, 1, 3) - 1];
  // The grain is enlarged to the size of the result, so that pixel i of one belongs to pixel i of
  // the other in the loops below.
  Image g = scale_tile(grain, 32, kTile);
  double mean = 0, sq = 0;
  std::vector<double> lum(static_cast<size_t>(kTile * kTile));
  for (int i = 0; i < kTile * kTile; ++i) {
    const std::uint32_t p = g.px[static_cast<size_t>(i)];
    // Brightness by the usual weights for red, green and blue; the grain's own hue is dropped and
    // the set's floor colour is used instead.
    lum[static_cast<size_t>(i)] = 0.3 * red(p) + 0.59 * green(p) + 0.11 * blue(p);
    mean += lum[static_cast<size_t>(i)];
  }
  mean /= kTile * kTile;
  for (double l : lum) sq += (l - mean) * (l - mean);
  // Standard deviation of the brightness. The lower limit of 1 avoids a division by zero for a
  // grain of one flat colour and keeps a nearly flat one from being blown up into strong noise.
  const double spread = std::max(std::sqrt(sq / (kTile * kTile)), 1.0);

  // Inner joints: always across the middle, the two rows split where the frame says.
  static constexpr int kSplits[8][2] = {{42, 0},  {28, 56}, {56, 28}, {0, 42},
                                        {42, 21}, {63, 42}, {21, 63}, {42, 42}};
  // A split of 0 means one slab across the whole row. Frame 0 has its top row cut at x 42 and its
  // bottom row in one piece; the layouts repeat after eight frames.
  const int top_split = kSplits[frame % 8][0], bottom_split = kSplits[frame % 8][1];
  Image img(kTile, kTile);
  // The seed depends on frame and set alone, so crack and chips come from the same seed on each
  // build, and a neighbouring frame gets another one.
  Rng rng(static_cast<std::uint64_t>(40 + frame * 7 + set_no));
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      // Finds the slab under the pixel and the distances to its four sides. In frame 0 the pixel
      // (50, 10) lies in the right slab of the top row, with lx = 8, ly = 10, rx = 34 and ry = 32.
      const int split = y < 42 ? top_split : bottom_split;
      const int row = y < 42 ? 0 : 1, col_i = split > 0 && x >= split ? 1 : 0;
      const double ly = y < 42 ? y : y - 42;
      const double lx = col_i == 1 ? x - split : x;
      const double rx = (col_i == 1 || split == 0 ? kTile : split) - x;  // to the slab's right
      const double ry = (row == 0 ? 42 : kTile) - y;
      // A tone per slab: row * 2 + col_i numbers the up to four slabs of a tile, and the frame
      // goes into the hash so that the same slab differs between frames.
      const double k = 0.92 + 0.14 * hash01(row * 2 + col_i, frame, 70 + set_no);
      // The grain as a number of standard deviations from its mean, so that dark, bright, soft and
      // harsh source tiles mark the stone equally strongly. The clamp to two deviations below
      // stops single bright or dark specks from standing out.
      const double d = (lum[static_cast<size_t>(y * kTile + x)] - mean) / spread;
      const double wear = tile_noise(x, y, 21, 90 + frame);
      Col c = shade(set.floor, k * (0.93 + 0.09 * std::clamp(d, -2.0, 2.0) + 0.1 * (wear - 0.5)));
      // Slightly warmer, worn centres; cooler near the joints.
      const double edge = std::min({lx, ly, rx, ry});
      // Within 8 pixels of the slab's nearest side the colour moves toward a darker shade, by 35
      // percent right at the side, 17.5 percent at 4 pixels and nothing from 8 on.
      c = mix(c, shade(set.floor, 0.86), std::clamp(1 - edge / 8, 0.0, 1.0) * 0.35);
      // Coordinates are whole here, so the joint takes pixels 0 and 1, the chamfer pixel 2, and
      // the last test just the final pixel before the next joint. A slab has its joint on the left
      // and top alone; the neighbour or the next tile supplies the one on the other sides, which
      // avoids double lines.
      if (lx < 1.5 || ly < 1.5)
        c = shade(set.floor, 0.42);  // joint
      else if (lx < 3 || ly < 3)
        c = shade(c, 1.1);  // lit chamfer
      else if (rx < 1.5 || ry < 1.5)
        c = shade(c, 0.82);
      plot(img, x, y, c);
    }
  // A crack or a few chips on some frames.
  if (frame % 3 == 1) {
    // The crack starts in the upper part of the tile and takes five steps, each 4 to 10 pixels
    // down, so from y 30 it can reach 80 at the most and stays on the tile.
    double x = rng.real(12, 70), y = rng.real(8, 30);
    for (int s = 0; s < 5; ++s) {
      const double nx = x + rng.real(-9, 9), ny = y + rng.real(4, 10);
      line(img, x, y, nx, ny, 1.1, with_alpha(shade(set.floor, 0.45), 0.8));
      // The end of this piece becomes the start of the next, which keeps the crack in one line.
      x = nx;
      y = ny;
    }
  }
  // The count and places are drawn from the same generator after the crack, so on frames that have
  // a crack its draws shift these too; adding a draw above would move the chips. The dark circle
  // lies 0.8 lower and shows as the chip's shadow.
  for (int i = 0, n = rng.range(1, 4); i < n; ++i) {
    const double px = rng.real(8, 76), py = rng.real(8, 76);
    circle(img, px, py + 0.8, 1.6, with_alpha(shade(set.floor, 0.5), 0.7));
    circle(img, px, py, 1.3, shade(set.floor, 1.12));
  }
  return img;
}

namespace {

void gen_wall(GenContext& ctx, const SheetRow& r, const Args& a, Frames& out) {
  const int set = set_number(a);
  for (int f = 0; f < r.frames; ++f) {
    // Frame 27 becomes the free-standing column. Frame 28 has no wall neighbours either, but is
    // drawn as a block with four open edges and a brick face.
    const Sides s = kWallSides[static_cast<size_t>(f % 29)];
    out.push_back(wall_piece(ctx, set, s.r, s.d, s.u, s.l, f == 27));
  }
}

// Floors of an art set, each frame from its own tile row of the sheet.
void gen_floor(GenContext& ctx, const SheetRow& r, const Args& a, Frames& out) {
  // The frame number selects both the grain tile and the slab layout with its cracks, so frames
  // differ in more than their grain.
  for (int f = 0; f < r.frames; ++f)
    out.push_back(floor_piece(set_number(a), ctx.sheet_tile(r.name, f), f));
}

// Torch light on a south face, drawn at the wall's centre.
void gen_torch_light(GenContext&, const SheetRow& r, const Args&, Frames& out) {
  for (int f = 0; f < r.frames; ++f) {
    Image img(r.w, r.h);
    // Height 62 lies inside the brick face that starts at kFaceTop. The frame and the frame count
    // are both passed on, as the flame's look depends on its place in the animation.
    wall_torch(img, 42, 62, f, r.frames, 1.1);
    out.push_back(img);
  }
}

// Ornaments hung on a south face: banners, a shield, a skull, chains, moss.
void gen_decor(GenContext&, const SheetRow& r, const Args& a, Frames& out) {
  // Takes the same set number as the walls, so the banners and the shield match the wall sheet
  // they hang on.
  const WallSet& set = wall_set(a);
  for (int f = 0; f < r.frames; ++f) {
    Image img(r.w, r.h);
    switch (f % 6) {
      case 0:
      case 1: {
        const Col cloth = f == 0 ? set.cloth : set.cloth2;
        rect(img, 22, kFaceTop - 4, 62, kFaceTop - 1, col(90, 70, 40));
        fill_sdf(
            img,
            [&](double x, double y) {
              // A strip from just above the face's top line down to y 80, with the middle of its
              // lower edge pulled up to 72 to form a swallowtail.
              return sd_polygon(
                  x, y, {{25, kFaceTop - 2}, {59, kFaceTop - 2}, {59, 80}, {42, 72}, {25, 80}});
            },
            [&](double x, double y) {
              // Three half waves across the 34 pixels of cloth give vertical folds, with a
              // brightness between 0.6 and 1.1; the next line darkens the cloth toward its lower
              // end.
              const double fold = 0.85 + 0.25 * std::sin((x - 25) / 34 * kPi * 3);
              return shade(cloth, fold * (1.1 - 0.3 * (y - kFaceTop) / 30));
            });
        line(img, 30, kFaceTop + 1, 54, kFaceTop + 1, 2, kGold);
        circle(img, 42, 62, 6, kGold);
        circle(img, 42, 62, 3.5, shade(cloth, 0.6));
        break;
      }
      case 2: {
        line(img, 26, 54, 58, 80, 3, col(190, 190, 196));
        line(img, 58, 54, 26, 80, 3, col(190, 190, 196));
        std::vector<Pt> sh = {{31, 54}, {53, 54}, {53, 66}, {42, 80}, {31, 66}};
        polygon(img, sh, kGoldDark);
        // Shrinks the outline to 80 percent around (42, 64), so x = 31 becomes 33.2. The dark gold
        // shape painted before stays visible as a border.
        for (auto& q : sh) q = Pt{42 + (q.x - 42) * 0.8, 64 + (q.y - 64) * 0.8};
        polygon(img, sh, set.cloth2);
        line(img, 42, 57, 42, 75, 2, kGoldLight);
        break;
      }
      case 3: {
        circle(img, 42, 63, 10, col(222, 214, 190));
        rect(img, 36, 68, 48, 77, col(222, 214, 190), 2);
        circle(img, 38, 62, 3, col(20, 14, 12));
        circle(img, 46, 62, 3, col(20, 14, 12));
        line(img, 39, 73, 39, 77, 1, col(60, 50, 40));
        line(img, 42, 73, 42, 77, 1, col(60, 50, 40));
        line(img, 45, 73, 45, 77, 1, col(60, 50, 40));
        break;
      }
      case 4: {
        // Two chains of four rings at y 54, 61, 68 and 75. The step equals the diameter of a ring,
        // so neighbours just touch; the bar is painted afterwards and covers the top of the
        // chains.
        for (double x : {28.0, 56.0})
          for (int k = 0; k < 4; ++k) ring(img, x, 54 + 7 * k, 3.5, 2, col(120, 118, 120));
        line(img, 22, 51, 62, 51, 3, col(70, 68, 70));
        break;
      }
      default: {
        Rng rng(static_cast<std::uint64_t>(9 + f));
        for (int i = 0; i < 40; ++i) {
          // Multiplying two random numbers crowds the moss near the top and lets it thin out
          // downward: 20 needs a second factor of 1 to stay 20, while a factor of 0.5 leaves 10.
          const double x = rng.real(4, 80), y = kFaceTop - 4 + rng.real(0, 26) * rng.real(0, 1);
          circle(img, x, y, rng.real(1.5, 4),
                 col(60 + rng.range(0, 40), 110 + rng.range(0, 50), 40, 0.85));
        }
        for (int i = 0; i < 5; ++i) {
          const double x = rng.real(10, 74);
          line(img, x, kFaceTop, x + rng.real(-4, 4), kFaceTop + rng.real(12, 30), 1.5,
               col(60, 120, 50));
        }
      }
    }
    out.push_back(img);
  }
}

// ---- Features ---------------------------------------------------------------
void floor_shadow(Image& img, double w = 30) {
  fill_sdf(
      img, [&](double x, double y) { return sd_ellipse(x, y, 42, 70, w, 8); }, col(0, 0, 0, 0.4));
}

// Paints a chest from back to front. The locked flag changes the colours in both states, but the
// padlock itself appears just on a closed chest.
void chest(Image& img, bool open, bool locked) {
  floor_shadow(img, 32);
  const Col wood = locked ? col(70, 40, 40) : col(130, 80, 40);
  const Col band = locked ? col(150, 150, 160) : col(90, 86, 84);
  // Body.
  fill_sdf(
      img, [&](double x, double y) { return sd_box(x, y, 14, 42, 70, 72, 3); },
      [&](double x, double y) { return wood_at(y * 1.3, x, wood, 4); });
  rect(img, 14, 42, 70, 46, shade(wood, 0.6));
  for (double x : {20.0, 60.0}) rect(img, x, 42, x + 5, 72, band);
  if (open) {
    // Lid thrown back, gold inside.
    fill_sdf(
        img, [&](double x, double y) { return sd_box(x, y, 14, 14, 70, 38, 6); },
        [&](double x, double y) { return shade(wood_at(y, x, wood, 5), 0.8); });
    // The dark opening overlaps both the lid's lower edge and the body's top, which hides the gap
    // between them; the coins are then heaped on it.
    rect(img, 16, 34, 68, 44, col(30, 16, 8));
    // Nine coins 5.5 pixels apart, from x 22 to 66. Odd ones sit 2 pixels higher, and coins 0, 3
    // and 6 are lighter, so the row doesn't look regular.
    for (int i = 0; i < 9; ++i)
      circle(img, 22 + i * 5.5, 40 - (i % 2) * 2, 4, i % 3 ? kGold : kGoldLight);
    glow(img, 42, 40, 30, col(255, 220, 120), 0.35);
  } else {
    // The larger of two distances is the overlap of two shapes. Here an ellipse is cut by the
    // half-plane above y 42, which leaves its upper half as a domed lid.
    fill_sdf(
        img, [&](double x, double y) { return std::max(sd_ellipse(x, y, 42, 42, 28, 16), y - 42); },
        [&](double x, double y) { return wood_at(y * 1.3, x, shade(wood, 1.1), 6); });
    for (double x : {20.0, 60.0}) rect(img, x, 27, x + 5, 42, band);
    // Covers the seam where lid and body meet at y 42, so it has to come after both.
    rect(img, 14, 40, 70, 44, band);
    // Lock.
    if (locked) {
      // The shackle is a full ring; the lock's body drawn next hides its lower part and leaves an
      // arch.
      ring(img, 42, 46, 6, 3, col(200, 200, 210));
      rect(img, 33, 48, 51, 62, col(200, 170, 60), 2);
      circle(img, 42, 54, 2.5, col(30, 20, 10));
    } else {
      rect(img, 37, 40, 47, 52, kGold, 2);
      circle(img, 42, 45, 2, col(40, 24, 10));
    }
  }
}

void gen_chest(GenContext&, const SheetRow& r, const Args& a, Frames& out) {
  // Only the exact word "locked" gives the locked look; another argument or none gives the plain
  // chest. Frame 1 is the open state.
  const bool locked = !a.empty() && a[0] == "locked";
  for (int f = 0; f < r.frames; ++f) {
    Image img(r.w, r.h);
    chest(img, f == 1, locked);
    out.push_back(img);
  }
}

void gen_barrel(GenContext&, const SheetRow& r, const Args&, Frames& out) {
  Image img(r.w, r.h);
  floor_shadow(img, 26);
  fill_sdf(
      img,
      [&](double x, double y) {
        // The sides swell by a half sine: 0 at y 12 and 74 and 4 pixels at y 43, so the barrel is
        // 44 wide at its ends and 52 in the middle.
        const double bulge = 4 * std::sin((y - 12) / 62 * kPi);
        return sd_box(x, y, 20 - bulge, 12, 64 + bulge, 74, 6);
      },
      [&](double x, double) {
        // Staves are 8 pixels wide, counted from x 16, the barrel's leftmost point at its widest.
        // The hash gives each its own tone and the sine darkens both flanks.
        const int stave = int((x - 16) / 8);
        Col c = shade(col(140, 90, 48),
                      0.8 + 0.25 * hash01(stave, 0, 3) + 0.3 * std::sin((x - 16) / 52 * kPi) - 0.2);
        if (std::fmod(x - 16, 8.0) < 1) c = shade(c, 0.6);
        return c;
      });
  // The hoops run straight from 18 to 66, close to the outline at their height: at y 22 the
  // swelling is about 1.9, so the barrel's edge is near 18.1. Moving a hoop means fitting its
  // width again.
  for (double y : {22.0, 60.0}) rect(img, 18, y, 66, y + 5, col(80, 78, 80));
  fill_sdf(
      img, [&](double x, double y) { return sd_ellipse(x, y, 42, 14, 22, 6); },
      [&](double x, double y) { return wood_at(x, y * 3, col(120, 76, 40), 8); });
  out.push_back(img);
}

// Chalice: 0 health (red), 1 mana (blue), 2 drained.
void gen_chalice(GenContext&, const SheetRow& r, const Args&, Frames& out) {
  // Indexed by the frame modulo 3, so the order must stay health, mana, drained.
  const Col liquid[] = {col(210, 20, 30), col(40, 80, 230), col(40, 30, 30)};
  for (int f = 0; f < r.frames; ++f) {
    Image img(r.w, r.h);
    floor_shadow(img, 26);
    // Stone pedestal, golden bowl, glowing liquid.
    stone(
        img, [&](double x, double y) { return sd_box(x, y, 28, 56, 56, 74, 2); },
        col(110, 104, 100), 3, 6);
    rect(img, 38, 40, 46, 58, kGoldDark);
    // A circle cut by the half-plane below y 22 leaves the lower half, a round bowl with a level
    // brim for the liquid drawn next.
    fill_sdf(
        img, [&](double x, double y) { return std::max(sd_circle(x, y, 42, 22, 24), 22 - y); },
        [&](double x, double) { return mix(kGoldLight, kGoldDark, (x - 18) / 48); });
    // A darker ellipse with a brighter, smaller one on top gives the liquid a rim of shadow inside
    // the bowl.
    fill_sdf(
        img, [&](double x, double y) { return sd_ellipse(x, y, 42, 23, 22, 6); },
        shade(liquid[f % 3], 0.8));
    fill_sdf(
        img, [&](double x, double y) { return sd_ellipse(x, y, 42, 23, 16, 3.5); },
        shade(liquid[f % 3], 1.25));
    // The drained chalice gets no glow, which tells it from the full ones at a glance. The test
    // also keeps the plain index f inside the array.
    if (f < 2) glow(img, 42, 20, 34, liquid[f], 0.55);
    out.push_back(img);
  }
}

// Obelisk by the stat it raises: strength, durability, energy, intellect,
// agility, resistance.
void gen_obelisk(GenContext&, const SheetRow& r, const Args&, Frames& out) {
  const Col rune[] = {col(240, 60, 40),  col(200, 150, 90), col(255, 170, 40),
                      col(70, 140, 255), col(80, 230, 90),  col(190, 90, 240)};
  for (int f = 0; f < r.frames; ++f) {
    Image img(r.w, r.h);
    floor_shadow(img, 24);
    fill_sdf(
        img,
        [&](double x, double y) {
          return sd_polygon(x, y, {{30, 76}, {54, 76}, {49, 16}, {42, 4}, {35, 16}});
        },
        [&](double x, double y) {
          // The left half is lighter than the right, so the flat shape reads as a stone with an
          // edge down the middle.
          return shade(stone_at(x, y, col(80, 80, 90), 5 + f, 6), x < 42 ? 1.15 : 0.8);
        });
    const Col c = rune[f % 6];
    glow(img, 42, 40, 26, c, 0.6);
    line(img, 42, 26, 42, 54, 2.5, shade(c, 1.3));
    // The two slanted strokes shift with f % 3 and f % 2. Within six frames no pair of remainders
    // repeats, so each stat gets its own sign as well as its own colour.
    line(img, 36, 34 + f % 3 * 4, 48, 40 + f % 3 * 4, 2.5, shade(c, 1.3));
    line(img, 36, 48, 48, 44 - f % 2 * 6, 2.5, shade(c, 1.3));
    // The plinth comes last and covers the obelisk's lower end.
    rect(img, 26, 72, 58, 80, col(70, 66, 64), 2);
    out.push_back(img);
  }
}

// Totem: 0 health (heart), 1 attack (sword), 2 defence (shield).
void gen_totem(GenContext&, const SheetRow& r, const Args&, Frames& out) {
  const Col paint[] = {col(220, 40, 40), col(240, 180, 40), col(60, 120, 230)};
  for (int f = 0; f < r.frames; ++f) {
    Image img(r.w, r.h);
    floor_shadow(img, 22);
    fill_sdf(
        img, [&](double x, double y) { return sd_box(x, y, 28, 8, 56, 76, 6); },
        [&](double x, double y) {
          return shade(wood_at(x * 0.3, y, col(130, 84, 44), 2), x < 42 ? 1.1 : 0.8);
        });
    // Carved face: brow, eyes, mouth; wings on top.
    polygon(img, {{28, 14}, {12, 6}, {18, 22}}, col(150, 100, 50));
    polygon(img, {{56, 14}, {72, 6}, {66, 22}}, col(150, 100, 50));
    rect(img, 31, 20, 53, 24, col(60, 36, 18));
    circle(img, 36, 30, 3.5, col(255, 230, 120));
    circle(img, 48, 30, 3.5, col(255, 230, 120));
    rect(img, 34, 38, 50, 43, col(50, 28, 14), 2);
    const Col c = paint[f % 3];
    const double cy = 60;
    // The emblems are built from simple shapes around height cy: two circles and a triangle for
    // the heart, two crossing lines for the sword and one polygon for the shield.
    if (f % 3 == 0) {
      circle(img, 38, cy - 3, 5, c);
      circle(img, 46, cy - 3, 5, c);
      polygon(img, {{33, cy - 1}, {51, cy - 1}, {42, cy + 9}}, c);
    } else if (f % 3 == 1) {
      line(img, 42, cy - 10, 42, cy + 8, 3, c);
      line(img, 36, cy + 2, 48, cy + 2, 3, c);
    } else {
      polygon(img, {{34, cy - 9}, {50, cy - 9}, {50, cy + 1}, {42, cy + 10}, {34, cy + 1}}, c);
    }
    out.push_back(img);
  }
}

// Exit hatch: 0 open, 1 sealed.
void gen_hatch(GenContext&, const SheetRow& r, const Args&, Frames& out) {
  for (int f = 0; f < r.frames; ++f) {
    Image img(r.w, r.h);
    stone(
        img, [&](double x, double y) { return sd_box(x, y, 8, 8, 76, 76, 6); }, col(100, 92, 84), 7,
        8);
    // The opening fades to near black downward. Four steps are laid over it, each 6 pixels
    // narrower and darker than the one before, from 18..66 down to 27..57, which gives the
    // impression of depth.
    fill_sdf(
        img, [&](double x, double y) { return sd_box(x, y, 16, 16, 68, 68, 3); },
        [&](double, double y) { return mix(col(40, 30, 26), col(2, 2, 2), (y - 16) / 52); });
    // Steps going down.
    for (int k = 0; k < 4; ++k)
      rect(img, 18 + k * 3, 22 + k * 11, 66 - k * 3, 26 + k * 11,
           col(90 - k * 18, 80 - k * 16, 72 - k * 14));
    // The sealed look is painted over the finished open one, so stairs show through between the
    // boards. The gold frame follows for both frames and stays on top.
    if (f == 1) {
      // Boards nailed over it and a red seal.
      for (int k = 0; k < 3; ++k)
        fill_sdf(
            img,
            [&](double x, double y) { return sd_box(x, y, 12, 20 + k * 18, 72, 32 + k * 18, 2); },
            [&](double x, double y) { return wood_at(y, x * 2, col(120, 80, 44), 9 + k); });
      line(img, 14, 14, 70, 70, 4, col(90, 88, 92));
      line(img, 70, 14, 14, 70, 4, col(90, 88, 92));
      circle(img, 42, 42, 10, col(170, 20, 20));
      circle(img, 42, 42, 6, col(220, 60, 50));
    }
    gold_frame(img, 8, 8, 76, 76, 6, 3);
    out.push_back(img);
  }
}

// Floor trap: a plate whose spikes rise and sink.
void gen_trap(GenContext&, const SheetRow& r, const Args&, Frames& out) {
  for (int f = 0; f < r.frames; ++f) {
    Image img(r.w, r.h);
    rect(img, 14, 14, 70, 70, col(60, 58, 60), 4);
    rect(img, 17, 17, 67, 67, col(90, 88, 90), 3);
    // A raised cosine: 0 at frame 0 and the full 8 pixels halfway through. With eight frames it
    // gives 4 at frame 2, 8 at frame 4 and 4 at frame 6, so the animation loops without a jump.
    const double rise = 8 * (0.5 - 0.5 * std::cos(2 * kPi * f / r.frames));
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) {
        const double x = 28 + i * 14, y = 30 + j * 14;
        circle(img, x, y, 3.5, col(20, 18, 20));
        // Below one pixel of rise no spike is drawn and just the hole shows; this also avoids a
        // triangle without height.
        if (rise > 1) polygon(img, {{x - 3, y}, {x + 3, y}, {x, y - rise}}, col(200, 200, 210));
      }
    out.push_back(img);
  }
}

// Overlays of a monster sheet: white flash, ice, dead.
void gen_overlay(GenContext& ctx, const SheetRow& r, const Args& a, Frames& out) {
  // The first argument names the sheet to copy and the second the kind of overlay. A missing kind
  // means "flash", and a kind other than "flash" or "ice" is drawn as dead.
  const std::string src = a.size() > 0 ? a[0] : "";
  const std::string kind = a.size() > 1 ? a[1] : "flash";
  for (int f = 0; f < r.frames; ++f) {
    // Scales to the shorter side of the output so the figure stays square and fits; the blit at
    // the end centres it.
    Image t = scale_tile(ctx.sheet_tile(src, f), 32, std::min(r.w, r.h));
    Image o;
    if (kind == "flash") {
      o = silhouette(t, col(255, 255, 255));
    } else if (kind == "ice") {
      o = Image(t.w, t.h);
      for (int y = 0; y < t.h; ++y)
        for (int x = 0; x < t.w; ++x) {
          const Col c = unpack(t.get(x, y));
          // Empty pixels stay empty, so the ice keeps the outline of the monster and outline() can
          // follow it.
          if (c.a <= 0) continue;
          // The three channels add up to at most 3 * 255 = 765, which gives a brightness from 0 to
          // 1. Bright parts of the monster become pale ice and dark parts blue.
          const double l = (c.r + c.g + c.b) / 765.0;
          Col ice = mix(col(90, 170, 230), col(230, 250, 255), l * 1.2);
          // Sets every pixel whose x + y is a multiple of 17 to white, which draws thin diagonal
          // glints across the ice.
          if ((x + y) % 17 == 0) ice = col(255, 255, 255);
          o.set(x, y, pack(with_alpha(ice, c.a * 0.95)));
        }
      o = outline(o, 2, col(200, 240, 255, 0.8));
    } else {
      o = t;
      // The dead look keeps the monster's own picture and just colours it a dull red.
      tint(o, col(120, 60, 60));
    }
    Image img(r.w, r.h);
    blit(img, o, (r.w - o.w) / 2, (r.h - o.h) / 2);
    out.push_back(img);
  }
}

// ---- HUD --------------------------------------------------------------------
void orb(Image& img, double cx, double cy, double rad, Col c, bool empty) {
  // Draws a ball of glass in two layers, body and highlight. With empty set, the colour passed in
  // is ignored for a fixed dark one, the mottling is left out and the highlight is fainter.
  fill_sdf(
      img, [&](double x, double y) { return sd_circle(x, y, cx, cy, rad); },
      [&](double x, double y) {
        // Distance from a point up and left of the centre, scaled by 1.4 radii. It is 0 at that
        // point, about 0.33 at the centre and slightly over 1 at the far lower right edge, so the
        // ball is lit from the upper left.
        const double d = std::hypot(x - cx + rad * 0.3, y - cy + rad * 0.35) / (rad * 1.4);
        Col base = empty ? col(24, 20, 22) : c;
        Col k = mix(shade(base, 1.6), shade(base, 0.35), d);
        if (!empty) k = shade(k, 0.9 + 0.2 * fbm(x, y, 8, 2, 3));
        return k;
      });
  fill_sdf(
      img,
      [&](double x, double y) {
        return sd_ellipse(x, y, cx - rad * 0.25, cy - rad * 0.5, rad * 0.45, rad * 0.25);
      },
      col(255, 255, 255, empty ? 0.12 : 0.3));
}

// Shared by the full orbs in gen_gui_bottom and the empty one in gen_orb_cover; the two must keep
// one size so the cover fits over the orb exactly.
constexpr double kOrbR = 37;

void gen_gui_bottom(GenContext& ctx, const SheetRow& r, const Args&, Frames& out) {
  Image img(r.w, r.h);
  // Stone slab with a gold rim from y 40 down; spell sockets on top.
  plate(img, 0, 40, r.w, r.h, 10, 4,
        [&](double x, double y) { return stone_at(x, y, col(66, 60, 58), 12, 14); });
  for (int n = 1; n <= 6; ++n) {
    // Gives x 4, 82, 160, 238, 316 and 394. A socket runs from x - 2 to x + 76, so it is 78 wide
    // and ends just where the next one begins.
    const double x = 78 * n - 74;
    rect(img, x - 2, 52, x + 76, 130, col(10, 8, 8, 0.9), 8);
    inner_shadow(img, x - 2, 52, x + 76, 130, 8, 10, 0.6);
  }
  for (double x : {100.0, 194.0, 288.0}) {
    rect(img, x - 3, 137, x + 87, 227, col(10, 8, 8, 0.9), 10);
    gold_frame(img, x - 3, 137, x + 87, 227, 10, 2);
  }
  // Orbs in gold rings.
  for (auto [cx, c] : {std::pair{49.0, col(200, 20, 24)}, std::pair{431.0, col(30, 70, 220)}}) {
    // From back to front: a dark disc 8 pixels larger than the orb, a gold ring on it, then the
    // orb itself.
    circle(img, cx, 184, kOrbR + 8, kGoldDark);
    ring(img, cx, 184, kOrbR + 5, 4, kGold);
    orb(img, cx, 184, kOrbR, c, false);
  }
  // Coin and key beside their counts, which are centred on y 238, and the
  // experience bar's trough along the bottom.
  circle(img, 40, 238, 7, kGold);
  circle(img, 40, 238, 4.5, kGoldDark);
  ring(img, 96, 235, 4.5, 2.5, kGold);
  line(img, 100, 238, 108, 246, 2.5, kGold);
  rect(img, 178, 242, 472, 256, col(12, 10, 10), 4);
  // Lies 2 pixels outside the trough on all four sides, so the frame surrounds the bar rather than
  // covering it.
  gold_frame(img, 176, 240, 474, 258, 5, 2);
  (void)ctx;
  out.push_back(img);
}

void gen_orb_cover(GenContext&, const SheetRow& r, const Args&, Frames& out) {
  Image img(r.w, r.h);
  // Centred in its own image, unlike the orbs of the panel, which have fixed places. The colour
  // passed is unused because the orb is empty.
  orb(img, r.w / 2.0, r.h / 2.0, kOrbR, col(0, 0, 0), true);
  out.push_back(img);
}

void gen_exp_bar(GenContext&, const SheetRow& r, const Args&, Frames& out) {
  Image img(r.w, r.h);
  fill_sdf(
      img, [&](double x, double y) { return sd_box(x, y, 0, 0, r.w, r.h, 3); },
      [&](double x, double y) {
        // Light gold at the top and dark gold at the bottom. The sine below adds soft ripples
        // about 31 pixels apart along the bar.
        Col c = mix(col(250, 230, 110), col(170, 110, 10), y / r.h);
        return shade(c, 0.9 + 0.2 * std::sin(x / 5));
      });
  out.push_back(img);
}

void gen_gui_top(GenContext& ctx, const SheetRow& r, const Args&, Frames& out) {
  Image img(r.w, r.h);
  plate(img, 4, 4, 350, 112, 12, 4,
        [&](double x, double y) { return stone_at(x, y, col(66, 60, 58), 14, 14); });
  for (int k = 1; k <= 3; ++k) {
    // Centres the three sockets at x 61, 175 and 289. They are 82 wide, which leaves 32 pixels
    // between neighbours.
    const double cx = 114 * k - 53;
    rect(img, cx - 41, 18, cx + 41, 100, col(10, 8, 8, 0.9), 8);
    gold_frame(img, cx - 41, 18, cx + 41, 100, 8, 2);
    inner_shadow(img, cx - 39, 20, cx + 39, 98, 7, 12, 0.6);
  }
  // Menu button: a round gold-rimmed button with three bars.
  const double mx = 426, my = 60;
  // The shadow lies 2 pixels lower and 2 pixels wider than the dark gold disc that follows, so it
  // shows as a soft edge mostly below the button.
  circle(img, mx, my + 2, 44, col(0, 0, 0, 0.5));
  circle(img, mx, my, 42, kGoldDark);
  ring(img, mx, my, 38, 4, kGold);
  fill_sdf(
      img, [&](double x, double y) { return sd_circle(x, y, mx, my, 35); },
      [&](double, double y) { return mix(col(170, 60, 36), col(80, 20, 12), (y - 25) / 70); });
  for (int k = -1; k <= 1; ++k)
    rect(img, mx - 16, my - 3 + k * 11, mx + 16, my + 3 + k * 11, col(255, 236, 200), 2);
  (void)ctx;
  out.push_back(img);
}

// Over the menu button: 0 held down, 1 not available.
void gen_gui_menu(GenContext&, const SheetRow& r, const Args&, Frames& out) {
  // Half the width serves as the centre in both directions, so this sheet is meant to be square.
  const double c = r.w / 2.0;
  Image held(r.w, r.h);
  // Radius 35 equals the red face of the menu button in gen_gui_top, so holding it down darkens
  // the face and not its gold rim. The second frame uses 39 and greys the rim too. Exactly two
  // frames are made, whatever the sheet row says.
  circle(held, c, c, 35, col(0, 0, 0, 0.45));
  ring(held, c, c, 33, 3, col(255, 240, 180, 0.8));
  out.push_back(held);
  Image off(r.w, r.h);
  circle(off, c, c, 39, col(40, 40, 44, 0.75));
  out.push_back(off);
}

void gen_hud_button(GenContext&, const SheetRow& r, const Args& a, Frames& out) {
  // Selects the icon by name: "bag" is the default, "map" draws a map, and another word ends in
  // the last branch with the book.
  const std::string icon = a.empty() ? "bag" : a[0];
  for (int f = 0; f < r.frames; ++f) {
    Image img(r.w, r.h);
    const bool pressed = f == 1;
    button_face(img, 1, 1, r.w - 1, r.h - 1, 12, col(110, 70, 40), pressed);
    // A pressed button moves its icon 2 pixels down. The offset o is added to the y values alone,
    // so new icon parts must include it or they would stay behind.
    const double o = pressed ? 2 : 0, c = r.w / 2.0;
    if (icon == "bag") {
      fill_sdf(
          img, [&](double x, double y) { return sd_circle(x, y, c, c + 8 + o, 20); },
          [&](double x, double) {
            return mix(col(200, 150, 90), col(110, 70, 36), (x - c + 20) / 40);
          });
      polygon(img,
              {{c - 10, c - 12 + o}, {c + 10, c - 12 + o}, {c + 6, c - 4 + o}, {c - 6, c - 4 + o}},
              col(170, 120, 70));
      rect(img, c - 12, c - 6 + o, c + 12, c - 2 + o, col(90, 50, 24), 2);
      circle(img, c, c + 10 + o, 4, kGold);
    } else if (icon == "map") {
      fill_sdf(
          img,
          [&](double x, double y) {
            return sd_box(x, y, c - 22, c - 18 + o, c + 22, c + 18 + o, 2);
          },
          [&](double x, double y) { return parchment_at(x, y, 30, 4); });
      // Three joined lines make the route, and the last two cross to mark its goal. They are drawn
      // over the parchment and move with o like it.
      line(img, c - 16, c + 8 + o, c - 4, c - 4 + o, 2, col(150, 40, 30));
      line(img, c - 4, c - 4 + o, c + 6, c + 6 + o, 2, col(150, 40, 30));
      line(img, c + 6, c + 6 + o, c + 16, c - 10 + o, 2, col(150, 40, 30));
      line(img, c + 12, c - 14 + o, c + 20, c - 6 + o, 3, col(150, 40, 30));
      line(img, c + 20, c - 14 + o, c + 12, c - 6 + o, 3, col(150, 40, 30));
    } else {
      // Book of skills.
      rect(img, c - 18, c - 20 + o, c + 18, c + 20 + o, col(120, 30, 30), 3);
      rect(img, c - 14, c - 17 + o, c + 16, c + 17 + o, col(236, 220, 180), 2);
      rect(img, c - 18, c - 20 + o, c - 12, c + 20 + o, col(90, 20, 20), 2);
      circle(img, c + 1, c + o, 7, kGold);
    }
    out.push_back(img);
  }
}

// Message boxes: a parchment plate with Yes/No or OK buttons.
void box_button(GenContext& ctx, Image& img, double x0, double y0, double x1, double y1,
                const std::string& label, Col base) {
  // The button is painted in an image of its own, so the label can be centred in local
  // coordinates; the result is then copied to its place in the box.
  Image b(int(x1 - x0), int(y1 - y0));
  button_face(b, 0, 0, b.w, b.h, 12, base, false);
  text_outlined(b, ctx.font("font1"), 22, label, b.w / 2.0, b.h / 2.0 - 14, col(255, 244, 214),
                shade(base, 0.3), 2);
  blit(img, b, int(x0), int(y0));
}

void gen_message(GenContext& ctx, const SheetRow& r, const Args& a, Frames& out) {
  // The argument "ok" gives one centred button, otherwise the box asks Yes or No.
  const bool ok = !a.empty() && a[0] == "ok";
  Image img(r.w, r.h);
  plate(img, 0, 0, r.w, r.h, 16, 6, [&](double x, double y) {
    // The distance inward from an outline set 8 pixels inside the box. Adding 8 below turns it
    // into the distance from the box's own side: 20 pixels in from the middle of a side, edge is
    // 12 and 20 is passed on.
    const double edge = -sd_box(x, y, 8, 8, r.w - 8, r.h - 8, 10);
    return parchment_at(x, y, edge + 8, 6);
  });
  if (ok) {
    box_button(ctx, img, 166, 154, 244, 208, "OK", col(40, 120, 50));
  } else {
    box_button(ctx, img, 118, 154, 196, 208, "Yes", col(40, 120, 50));
    box_button(ctx, img, 216, 154, 292, 208, "No", col(150, 44, 26));
  }
  out.push_back(img);
}

// The reel's OK button: 0 ready, 1 not yet.
void gen_ok_button(GenContext& ctx, const SheetRow& r, const Args&, Frames& out) {
  for (int f = 0; f < r.frames; ++f) {
    Image img(r.w, r.h);
    box_button(ctx, img, 0, 0, r.w, r.h, "OK", f == 0 ? col(40, 120, 50) : col(80, 80, 84));
    // Laid over the finished button, so the label is dulled together with the already grey face.
    if (f == 1) tint(img, col(170, 170, 170));
    out.push_back(img);
  }
}

// Spell target highlight over a floor tile.
void gen_select_mark(GenContext&, const SheetRow& r, const Args&, Frames& out) {
  Image img(r.w, r.h);
  fill_sdf(
      img, [&](double x, double y) { return sd_box(x, y, 3, 3, r.w - 3, r.h - 3, 8); },
      [&](double x, double y) {
        // The negated distance is the depth below the outline. The outer 4 pixels are almost solid
        // and the rest is faint, so the floor stays visible through the mark.
        const double d = -sd_box(x, y, 3, 3, r.w - 3, r.h - 3, 8);
        return col(255, 200, 60, d < 4 ? 0.9 : 0.18);
      });
  out.push_back(img);
}

// Page numbers of the inventory screen: 1, 2, 3, ...
void gen_page_numbers(GenContext& ctx, const SheetRow& r, const Args&, Frames& out) {
  for (int f = 0; f < r.frames; ++f) {
    Image img(r.w, r.h);
    const double c = r.w / 2.0;
    // Two discs whose radii differ by 3 leave a gold rim of that width around the dark field.
    circle(img, c, c, c - 2, kGoldDark);
    circle(img, c, c, c - 5, col(70, 30, 20));
    // Frames count from 0 and pages from 1.
    text(img, ctx.font("font1"), 18, std::to_string(f + 1), c, c - 12, col(255, 230, 180));
    out.push_back(img);
  }
}

// ---- Spell and skill buttons -------------------------------------------------
// A spell button: stone socket, the skill's icon, a gold rim.
void gen_spell_button(GenContext& ctx, const SheetRow& r, const Args& a, Frames& out) {
  const std::string icons = a.empty() ? "spr_spell_mag" : a[0];
  for (int f = 0; f < r.frames; ++f) {
    Image img(r.w, r.h);
    plate(img, 0, 0, r.w, r.h, 10, 3, [&](double x, double y) {
      return mix(col(70, 60, 80), col(22, 18, 26), std::hypot(x - r.w / 2.0, y - r.h / 2.0) / r.w);
    });
    // Frame f of the button takes frame f of the icon sheet, so both sheets must list the skills
    // in one order. The size leaves a margin of 5 pixels on either side.
    Image icon = scale_tile(ctx.sheet_tile(icons, f), 32, r.w - 10);
    blit(img, icon, (r.w - icon.w) / 2, (r.h - icon.h) / 2);
    // Drawn after the icon so that the rim covers the icon's corners.
    gold_frame(img, 2, 2, r.w - 2, r.h - 2, 9, 3);
    out.push_back(img);
  }
}

// The armed marker over a spell button.
void gen_armed_marker(GenContext&, const SheetRow& r, const Args&, Frames& out) {
  Image img(r.w, r.h);
  fill_sdf(
      img,
      [&](double x, double y) {
        const double d = sd_box(x, y, 1, 1, r.w - 1, r.h - 1, 10);
        // The larger of the two distances leaves the part that is inside the outline but no deeper
        // than 7 pixels: a hollow frame, so the spell's icon stays visible.
        return std::max(d, -d - 7);
      },
      [&](double x, double y) {
        const double d = -sd_box(x, y, 1, 1, r.w - 1, r.h - 1, 10);
        // Opaque at the outline and fading inward, down to an alpha of 0.125 at a depth of 7.
        return col(255, 230, 120, 1 - d / 8);
      });
  out.push_back(img);
}

// The HUD skill button: 0 and 1 the mage's (idle, pressed), 2 and 3 the thief's.
void gen_skill_button(GenContext&, const SheetRow& r, const Args&, Frames& out) {
  for (int f = 0; f < r.frames; ++f) {
    Image img(r.w, r.h);
    // The remainder by 2 tells pressed from idle, and the half of the sheet tells the class, so
    // frames 2 and 3 repeat the first pair in green.
    const bool pressed = f % 2 == 1;
    const Col base = f < 2 ? col(60, 70, 140) : col(50, 110, 60);
    button_face(img, 1, 1, r.w - 1, r.h - 1, 12, base, pressed);
    // A book behind the portrait, seen when the class has none.
    const double c = r.w / 2.0, o = pressed ? 2 : 0;
    rect(img, c - 16, c - 18 + o, c + 16, c + 18 + o, col(120, 30, 30), 3);
    rect(img, c - 12, c - 15 + o, c + 14, c + 15 + o, col(236, 220, 180), 2);
    circle(img, c + 1, c + o, 6, kGold);
    out.push_back(img);
  }
}

// A hero's portrait: 0 normal, 1 item found, 2 hurt.
void gen_portrait(GenContext& ctx, const SheetRow& r, const Args& a, Frames& out) {
  const std::string tile = a.empty() ? "" : a[0];
  for (int f = 0; f < r.frames; ++f) {
    Image img(r.w, r.h);
    const double c = r.w / 2.0;
    // The background carries the state: gold for an item found, red for hurt and a dark violet
    // otherwise.
    const Col back = f == 1 ? col(230, 180, 60) : f == 2 ? col(170, 20, 20) : col(40, 34, 50);
    circle(img, c, c, c - 1, kGoldDark);
    fill_sdf(
        img, [&](double x, double y) { return sd_circle(x, y, c, c, c - 4); },
        [&](double x, double y) {
          return mix(shade(back, 1.3), shade(back, 0.4), std::hypot(x - c, y - c) / c);
        });
    // The head and shoulders: the hero's tile, enlarged and cut by the frame.
    Image big = scale_nearest(ctx.tile(tile), 3);
    if (f == 2) tint(big, col(255, 170, 170));
    // The enlarged hero is cut to a circle in a separate image. Cutting in img itself would also
    // erase the gold disc and the background already painted there.
    Image clip(r.w, r.h);
    blit(clip, big, int(c - big.w / 2.0), 4);
    for (int y = 0; y < r.h; ++y)
      for (int x = 0; x < r.w; ++x)
        if (std::hypot(x + 0.5 - c, y + 0.5 - c) > c - 4) clip.set(x, y, 0);
    blit(img, clip, 0, 0);
    if (f == 1)
      for (int k = 0; k < 5; ++k) {
        // The step of 1.256 radians is close to a fifth of a full turn, so the five sparks are
        // spread evenly around the rim.
        const double ang = k * 1.256;
        circle(img, c + (c - 8) * std::cos(ang), c + (c - 8) * std::sin(ang), 2.2,
               col(255, 250, 200));
      }
    // The ring comes last and covers the jagged edge left by the cut, which has no smoothing.
    ring(img, c, c, c - 3, 2.5, kGold);
    out.push_back(img);
  }
}

// Unspent skill points: a gold plus badge in the top-right corner, where
// it sits on the portrait's rim.
void gen_levelup(GenContext&, const SheetRow& r, const Args&, Frames& out) {
  Image img(r.w, r.h);
  // The centre is tied to the right and top edges, so the badge stays in its corner if the sheet's
  // width changes.
  const double cx = r.w - 14, cy = 12;
  glow(img, cx, cy, 18, col(255, 220, 120), 0.5);
  circle(img, cx, cy + 1, 11, col(0, 0, 0, 0.5));
  circle(img, cx, cy, 11, col(60, 20, 10));
  fill_sdf(
      img, [&](double x, double y) { return sd_circle(x, y, cx, cy, 9); },
      [&](double, double y) {
        // Runs from 0 at the top of the disc to 1 at its bottom, over the 18 pixels of its
        // diameter.
        return mix(col(255, 214, 90), col(200, 120, 20), (y - cy + 9) / 18);
      });
  rect(img, cx - 2, cy - 6, cx + 2, cy + 6, col(255, 255, 235));
  rect(img, cx - 6, cy - 2, cx + 6, cy + 2, col(255, 255, 235));
  out.push_back(img);
}

// ---- Small pieces of the dungeon ---------------------------------------------
// The walk target marker on a tile centre.
void gen_cell(GenContext&, const SheetRow& r, const Args&, Frames& out) {
  Image img(r.w, r.h);
  const double c = r.w / 2.0;
  // A flattened ring lying on the floor, 10 pixels below the centre; the triangle after it points
  // down into the ring.
  fill_sdf(
      img, [&](double x, double y) { return std::abs(sd_ellipse(x, y, c, c + 10, 22, 10)) - 2; },
      col(255, 220, 110, 0.9));
  polygon(img, {{c - 8, c - 14}, {c + 8, c - 14}, {c, c - 2}}, col(255, 220, 110, 0.9));
  out.push_back(img);
}

void gen_key(GenContext&, const SheetRow& r, const Args&, Frames& out) {
  Image img(r.w, r.h);
  const double c = r.w / 2.0;
  glow(img, c, c, 30, col(255, 220, 120), 0.35);
  ring(img, c - 14, c, 9, 5, kGold);
  // The shaft starts inside the ring's right edge, so the two join; the next two rectangles hang
  // from its end as teeth of different length.
  rect(img, c - 6, c - 3, c + 22, c + 3, kGold, 1.5);
  rect(img, c + 12, c + 2, c + 16, c + 11, kGold);
  rect(img, c + 18, c + 2, c + 22, c + 9, kGold);
  line(img, c - 20, c - 4, c - 12, c - 8, 1.5, kGoldLight);
  out.push_back(img);
}

// Pieces of a broken barrel, one a frame, each flown by its own shard: four
// staves broken off at different lengths with a jagged end, a bent bit of
// hoop and a piece of the lid.
void gen_shards(GenContext&, const SheetRow& r, const Args&, Frames& out) {
  const Col stave = col(140, 90, 48), hoop = col(80, 78, 80);
  for (int f = 0; f < r.frames; ++f) {
    Image img(r.w, r.h);
    const double cx = r.w / 2.0, cy = r.h / 2.0;
    if (f < 4) {
      // Lengths of 22, 27, 32 and 37 and widths of 8 or 10, turned by -60, -10, 40 and 90 degrees,
      // so the four staves don't look like copies.
      const double len = 22 + 5 * f, w = 8 + f % 2 * 2;
      const double ang = (f * 50 - 60) * kPi / 180, ca = std::cos(ang), sa = std::sin(ang);
      // Along the piece: -len/2 .. len/2, the broken end in teeth.
      auto local = [&](double x, double y, double& u, double& v) {
        // Rotates the pixel into the piece's own axes around the image centre: u runs along the
        // stave and v across it.
        u = (x - cx) * ca + (y - cy) * sa;
        v = -(x - cx) * sa + (y - cy) * ca;
      };
      fill_sdf(
          img,
          [&](double x, double y) {
            double u, v;
            local(x, y, u, v);
            // A wave across the width, from 0 to 2.5 pixels. Adding it to the distance where u > 0
            // trims that end by the same amount, which makes it jagged while the other end stays
            // straight.
            const double teeth = 2.5 * std::fabs(std::sin(v * 1.3 + f));
            return std::max(std::fabs(v) - w / 2, std::fabs(u) - len / 2 + (u > 0 ? teeth : 0));
          },
          [&](double x, double y) {
            double u, v;
            local(x, y, u, v);
            Col c = wood_at(u * 0.6, v * 3, stave, 11 + f);
            return shade(c, v < 0 ? 1.35 : 1.0);
          });
      if (f % 2 == 0) {  // a nail hole left by the hoop
        // A quarter of the length toward the straight end, on the stave's middle line; the next
        // line turns the point back into image coordinates.
        double u = -len / 4;
        circle(img, cx + u * ca, cy + u * sa, 1.2, col(40, 26, 14));
      }
    } else if (f == 4) {
      for (int k = 0; k < 9; ++k) {
        // Nine straight pieces of 9 degrees each approximate an arc from 200 to 281 degrees. A
        // piece ends at the angle where the next begins, so the hoop has no gaps, and every third
        // one is lighter to suggest a gleam.
        const double a0 = (200 + k * 9) * kPi / 180, a1 = (209 + k * 9) * kPi / 180;
        line(img, cx + 18 + 26 * std::cos(a0), cy + 12 + 26 * std::sin(a0),
             cx + 18 + 26 * std::cos(a1), cy + 12 + 26 * std::sin(a1), 5,
             shade(hoop, k % 3 == 0 ? 1.3 : 1));
      }
    } else {
      // Frame 5 and later ones get the piece of the lid; the two dark lines across it stand for
      // the joints of its boards.
      polygon(img,
              {{cx - 17, cy - 6},
               {cx + 14, cy - 12},
               {cx + 17, cy + 3},
               {cx - 3, cy + 13},
               {cx - 14, cy + 8}},
              shade(stave, 1.1));
      line(img, cx - 15, cy - 1, cx + 15, cy - 7, 1.5, shade(stave, 0.6));
      line(img, cx - 9, cy + 7, cx + 12, cy + 2, 1.5, shade(stave, 0.6));
    }
    out.push_back(img);
  }
}

// ---- Location map ------------------------------------------------------------
// The window: parchment under a wooden frame, room for 21 x 21 icons of 20 px
// at (24, 90), a close button in the top right corner.
void gen_locationmap(GenContext& ctx, const SheetRow& r, const Args&, Frames& out) {
  Image img(r.w, r.h);
  plate(img, 0, 20, r.w, r.h, 14, 5,
        [&](double x, double y) { return wood_at(x, y, col(90, 56, 32), 6); });
  parchment(
      img, [&](double x, double y) { return sd_box(x, y, 16, 82, 452, 518, 4); }, 14);
  // The field of icons is 21 * 20 = 420 pixels wide and high, from (24, 90) to (444, 510); this
  // dark ground reaches 2 pixels further on each side.
  rect(img, 22, 88, 446, 512, col(30, 20, 12, 0.85), 2);
  text_outlined(img, ctx.font("font1"), 24, "Map", r.w / 2.0, 38, col(255, 232, 180),
                col(40, 14, 6), 2);
  close_badge(img, 440, 30, 26);
  out.push_back(img);
}

// Icons by map cell code: 0 unseen, 1 wall, 2 floor, 3 hero, 4 enemy,
// 5 chest, 6 alchemist, 7 card player, 8 weaponsmith, 9 seller, 10 exit,
// 11 health chalice, 12 mana chalice.
void gen_map_icons(GenContext&, const SheetRow& r, const Args&, Frames& out) {
  const double c = r.w / 2.0;
  for (int f = 0; f < r.frames; ++f) {
    Image img(r.w, r.h);
    // The background is chosen first. Codes from 2 upward share the floor ground, so the signs
    // drawn by the switch stand on floor.
    if (f == 0) {
      fill_all(img, col(16, 12, 10, 0.9));
    } else if (f == 1) {
      fill_all(img, col(96, 92, 96));
      rect(img, 0, 0, r.w, 2, col(140, 136, 140));
      rect(img, 0, r.h - 2, r.w, r.h, col(50, 48, 50));
    } else {
      fill_all(img, col(170, 140, 100));
      // Lines on the top and left sides alone: side by side, the cells then show a grid one pixel
      // wide instead of a doubled one.
      rect(img, 0, 0, r.w, 1, col(150, 120, 86));
      rect(img, 0, 0, 1, r.h, col(150, 120, 86));
    }
    // Codes 0, 1 and 2 have no case here, since their background is the whole icon.
    switch (f) {
      case 3:
        circle(img, c, c, 7, col(40, 200, 60));
        ring(img, c, c, 7, 1.5, col(255, 255, 255));
        break;
      case 4:
        circle(img, c, c, 6, col(210, 30, 30));
        break;
      case 5:
        rect(img, c - 6, c - 4, c + 6, c + 5, col(150, 90, 40), 1);
        rect(img, c - 2, c - 2, c + 2, c + 2, kGold);
        break;
      case 6:
        circle(img, c, c + 2, 5, col(60, 200, 90));
        rect(img, c - 1.5, c - 7, c + 1.5, c - 2, col(200, 200, 210));
        break;
      case 7:
        rect(img, c - 5, c - 7, c + 5, c + 7, col(250, 250, 240), 1);
        circle(img, c, c, 2.5, col(200, 30, 30));
        break;
      case 8:
        line(img, c - 6, c + 6, c + 6, c - 6, 2.5, col(220, 220, 230));
        line(img, c - 6, c - 1, c - 1, c + 6, 2, kGoldDark);
        break;
      case 9:
        circle(img, c, c, 6, kGold);
        circle(img, c, c, 3.5, kGoldDark);
        break;
      case 10:
        rect(img, c - 7, c - 7, c + 7, c + 7, col(20, 14, 10));
        // Three steps, each 4 pixels narrower than the one above: 12, 8 and 4 wide.
        for (int k = 0; k < 3; ++k)
          rect(img, c - 6 + k * 2, c - 5 + k * 4, c + 6 - k * 2, c - 3 + k * 4, col(130, 110, 90));
        break;
      case 11:
      case 12: {
        const Col liquid = f == 11 ? col(220, 30, 30) : col(40, 90, 240);
        // The lower half of a circle, cut at c - 3, makes the bowl. The liquid is painted last,
        // over its upper edge.
        fill_sdf(
            img,
            [&](double x, double y) { return std::max(sd_circle(x, y, c, c - 3, 6), c - 3 - y); },
            kGold);
        rect(img, c - 1, c + 2, c + 1, c + 6, kGold);
        rect(img, c - 4, c + 5, c + 4, c + 7, kGold);
        rect(img, c - 5, c - 3, c + 5, c - 1, liquid);
        break;
      }
      default:
        break;
    }
    out.push_back(img);
  }
}

// ---- Reward reel --------------------------------------------------------------
// The window stands at the view's corner over the faces; the faces show
// through its slot, centred on x 242, the winner resting on y 420. The slot
// darkens toward its ends so faces come and go in shadow.
constexpr double kSlotX0 = 184, kSlotX1 = 300, kSlotY0 = 300, kSlotY1 = 492;
// Lies 24 pixels below the slot's middle of 396. The pointers are drawn at this height, and the
// shading of the slot leaves it clear.
constexpr double kWinY = 420;

void gen_reel_window(GenContext& ctx, const SheetRow& r, const Args&, Frames& out) {
  Image img(r.w, r.h);
  // Cabinet: dark wood under a gold rim, a lever on its right.
  plate(img, 44, 150, 436, 650, 22, 6,
        [&](double x, double y) { return wood_at(x, y, col(96, 50, 30), 9); });
  // The lever is drawn after the cabinet, since its mount overlaps the cabinet's right edge at x
  // 436.
  rect(img, 420, 300, 448, 316, col(70, 68, 72), 3);
  line(img, 440, 308, 452, 214, 6, col(150, 148, 156));
  circle(img, 452, 208, 12, col(190, 26, 24));
  circle(img, 448, 204, 4, col(255, 170, 150));
  // Title plate.
  plate(img, 120, 170, 360, 226, 12, 3, [&](double x, double y) {
    return mix(col(150, 36, 24), col(70, 14, 10), (y - 170) / 56.0 + 0.1 * fbm(x, y, 8, 2, 4));
  });
  text_outlined(img, ctx.font("font1"), 26, "Reward", 240, 182, col(255, 232, 170), col(50, 14, 6),
                2);
  // The slot's surround: a gold frame with studs, then the hole.
  rect(img, kSlotX0 - 22, kSlotY0 - 22, kSlotX1 + 22, kSlotY1 + 22, col(20, 12, 8), 14);
  // The frame is laid on a dark ground 4 pixels larger all round. Both also fill the slot's area,
  // which the loop below clears again where needed.
  gold_frame(img, kSlotX0 - 18, kSlotY0 - 18, kSlotX1 + 18, kSlotY1 + 18, 12, 9);
  for (double y : {kSlotY0 - 9, kSlotY1 + 9})
    for (double x : {kSlotX0 - 9, kSlotX1 + 9}) circle(img, x, y, 3, kGoldLight);
  // Writes transparent pixels directly, as painting would blend with the wood and leave it there.
  // This has to come after the cabinet and before the shading, which would otherwise be wiped out.
  for (int y = int(kSlotY0); y < int(kSlotY1); ++y)
    for (int x = int(kSlotX0); x < int(kSlotX1); ++x) img.set(x, y, 0);
  // Shade at the ends of the drum, deepest where faces enter and leave.
  fill_sdf(
      img, [&](double x, double y) { return sd_box(x, y, kSlotX0, kSlotY0, kSlotX1, kSlotY1); },
      [&](double, double y) {
        // The upper shade fades out over 56 pixels and the lower one over 44, so y 356 to 448
        // stays clear, with the win line at 420 inside it.
        const double top = std::clamp(1 - (y - kSlotY0) / 56, 0.0, 1.0);
        const double bottom = std::clamp(1 - (kSlotY1 - y) / 44, 0.0, 1.0);
        const double k = std::max(top, bottom);
        // Squaring makes the shade fall off quickly from the ends: at y 314 k is 0.75 and the
        // alpha about 0.62. The factor 1.1 would exceed 1 at the very end, hence the limit.
        return col(14, 8, 4, std::min(1.0, 1.1 * k * k));
      },
      int(kSlotX0), int(kSlotY0), int(kSlotX1), int(kSlotY1));
  // The win line: a pointer on either side of the slot.
  for (double side : {-1.0, 1.0}) {
    // One formula serves both pointers: side is -1 or 1 and mirrors the x offsets. The smaller
    // bright triangle on the dark one leaves a dark outline.
    const double x = side < 0 ? kSlotX0 - 20 : kSlotX1 + 20;
    const std::vector<Pt> tip = {
        {x - side * 12, kWinY - 12}, {x + side * 10, kWinY}, {x - side * 12, kWinY + 12}};
    polygon(img, tip, col(20, 12, 8));
    polygon(img, {{x - side * 9, kWinY - 8}, {x + side * 5, kWinY}, {x - side * 9, kWinY + 8}},
            col(255, 90, 60));
  }
  // A well for the OK button below the slot.
  rect(img, 194, 552, 286, 620, col(20, 12, 8, 0.85), 14);
  inner_shadow(img, 194, 552, 286, 620, 14, 10, 0.6);
  out.push_back(img);
}

// Behind the faces: the drum, pale, rounded by light across it.
void gen_reel_back(GenContext&, const SheetRow& r, const Args&, Frames& out) {
  Image img(r.w, r.h);
  fill_sdf(
      img,
      [&](double x, double y) {
        // Reaches 4 pixels beyond the slot on each side, so no gap shows at the edges of the hole
        // in the window.
        return sd_box(x, y, kSlotX0 - 4, kSlotY0 - 4, kSlotX1 + 4, kSlotY1 + 4);
      },
      [&](double x, double y) {
        // u and v run from -1 to 1 across the slot. The light is 1.05 in the middle, 0.8 at the
        // left and right edges and 0.6 at the top and bottom, so the strip looks curved mainly
        // from top to bottom.
        const double u = (x - (kSlotX0 + kSlotX1) / 2) / ((kSlotX1 - kSlotX0) / 2);
        const double v = (y - (kSlotY0 + kSlotY1) / 2) / ((kSlotY1 - kSlotY0) / 2);
        const double light = 1.05 - 0.25 * u * u - 0.45 * v * v;
        return shade(parchment_at(x, y, 40, 11), light);
      });
  out.push_back(img);
}

// The prizes: 0 full mana, 1 gold, 2 a skill point, 3 full health.
void gen_reel_faces(GenContext& ctx, const SheetRow& r, const Args&, Frames& out) {
  const double c = r.w / 2.0, m = r.h / 2.0;
  for (int f = 0; f < r.frames; ++f) {
    Image img(r.w, r.h);
    // The prize is drawn on its own layer so that drop_shadow at the end works on the whole
    // picture at once, not on separate shapes.
    Image icon(r.w, r.h);
    switch (f % 4) {
      case 0:
        glow(icon, c, m, 44, col(80, 140, 255), 0.5);
        circle(icon, c, m, 31, kGoldDark);
        ring(icon, c, m, 29, 3, kGold);
        orb(icon, c, m, 26, col(40, 90, 240), false);
        break;
      case 1:
        // Coins are stacked from the bottom up, 7 pixels apart, so a higher one covers part of the
        // one below. A coin is a dark ellipse with a lighter one 2 pixels higher, which leaves a
        // visible edge, and the top coin is the lightest.
        for (int k = 0; k < 5; ++k) {
          const double y = m + 22 - k * 7;
          fill_sdf(
              icon, [&](double x, double yy) { return sd_ellipse(x, yy, c - 10, y, 20, 7); },
              kGoldDark);
          fill_sdf(
              icon, [&](double x, double yy) { return sd_ellipse(x, yy, c - 10, y - 2, 19, 6); },
              k == 4 ? kGoldLight : kGold);
        }
        for (int k = 0; k < 3; ++k) {
          const double y = m + 22 - k * 7;
          fill_sdf(
              icon, [&](double x, double yy) { return sd_ellipse(x, yy, c + 18, y, 16, 6); },
              kGoldDark);
          fill_sdf(
              icon, [&](double x, double yy) { return sd_ellipse(x, yy, c + 18, y - 2, 15, 5); },
              k == 2 ? kGoldLight : kGold);
        }
        // Drawn last, above the shorter stack on the right, which ends lower than the left one.
        text_outlined(icon, ctx.font("font3"), 20, "10", c + 16, m - 38, col(255, 240, 190),
                      col(70, 40, 8), 2);
        break;
      case 2: {
        glow(icon, c, m, 44, col(255, 230, 120), 0.45);
        std::vector<Pt> star;
        for (int k = 0; k < 10; ++k) {
          // Ten points 36 degrees apart, starting straight up, with radii 34 and 14 in turn, give
          // a star with five tips.
          const double a = -kPi / 2 + k * kPi / 5, rad = k % 2 ? 14 : 34;
          star.push_back({c + rad * std::cos(a), m + 2 + rad * std::sin(a)});
        }
        polygon(icon, star, kGoldDark);
        // Shrinks the star around its own centre, (c, m + 2), to 86 percent, so the dark one
        // behind it remains as a border. The plus sign is centred on the same point.
        for (auto& p : star) p = {c + (p.x - c) * 0.86, m + 2 + (p.y - m - 2) * 0.86};
        polygon(icon, star, kGold);
        rect(icon, c - 2.5, m - 8, c + 2.5, m + 12, col(255, 255, 236));
        rect(icon, c - 10, m - 0.5, c + 10, m + 4.5, col(255, 255, 236));
        break;
      }
      default: {
        glow(icon, c, m, 44, col(255, 80, 80), 0.45);
        // Two lobes and a point.
        auto heart = [&](double x, double y, double grow) {
          const std::vector<Pt> tip = {{c - 28, m - 2}, {c + 28, m - 2}, {c, m + 30}};
          // The smallest of the distances joins two circles and a triangle into one shape.
          // Subtracting grow pushes its outline outward, so the call with 3 gives a dark border
          // around the call with 0.
          return std::min({sd_circle(x, y, c - 14, m - 8, 15), sd_circle(x, y, c + 14, m - 8, 15),
                           sd_polygon(x, y, tip)}) -
                 grow;
        };
        fill_sdf(
            icon, [&](double x, double y) { return heart(x, y, 3); }, col(90, 10, 14));
        fill_sdf(
            icon, [&](double x, double y) { return heart(x, y, 0); },
            [&](double x, double y) {
              return mix(col(255, 90, 90), col(150, 10, 20),
                         std::hypot(x - c + 10, y - m + 8) / 40);
            });
        fill_sdf(
            icon, [&](double x, double y) { return sd_ellipse(x, y, c - 11, m - 8, 6, 4); },
            col(255, 255, 255, 0.45));
        break;
      }
    }
    drop_shadow(icon, 2, 3, 0.5);
    blit(img, icon, 0, 0);
    out.push_back(img);
  }
}

// ---- Merchants ------------------------------------------------------------------
// By merchant kind: the figure from the tiles and the sign of its trade.
const char* const kMerchantTiles[] = {
    "mon/humanoids/halfling.png", "mon/humanoids/humans/human.png",
    "mon/humanoids/humans/killer_klown_purple.png", "mon/humanoids/dwarf.png",
    "mon/humanoids/humans/servant_of_whispers.png"};

// Draws a small round badge centred on (cx, cy). The cases follow the order of kMerchantTiles, and
// kinds from 4 upward get the flask.
void trade_sign(Image& img, int kind, double cx, double cy) {
  circle(img, cx, cy, 11, col(30, 18, 10));
  circle(img, cx, cy, 9.5, col(236, 220, 180));
  switch (kind) {
    case 0:  // potions
      circle(img, cx, cy + 2, 5, col(210, 30, 40));
      rect(img, cx - 1.5, cy - 6, cx + 1.5, cy - 2, col(120, 120, 130));
      break;
    case 1:  // armour
      polygon(img, {{cx - 6, cy - 6}, {cx + 6, cy - 6}, {cx + 6, cy}, {cx, cy + 7}, {cx - 6, cy}},
              col(90, 100, 130));
      rect(img, cx - 1, cy - 5, cx + 1, cy + 4, kGold);
      break;
    case 2:  // cards
      rect(img, cx - 6, cy - 6, cx + 2, cy + 5, col(250, 250, 240), 1);
      rect(img, cx - 2, cy - 4, cx + 6, cy + 7, col(190, 30, 30), 1);
      break;
    case 3:  // hammer
      line(img, cx - 5, cy + 6, cx + 3, cy - 2, 2.5, col(120, 76, 40));
      rect(img, cx - 1, cy - 8, cx + 8, cy - 2, col(110, 110, 120), 1);
      break;
    default:  // flask
      circle(img, cx, cy + 2, 5, col(60, 200, 90));
      rect(img, cx - 1.5, cy - 7, cx + 1.5, cy - 2, col(200, 200, 210));
      break;
  }
}

void gen_shop(GenContext& ctx, const SheetRow& r, const Args&, Frames& out) {
  for (int f = 0; f < r.frames; ++f) {
    Image img(r.w, r.h);
    // A trader's rug under the figure sets it apart from the monsters.
    fill_sdf(
        img, [&](double x, double y) { return sd_ellipse(x, y, 42, 70, 34, 10); },
        col(110, 30, 24, 0.95));
    fill_sdf(
        img, [&](double x, double y) { return std::abs(sd_ellipse(x, y, 42, 70, 29, 7)) - 1; },
        with_alpha(kGold, 0.9));
    // The same remainder picks the figure and the sign, so the tile list and the cases of
    // trade_sign must be changed together. The figure stands on the rug, and the sign is painted
    // last, in the upper right corner.
    put_tile(img, ctx.tile(kMerchantTiles[f % 5]), 42, 40, 76);
    trade_sign(img, f % 5, 68, 16);
    out.push_back(img);
  }
}

}  // namespace

// Enters the generators under the names by which the table is searched. They are hidden in the
// unnamed namespace, so a new one can't be reached from outside until it has a line here.
// Assigning to a name that is already taken replaces the earlier entry.
void add_dungeon_generators(GeneratorTable& t) {
  t["wall"] = gen_wall;
  t["floor"] = gen_floor;
  t["torch_light"] = gen_torch_light;
  t["decor"] = gen_decor;
  t["chest"] = gen_chest;
  t["barrel"] = gen_barrel;
  t["chalice"] = gen_chalice;
  t["obelisk"] = gen_obelisk;
  t["totem"] = gen_totem;
  t["hatch"] = gen_hatch;
  t["trap"] = gen_trap;
  t["overlay"] = gen_overlay;
  t["gui_bottom"] = gen_gui_bottom;
  t["orb_cover"] = gen_orb_cover;
  t["exp_bar"] = gen_exp_bar;
  t["gui_top"] = gen_gui_top;
  t["gui_menu"] = gen_gui_menu;
  t["hud_button"] = gen_hud_button;
  t["message"] = gen_message;
  t["ok_button"] = gen_ok_button;
  t["select_mark"] = gen_select_mark;
  t["page_numbers"] = gen_page_numbers;
  t["spell_button"] = gen_spell_button;
  t["armed_marker"] = gen_armed_marker;
  t["skill_button"] = gen_skill_button;
  t["portrait"] = gen_portrait;
  t["levelup"] = gen_levelup;
  t["cell"] = gen_cell;
  t["key"] = gen_key;
  t["shards"] = gen_shards;
  t["locationmap"] = gen_locationmap;
  t["map_icons"] = gen_map_icons;
  t["reel_window"] = gen_reel_window;
  t["reel_back"] = gen_reel_back;
  t["reel_faces"] = gen_reel_faces;
  t["shop"] = gen_shop;
}

}  // namespace ab
