// Showing the output surface in windows of other shapes, and mapping
// window pixels back to the play view for the pointer.
#include "platform/letterbox.hpp"

#include <gtest/gtest.h>

namespace {

struct FitCase {
  const char* name;
  int out_w, out_h, win_w, win_h;
  plat::PixelBox want;
};

// Each fit takes the smaller of the two scales, rounds the box to whole pixels and splits the rest
// into bars. For 552x800 on 1536x2048 the scales are 2.78 and 2.56, so 2.56 wins: the width
// 1413.12 becomes 1413, and the 123 spare columns give a left bar of 61, rounded down from 61.5.
const FitCase fit_cases[] = {
    {"same size", 480, 800, 480, 800, {0, 0, 480, 800}},
    {"double size", 480, 800, 960, 1600, {0, 0, 960, 1600}},
    {"wide window gets side bars", 480, 800, 960, 800, {240, 0, 480, 800}},
    {"tall window gets top and bottom bars", 480, 800, 480, 1000, {0, 100, 480, 800}},
    {"shrunk to a short window", 480, 800, 300, 400, {30, 0, 240, 400}},
    // The heightened surface of a 9:16 display, on a 9:16 phone.
    {"480x830 on 1080x1920", 480, 830, 1080, 1920, {0, 26, 1080, 1868}},
    // The widened surface of a 3:4 display, on a 3:4 tablet.
    {"552x800 on 1536x2048", 552, 800, 1536, 2048, {61, 0, 1413, 2048}},
    {"552x800 on itself", 552, 800, 552, 800, {0, 0, 552, 800}},
    {"minimised window", 480, 800, 0, 0, {0, 0, 0, 0}},
    {"no output yet", 0, 0, 480, 800, {0, 0, 0, 0}},
};

TEST(Letterbox, FitsUniformlyAndCentres) {
  for (const FitCase& c : fit_cases) {
    SCOPED_TRACE(c.name);
    plat::PixelBox got = plat::letterbox_fit(c.out_w, c.out_h, c.win_w, c.win_h);
    EXPECT_EQ(got.x, c.want.x);
    EXPECT_EQ(got.y, c.want.y);
    EXPECT_EQ(got.w, c.want.w);
    EXPECT_EQ(got.h, c.want.h);
    // Never stretched: both axes scaled alike, to within the rounding of one pixel.
    if (got.w > 0) {
      // The guard above keeps zero sizes out of these divisions; both empty cases expect a width
      // of 0.
      double sx = static_cast<double>(got.w) / c.out_w, sy = static_cast<double>(got.h) / c.out_h;
      // Multiplying by out_h turns the gap between the scales into pixels of height. For 480x830
      // on 1080x1920 that is 1867.5 against 1868.
      EXPECT_NEAR(sx * c.out_h, sy * c.out_h, 1.0);
      EXPECT_LE(got.x + got.w, c.win_w);
      EXPECT_LE(got.y + got.h, c.win_h);
    }
  }
}

// The first four numbers of port place the play view on the output surface and the last two give
// the view's own size, so a port can also scale.
struct MapCase {
  const char* name;
  int out_w, out_h, win_w, win_h;
  plat::PlayPort port;
  double wx, wy;          // window pixel
  double want_x, want_y;  // play-view point
};

// The mapping undoes the window fit first and the port second. For the view centre on 1080x1920
// the box is (0, 26, 1080, 1868): y 960 is 934 into the box, half its height, so 415 on the
// surface, and taking off the port's 15 gives 400.
const MapCase map_cases[] = {
    {"plain window", 480, 800, 480, 800, {0, 0, 480, 800, 480, 800}, 100, 200, 100, 200},
    {"480x830 port (0,15): top of the view",
     480,
     830,
     480,
     830,
     {0, 15, 480, 800, 480, 800},
     100,
     15,
     100,
     0},
    {"480x830 port (0,15): the top margin lies above the view",
     480,
     830,
     480,
     830,
     {0, 15, 480, 800, 480, 800},
     0,
     0,
     0,
     -15},
    {"480x830 on 1080x1920: view centre",
     480,
     830,
     1080,
     1920,
     {0, 15, 480, 800, 480, 800},
     540,
     960,
     240,
     400},
    {"552x800 port (36,0): view corner",
     552,
     800,
     552,
     800,
     {36, 0, 480, 800, 480, 800},
     36,
     0,
     0,
     0},
    {"552x800 port (36,0): far corner",
     552,
     800,
     552,
     800,
     {36, 0, 480, 800, 480, 800},
     516,
     800,
     480,
     800},
    {"552x800 doubled", 552, 800, 1104, 1600, {36, 0, 480, 800, 480, 800}, 272, 400, 100, 200},
    {"port twice the view", 960, 1600, 960, 1600, {0, 0, 960, 1600, 480, 800}, 200, 400, 100, 200},
    {"a press on the side bar maps outside the view",
     480,
     800,
     960,
     800,
     {0, 0, 480, 800, 480, 800},
     100,
     400,
     -140,
     400},
};

TEST(Letterbox, WindowPixelsMapBackToThePlayView) {
  for (const MapCase& c : map_cases) {
    SCOPED_TRACE(c.name);
    plat::PixelBox box = plat::letterbox_fit(c.out_w, c.out_h, c.win_w, c.win_h);
    plat::ViewPoint p = plat::window_to_view(c.wx, c.wy, box, c.out_w, c.out_h, c.port);
    // Results stay fractional and are not clamped, so points in the bars or margins come out
    // negative or past the view's size.
    EXPECT_NEAR(p.x, c.want_x, 1e-9);
    EXPECT_NEAR(p.y, c.want_y, 1e-9);
  }
}

}  // namespace
