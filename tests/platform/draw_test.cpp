// The drawing layer: frames, parts, text layout and the view transform,
// seen through a backend that records what it is asked to draw.
#include "platform/draw.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets.hpp"
#include "platform/fonts.hpp"
#include "platform/runtime.hpp"
#include "support/harness.hpp"

namespace {

// One backend call as a test reads it back. Calls leave the fields they have no value for at zero
// or empty, so `what` tells which of the others mean something.
struct Drawn {
  std::string what;
  int frame = 0;
  plat::Rect src;
  double x = 0, y = 0, w = 0, h = 0;
  std::string text;
};

// Keeps geometry, frame and text; the unnamed parameters are dropped, so a test cannot check those
// through `out`.
class RecordingBackend : public plat::RenderBackend {
 public:
  // Grows until a test clears it. Tests that draw in several rounds clear it between them, so that
  // index 0 is the first call of the round.
  std::vector<Drawn> out;
  void frame_begin(int, int) override {}
  void set_clip(int, int, int, int) override {}
  void sprite(const plat::PlacedSprite& s, plat::Blend) override {
    out.push_back({"sprite", s.frame, s.src, s.x, s.y, s.w, s.h, {}});
  }
  // Two corners become a corner and a size, which lets a rectangle be compared in the same fields
  // as a sprite.
  void rectangle(double x1, double y1, double x2, double y2, int, double, bool) override {
    out.push_back({"rect", 0, {}, x1, y1, x2 - x1, y2 - y1, {}});
  }
  // A text's two scales land in w and h.
  void text(int, const std::string& s, double x, double y, double xscale, double yscale, int,
            double) override {
    out.push_back({"text", 0, {}, x, y, xscale, yscale, s});
  }
  void frame_end() override {}
};

class DrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::render_set_backend(&backend);
    // No offsets and a scale of 1, so room and output coordinates agree until a test sets its own
    // view.
    plat::draw_set_view_transform(0, 0, 0, 0, 1, 1);
    plat::SpriteInfo s;
    s.name = "test_strip";
    s.frames = 5;
    s.w = 40;
    s.h = 30;
    // The origin is the middle of the 40 by 30 frame, so code that wrongly applies or skips it
    // shifts a result by 20 or 15.
    s.xorig = 20;
    s.yorig = 15;
    sheet = plat::sprite_add(s);
    plat::FontInfo f;
    f.name = "test_font_without_file";
    // With no file to load, widths use the fallback of half the size, 20 / 2 = 10 px a glyph, and
    // the expected numbers do not depend on an installed font.
    f.file = "/nonexistent/font.ttf";
    f.size = 20;
    f.line = 24;
    font = plat::font_add(f);
  }
  // Detaches the backend while it still exists; it is a fixture member and is destroyed after this
  // runs.
  void TearDown() override { plat::render_set_backend(nullptr); }
  test::Harness h;
  RecordingBackend backend;
  int sheet = -1, font = -1;
};

TEST_F(DrawTest, FrameIndicesWrapAndNeverReadPastTheSheet) {
  struct Case {
    double frame;
    int want;
  };
  // Fractions are cut off and negatives wrap from the end: -6 + 2 * 5 = 4. 1e12 does not fit a
  // 32-bit int, so it must be wrapped before it is narrowed.
  const Case cases[] = {{0, 0}, {4.9, 4}, {5, 0}, {7, 2}, {-1, 4}, {-6, 4}, {1e12, 0}};
  for (const Case& c : cases) {
    backend.out.clear();
    plat::draw_sprite(sheet, c.frame, 100, 100);
    ASSERT_EQ(backend.out.size(), 1u);
    EXPECT_EQ(backend.out[0].frame, c.want) << c.frame;
    // The right edge of the source must stay within the strip of five 40 px frames, 200 px.
    EXPECT_LE(backend.out[0].src.x + backend.out[0].src.w, 5 * 40);
  }
  backend.out.clear();
  plat::draw_sprite(9999, 0, 0, 0);
  plat::draw_sprite(-1, 0, 0, 0);
  EXPECT_TRUE(backend.out.empty()) << "an unknown sheet draws nothing";
}

TEST_F(DrawTest, OriginScaleAndViewTransform) {
  plat::draw_set_view_transform(1000, 2000, 36, 0, 1, 1);
  // The recorded x is where the origin lands, not the left edge: taking off the scaled origin, 20
  // * 2, would give 96 instead of 136.
  plat::draw_sprite_ext(sheet, 2, 1100, 2100, 2, 1, 0, plat::c_white, 1);
  ASSERT_EQ(backend.out.size(), 1u);
  const Drawn& d = backend.out[0];
  EXPECT_DOUBLE_EQ(d.x, 136);  // port x + room x - view x
  EXPECT_DOUBLE_EQ(d.y, 100);
  EXPECT_DOUBLE_EQ(d.w, 80);
  EXPECT_DOUBLE_EQ(d.src.x, 80);  // frame 2 of a strip
}

TEST_F(DrawTest, SpritePartIsClippedToItsFrame) {
  // Columns 30..50 pass the frame's right edge at 40, and rows start 5 above its top. Cutting
  // those 5 rows moves the target from y 10 to 15; a cut on the right moves nothing.
  plat::draw_sprite_part(sheet, 1, 30, -5, 20, 20, 10, 10);
  ASSERT_EQ(backend.out.size(), 1u);
  const Drawn& d = backend.out[0];
  EXPECT_DOUBLE_EQ(d.src.x, 40 + 30);
  EXPECT_DOUBLE_EQ(d.src.y, 0);
  EXPECT_DOUBLE_EQ(d.src.w, 10);  // 30..40 of a 40-wide frame
  EXPECT_DOUBLE_EQ(d.src.h, 15);  // -5..15 clipped to 0..15
  EXPECT_DOUBLE_EQ(d.y, 15) << "the target moves with a clipped top edge";
  backend.out.clear();
  // Column 50 lies beyond the frame. Unclipped, it would show pixels of frame 1, which follows in
  // the strip.
  plat::draw_sprite_part(sheet, 0, 50, 0, 10, 10, 0, 0);
  EXPECT_TRUE(backend.out.empty());
}

TEST_F(DrawTest, StretchedIgnoresTheOrigin) {
  plat::draw_sprite_stretched(sheet, 0, 10, 20, 200, 100);
  ASSERT_EQ(backend.out.size(), 1u);
  EXPECT_DOUBLE_EQ(backend.out[0].x, 10);
  EXPECT_DOUBLE_EQ(backend.out[0].w, 200);
  EXPECT_DOUBLE_EQ(backend.out[0].h, 100);
}

TEST_F(DrawTest, TextBreaksAtHashAndCentresByGlyphsNotBytes) {
  plat::draw_set_font(font);
  plat::draw_set_halign(plat::HAlign::center);
  // Each of these Cyrillic letters takes two bytes in UTF-8, so centring by bytes would shift the
  // first line by 60 px instead of 30.
  plat::draw_text(240, 100, "Привет#ab");
  ASSERT_EQ(backend.out.size(), 2u);
  EXPECT_EQ(backend.out[0].text, "Привет");
  EXPECT_EQ(backend.out[1].text, "ab");
  // Without the font file the width is half the size a glyph: 6 glyphs, 60 px.
  EXPECT_DOUBLE_EQ(backend.out[0].x, 240 - 30);
  EXPECT_DOUBLE_EQ(backend.out[1].x, 240 - 10);
  EXPECT_DOUBLE_EQ(backend.out[1].y - backend.out[0].y, 24);
  EXPECT_EQ(plat::utf8_length("Привет"), 6);
}

TEST_F(DrawTest, TextLineHeightAndVerticalAlignment) {
  plat::draw_set_font(font);
  plat::draw_set_valign(plat::VAlign::middle);
  // Three lines of 30 px make a block of 90, so it starts 45 above y 100, at 55, and the third
  // line is at 55 + 60 = 115.
  plat::draw_text_ext(0, 100, "a#b#c", 30, -1);
  ASSERT_EQ(backend.out.size(), 3u);
  EXPECT_DOUBLE_EQ(backend.out[0].y, 100 - 45);
  EXPECT_DOUBLE_EQ(backend.out[2].y, 100 + 15);
  plat::draw_set_valign(plat::VAlign::bottom);
  plat::draw_set_halign(plat::HAlign::right);
  backend.out.clear();
  // Four glyphs of 10 px end at x 100, so they start at 60. The one line has the font's own height
  // of 24 and starts at 76.
  plat::draw_text(100, 100, "abcd");
  EXPECT_DOUBLE_EQ(backend.out[0].x, 60);
  EXPECT_DOUBLE_EQ(backend.out[0].y, 76);
}

// Text takes a horizontal and a vertical scale: widths (and so centring)
// follow the first, line heights the second; one scale gives both.
TEST_F(DrawTest, TextScalesWidthAndHeightApart) {
  plat::draw_set_font(font);
  plat::draw_set_halign(plat::HAlign::center);
  plat::draw_text_transformed(240, 100, "abcd#ab", 2, 0.5);
  ASSERT_EQ(backend.out.size(), 2u);
  EXPECT_DOUBLE_EQ(backend.out[0].w, 2);
  EXPECT_DOUBLE_EQ(backend.out[0].h, 0.5);
  EXPECT_DOUBLE_EQ(backend.out[0].x, 240 - 40);  // 4 glyphs of 10 px, twice as wide
  EXPECT_DOUBLE_EQ(backend.out[1].x, 240 - 20);
  EXPECT_DOUBLE_EQ(backend.out[1].y - backend.out[0].y, 12);  // 24 px lines, half as high

  backend.out.clear();
  plat::draw_text_transformed(240, 100, "abcd#ab", 1.5);
  ASSERT_EQ(backend.out.size(), 2u);
  EXPECT_DOUBLE_EQ(backend.out[0].w, 1.5);
  EXPECT_DOUBLE_EQ(backend.out[0].h, 1.5);
  EXPECT_DOUBLE_EQ(backend.out[0].x, 240 - 30);
  EXPECT_DOUBLE_EQ(backend.out[1].y - backend.out[0].y, 36);

  backend.out.clear();
  // A scale belongs to its call: plain text after scaled text is back at 1.
  plat::draw_text(240, 100, "ab");
  EXPECT_DOUBLE_EQ(backend.out[0].w, 1);
  EXPECT_DOUBLE_EQ(backend.out[0].h, 1);
}

TEST_F(DrawTest, WrapsAtWordsWithinAWidth) {
  // "one two" is 7 glyphs, 70 px, and fits into 75; with " three" it would be 130. The space at
  // the break is dropped.
  auto lines = plat::text_lines(font, "one two three", 75);  // 10 px a glyph
  std::vector<std::string> want = {"one two", "three"};
  EXPECT_EQ(lines, want);
  // Empty text still counts as one line.
  EXPECT_EQ(plat::text_lines(font, "", -1).size(), 1u);
}

TEST_F(DrawTest, DrawLogRecordsCallsInRoomCoordinates) {
  plat::draw_log_clear();
  // The log keeps the room's x of 600, while the backend gets 600 - 500 = 100.
  plat::draw_set_view_transform(500, 0, 0, 0, 1, 1);
  plat::draw_set_colour(255);
  plat::draw_rectangle(600, 10, 700, 50, false);
  ASSERT_EQ(plat::draw_log().size(), 1u);
  EXPECT_EQ(plat::draw_log()[0].type, plat::DrawKind::rectangle);
  EXPECT_DOUBLE_EQ(plat::draw_log()[0].x, 600);
  EXPECT_EQ(plat::draw_log()[0].colour, 255);
  EXPECT_DOUBLE_EQ(backend.out[0].x, 100);
}

}  // namespace
