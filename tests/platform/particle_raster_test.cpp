// Particles blended by the runtime's own code (the software renderer's
// path): where each frame pixel lands, how light adds up, and that jumping
// the empty parts of a shape leaves no lit pixel out.
#include "platform/particle_raster.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "platform/particles.hpp"

namespace {

constexpr std::uint32_t opaque_black = 0xFF000000u;

// A 4 x 4 white frame whose alpha is 255 in its right column only.
plat::ShapeSheet right_column_sheet() {
  // Clear pixels carry white colour bytes too, so the columns differ in alpha alone.
  std::vector<std::uint32_t> px(16, 0x00FFFFFFu);
  for (int y = 0; y < 4; ++y) px[static_cast<size_t>(y) * 4 + 3] = 0xFFFFFFFFu;
  return plat::ShapeSheet::from_pixels(4, 4, px);
}

// The pivot is half the size, so x and y name the middle of the sprite and the point it turns
// about. Size 8 at 20 covers 16 up to, but not including, 24.
plat::PlacedSprite sprite_of(double x, double y, double size, int frame_w, double angle, int colour,
                             double alpha) {
  plat::PlacedSprite s;
  s.sprite = 0;
  s.src = plat::Rect{0, 0, static_cast<double>(frame_w), static_cast<double>(frame_w)};
  s.x = x;
  s.y = y;
  s.w = s.h = size;
  s.px = s.py = size / 2;
  s.angle = angle;
  s.colour = colour;
  s.alpha = alpha;
  return s;
}

// Draws the sprites onto a black 64 x 64 canvas.
std::vector<std::uint32_t> canvas(const plat::ShapeSheet& sheet,
                                  const std::vector<plat::PlacedSprite>& sprites,
                                  plat::Blend blend) {
  std::vector<std::uint32_t> px(64 * 64, opaque_black);
  plat::ParticleRaster raster;
  // place must come before draw: it takes in the sprites and returns the box they can touch within
  // the clip, and draw then fills a patch of that size without being given the sprites again.
  plat::PixelBox box =
      raster.place(sheet, sprites.data(), sprites.size(), plat::PixelBox{0, 0, 64, 64});
  if (box.empty()) return px;
  // The patch stands for the background read back from the screen, so it starts with the same
  // black as the canvas. Its row stride is box.w, not 64.
  std::vector<std::uint32_t> patch(static_cast<size_t>(box.w) * box.h, opaque_black);
  raster.draw(sheet, patch.data(), box.w, blend);
  for (int y = 0; y < box.h; ++y)
    for (int x = 0; x < box.w; ++x)
      px[static_cast<size_t>(box.y + y) * 64 + box.x + x] =
          patch[static_cast<size_t>(y) * box.w + x];
  return px;
}

// No bounds check here: x and y must both lie in 0..63.
std::uint32_t at(const std::vector<std::uint32_t>& px, int x, int y) {
  return px[static_cast<size_t>(y) * 64 + x];
}

TEST(ParticleRaster, OnlyWhiteShapesAreTakenIn) {
  EXPECT_FALSE(right_column_sheet().empty());
  std::vector<std::uint32_t> red(16, 0xFF0000FFu);
  EXPECT_TRUE(plat::ShapeSheet::from_pixels(4, 4, red).empty());
}

TEST(ParticleRaster, FramePixelsLandWhereTheirCentresMap) {
  const plat::ShapeSheet sheet = right_column_sheet();
  // Twice the size, unturned, over x 16..23: the lit column covers x 22..23.
  auto flat = canvas(sheet, {sprite_of(20, 20, 8, 4, 0, plat::c_white, 1)}, plat::Blend::normal);
  // An output pixel takes the frame pixel under its centre. Column 21 maps to (21.5 - 16) / 2 =
  // 2.75, the clear column 2, while column 22 maps to 3.25, the lit column 3.
  for (int y = 16; y < 24; ++y) {
    EXPECT_EQ(at(flat, 21, y), opaque_black) << y;
    EXPECT_EQ(at(flat, 22, y), 0xFFFFFFFFu) << y;
    EXPECT_EQ(at(flat, 23, y), 0xFFFFFFFFu) << y;
    EXPECT_EQ(at(flat, 24, y), opaque_black) << y;
  }
  EXPECT_EQ(at(flat, 22, 15), opaque_black);
  EXPECT_EQ(at(flat, 22, 24), opaque_black);
  // A quarter turn counter-clockwise: the right column becomes the top row.
  auto turned = canvas(sheet, {sprite_of(20, 20, 8, 4, 90, plat::c_white, 1)}, plat::Blend::normal);
  // The lit strip now fills rows 16 and 17. Row 19 maps back to frame column 2, which is clear,
  // and the end columns 16 and 23 are left unchecked.
  for (int x = 17; x < 23; ++x) {
    EXPECT_EQ(at(turned, x, 17), 0xFFFFFFFFu) << x;
    EXPECT_EQ(at(turned, x, 19), opaque_black) << x;
  }
  EXPECT_EQ(at(turned, 26, 20), opaque_black);
}

TEST(ParticleRaster, LightAddsUpAndStopsAtFull) {
  const plat::ShapeSheet sheet = right_column_sheet();
  const int colour = plat::make_colour(200, 100, 10);
  // At size 4 the frame is drawn one to one over x 18..21, so its lit column is x 21.
  auto one = canvas(sheet, {sprite_of(20, 20, 4, 4, 0, colour, 0.5)}, plat::Blend::additive);
  EXPECT_EQ(at(one, 21, 20), 0xFF643205u) << "half of (200, 100, 10), each rounded once";
  auto two =
      canvas(sheet, std::vector(2, sprite_of(20, 20, 4, 4, 0, colour, 0.5)), plat::Blend::additive);
  EXPECT_EQ(at(two, 21, 20), 0xFFC8640Au);
  // Five halves of (200, 100, 10) sum to (500, 250, 25), so red must stop at 255 without carrying
  // into another channel.
  auto many =
      canvas(sheet, std::vector(5, sprite_of(20, 20, 4, 4, 0, colour, 0.5)), plat::Blend::additive);
  EXPECT_EQ(at(many, 21, 20), 0xFFFFFA19u) << "red capped at 255, green and blue still adding";
}

TEST(ParticleRaster, LaterParticlesBlendOverEarlierOnes) {
  const plat::ShapeSheet sheet = right_column_sheet();
  // List order is drawing order: full red goes down first, then half blue leaves 127.5 of each,
  // rounded up to 128. The other order would leave plain red.
  auto px = canvas(sheet,
                   {sprite_of(20, 20, 4, 4, 0, plat::make_colour(255, 0, 0), 1),
                    sprite_of(20, 20, 4, 4, 0, plat::make_colour(0, 0, 255), 0.5)},
                   plat::Blend::normal);
  EXPECT_EQ(at(px, 21, 20), 0xFF800080u) << "blue half over red: (128, 0, 128)";
}

TEST(ParticleRaster, NothingNarrowerThanAPixelOrOutsideTheClipIsDrawn) {
  const plat::ShapeSheet sheet = right_column_sheet();
  plat::ParticleRaster raster;
  // Three separate reasons for an empty box: a size of 0.6 is under one pixel, a sprite over x
  // 196..203 misses the 64-pixel clip, and an alpha of 0 shows nothing.
  auto tiny = sprite_of(20, 20, 0.6, 4, 0, plat::c_white, 1);
  EXPECT_TRUE(raster.place(sheet, &tiny, 1, plat::PixelBox{0, 0, 64, 64}).empty());
  auto far = sprite_of(200, 20, 8, 4, 0, plat::c_white, 1);
  EXPECT_TRUE(raster.place(sheet, &far, 1, plat::PixelBox{0, 0, 64, 64}).empty());
  auto clear = sprite_of(20, 20, 8, 4, 0, plat::c_white, 0);
  EXPECT_TRUE(raster.place(sheet, &clear, 1, plat::PixelBox{0, 0, 64, 64}).empty());
}

// A big frame lit in one column only: the box walked (and read back from
// the screen) is that column's, and the column still lands in full.
TEST(ParticleRaster, OnlyTheLitPartOfAFrameIsWalked) {
  const plat::ShapeSheet sheet = right_column_sheet();
  plat::ParticleRaster raster;
  // Size 40 makes each frame pixel 10 wide, so the frame spans x 0..39 and its lit column x
  // 30..39.
  const auto s = sprite_of(20, 20, 40, 4, 0, plat::c_white, 1);
  const plat::PixelBox box = raster.place(sheet, &s, 1, plat::PixelBox{0, 0, 64, 64});
  EXPECT_EQ(box.x, 20) << "the lit column and one frame pixel before it";
  EXPECT_EQ(box.w, 20);
  EXPECT_EQ(box.h, 40);
  auto px = canvas(sheet, {s}, plat::Blend::additive);
  for (int y = 0; y < 40; ++y) {
    EXPECT_EQ(at(px, 29, y), opaque_black) << y;
    EXPECT_EQ(at(px, 30, y), 0xFFFFFFFFu) << y;
    EXPECT_EQ(at(px, 39, y), 0xFFFFFFFFu) << y;
    EXPECT_EQ(at(px, 40, y), opaque_black) << y;
  }
}

// A big turned ring jumps most of its empty middle; every output pixel
// whose centre falls clearly inside a frame pixel must still show it.
TEST(ParticleRaster, JumpingTheEmptyPartsLeavesNoLitPixelOut) {
  std::vector<std::uint32_t> ring;
  plat::particle_shape_pixels(plat::ParticleShape::ring, 16, ring);
  const plat::ShapeSheet sheet = plat::ShapeSheet::from_pixels(16, 16, ring);
  ASSERT_FALSE(sheet.empty());
  for (double angle : {0.0, 17.0, 45.0, 133.0, 301.0}) {
    SCOPED_TRACE(angle);
    // The fractional centre keeps frame pixel borders off the output grid, and 56 for 16 gives an
    // uneven 3.5 output pixels to each frame pixel.
    const auto s = sprite_of(31.3, 30.7, 56, 16, angle, plat::c_white, 1);
    auto px = canvas(sheet, {s}, plat::Blend::additive);
    const double a = angle * std::numbers::pi / 180, k = 16 / 56.0;
    int checked = 0;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        double dx = x + 0.5 - s.x, dy = y + 0.5 - s.y;
        // This works backwards from the output: the offset from the sprite's centre is turned back
        // by the angle, moved by the pivot and scaled to frame pixels. It is computed apart from
        // the raster, so the two can be compared.
        double u = (dx * std::cos(a) - dy * std::sin(a) + s.px) * k;
        double v = (dx * std::sin(a) + dy * std::cos(a) + s.py) * k;
        // A centre within 0.01 of a frame pixel border could fall to either side through rounding
        // alone, so such pixels are skipped.
        auto near_edge = [](double t) { return std::fabs(t - std::round(t)) < 0.01; };
        if (near_edge(u) || near_edge(v)) continue;
        std::uint32_t want = opaque_black;
        if (u >= 0 && u < 16 && v >= 0 && v < 16) {
          std::uint32_t alpha = ring[static_cast<size_t>(v) * 16 + static_cast<size_t>(u)] >> 24;
          // White light added to black leaves the alpha in each colour channel; an alpha of 0x80
          // gives 0x808080.
          want |= alpha * 0x010101u;
        }
        EXPECT_EQ(at(px, x, y), want) << x << "," << y;
        ++checked;
      }
    // Without this floor the test could pass by skipping nearly all of the 4096 pixels.
    EXPECT_GT(checked, 3000);
  }
}

}  // namespace
