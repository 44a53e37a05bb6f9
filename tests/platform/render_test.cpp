// The SDL render backend, headless: SDL's software renderer drawing into a
// plain surface, driven through the real runtime's drawing phase; pixels
// are read back from the output surface.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/fonts.hpp"
#include "platform/pixel_pack.hpp"
#include "platform/runtime.hpp"
#include "platform/sdl_render.hpp"
#include "support/harness.hpp"

namespace {

namespace fs = std::filesystem;

// Draws through the runtime into a plain SDL surface and checks the pixels that come out. frame()
// stores a drawing function in paint, steps the harness so that the painter object runs it, and
// returns the backend's output surface. Sheets are made as picture files in the save directory and
// registered as sprites. The later tests do the same drawing a second time straight through SDL
// and compare the two results pixel by pixel. Tests that draw text are skipped where the font file
// is absent.
constexpr const char* cyrillic_font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The drawing for the coming step. It stands outside the fixture because the room creates the
// painter and the runtime calls on_draw with no arguments. The stored function may refer to a
// test's local variables, so it must be replaced or cleared before a step that follows their end.
std::function<void()> paint;

class obj_test_painter : public plat::Kind<obj_test_painter> {
 public:
  static constexpr const char* kind_name = "test_painter";
  void on_draw() override {
    // Some tests step the runtime before their first frame(), when paint is still empty, and
    // calling an empty std::function throws.
    if (paint) paint();
  }
};

// The channels are plain ints so that differences can go below zero when compared with a
// tolerance. Alpha is not kept.
struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

// GoogleTest prints a failed comparison through this operator; without it the message would show
// raw bytes.
std::ostream& operator<<(std::ostream& os, const Rgb& c) {
  return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// Works for surfaces of 32 bits per pixel only. The pitch is counted in bytes, so the row is found
// on a byte pointer before x indexes whole pixels. Nothing checks x and y, which must lie inside
// the surface.
Rgb pixel(SDL_Surface* s, int x, int y) {
  auto* row = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
  std::uint32_t p = reinterpret_cast<std::uint32_t*>(row)[x];
  Uint8 r, g, b;
  SDL_GetRGB(p, s->format, &r, &g, &b);
  return {r, g, b};
}

constexpr Rgb black{0, 0, 0};
constexpr Rgb red{255, 0, 0};
constexpr Rgb blue{0, 0, 255};
constexpr Rgb white{255, 255, 255};

class RenderTest : public ::testing::Test {
 protected:
  // The order matters: the renderer draws into screen_, the backend draws through the renderer,
  // and both are in place before the runtime starts its room.
  void SetUp() override {
    dir_ = fs::path(h.save_dir()) / "assets";
    fs::create_directories(dir_);
    // Twice as wide as the 480 x 800 view, so the shown frame leaves bars at both sides.
    screen_ = SDL_CreateRGBSurfaceWithFormat(0, 960, 800, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(screen_, nullptr) << SDL_GetError();
    renderer_ = SDL_CreateSoftwareRenderer(screen_);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    use_backend(std::make_unique<plat::SdlRenderer>(renderer_, true));
    // The painter is made in the room's own start function, so a room that starts again gets a new
    // one.
    plat::room_add({"canvas", 480, 800, [] { plat::instance_create<obj_test_painter>(0, 0); }});
    plat::runtime_start();
  }

  // Takes things down in the reverse order of their use: the runtime lets go of the backend before
  // it is destroyed, the backend goes before its renderer, and the renderer before the surface it
  // draws into. The null checks cover a SetUp that stopped halfway at a failed assertion.
  void TearDown() override {
    paint = nullptr;
    plat::render_set_backend(nullptr);
    backend_.reset();
    if (out_) SDL_FreeSurface(out_);
    plat::fonts_close();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (screen_) SDL_FreeSurface(screen_);
  }

  // The runtime holds a bare pointer, so it is cleared before the assignment destroys the old
  // backend and set again once the new one is in place.
  void use_backend(std::unique_ptr<plat::SdlRenderer> backend) {
    plat::render_set_backend(nullptr);
    backend_ = std::move(backend);
    plat::render_set_backend(backend_.get());
  }

  // One step of the runtime with `fn` as the painter's drawing; returns the output surface.
  SDL_Surface* frame(std::function<void()> fn) {
    paint = std::move(fn);
    h.step();
    // The surface from the last call is freed here, so a result of frame() is good only until the
    // next call. A test that needs two frames at once has to copy the pixels.
    if (out_) SDL_FreeSurface(out_);
    out_ = backend_->read_output();
    return out_;
  }

  // A sheet of two 4 x 4 frames side by side: frame 0 has two red columns
  // then two blue ones, frame 1 is white.
  int make_sheet(int xorig = 0, int yorig = 0) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect reds{0, 0, 2, 4}, blues{2, 0, 2, 4}, whites{4, 0, 4, 4};
    SDL_FillRect(s, &reds, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_FillRect(s, &blues, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    SDL_FillRect(s, &whites, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    std::string file = (dir_ / "spr_test.png").string();
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
    // return one.
    EXPECT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
    plat::SpriteInfo info;
    info.name = "spr_test";
    info.file = file;
    info.frames = 2;
    // Width and height are those of one frame, not of the sheet: two frames of 4 make up its 8
    // columns.
    info.w = 4;
    info.h = 4;
    info.xorig = xorig;
    info.yorig = yorig;
    return plat::sprite_add(info);
  }

  // Gives -1 when the font is not installed; callers check for that and skip their test.
  int make_font(int size = 32) {
    if (!fs::exists(cyrillic_font)) return -1;
    return plat::font_add({"font_test", cyrillic_font, size, 0});
  }

  // Columns [first, last] holding any lit pixel in rows [top, bottom).
  static std::pair<int, int> lit_columns(SDL_Surface* s, int top, int bottom) {
    // Starting with first past the right edge and last at -1 means that an area with nothing lit
    // returns first > last, which callers use as the sign for empty.
    int first = s->w, last = -1;
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < s->w; ++x)
        if (!(pixel(s, x, y) == black)) {
          first = std::min(first, x);
          last = std::max(last, x);
        }
    return {first, last};
  }

  test::Harness h;
  fs::path dir_;
  SDL_Surface* screen_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<plat::SdlRenderer> backend_;
  // The newest output surface, owned by the fixture; tests must not free it.
  SDL_Surface* out_ = nullptr;
};

// One output pixel and the colour expected there.
struct Probe {
  int x, y;
  Rgb want;
};

// The sheet is passed in as an argument, so the tables can be filled with lambdas that capture
// nothing.
struct DrawCase {
  const char* name;
  std::function<void(int sheet)> draw;
  std::vector<Probe> probes;
};

TEST_F(RenderTest, PicturesAndBoxesLandWhereAndAsAsked) {
  int sheet = make_sheet();
  // Probes sit in pairs on both sides of an edge, so a shift by one pixel fails. A stretch from 4
  // to 40 gives each column 10 pixels, so red ends at 219 and blue begins at 220. A quarter turn
  // makes a step right in the frame a step up on screen and a step down a step right, which puts
  // frame pixel (3, 1) at (101, 96). Frame number 3 of 2 frames wraps to 1.
  const DrawCase cases[] = {
      {"filled box covers x1..x2-1 by y1..y2-1",
       [](int) {
         plat::draw_rectangle_colour(10, 20, 30, 40, plat::make_colour(255, 0, 0), false);
       },
       {{10, 20, red}, {29, 39, red}, {30, 39, black}, {29, 40, black}, {9, 20, black}}},
      {"colour channels: red in the low byte",
       [](int) { plat::draw_rectangle_colour(0, 0, 5, 5, plat::make_colour(10, 200, 30), false); },
       {{2, 2, {10, 200, 30}}}},
      {"outline leaves the inside empty",
       [](int) { plat::draw_rectangle_colour(10, 20, 30, 40, plat::c_white, true); },
       {{10, 20, white}, {29, 39, white}, {20, 30, black}}},
      {"half-opaque box over black",
       [](int) {
         // 255 x 0.5 is 127.5, so either way of rounding stays within the tolerance of 1 used
         // below.
         plat::draw_set_alpha(0.5);
         plat::draw_rectangle_colour(0, 0, 5, 5, plat::c_white, false);
       },
       {{2, 2, {128, 128, 128}}}},
      {"frame 0 at its origin",
       [](int s) { plat::draw_sprite(s, 0, 100, 100); },
       {{100, 100, red}, {101, 103, red}, {102, 100, blue}, {103, 103, blue}, {104, 100, black}}},
      {"frame 1 comes from the second column",
       [](int s) { plat::draw_sprite(s, 1, 100, 100); },
       {{100, 100, white}, {103, 103, white}}},
      {"frame numbers wrap", [](int s) { plat::draw_sprite(s, 3, 100, 100); }, {{100, 100, white}}},
      {"scaled twice as large",
       [](int s) { plat::draw_sprite_ext(s, 0, 100, 100, 2, 2, 0, plat::c_white, 1); },
       {{103, 107, red}, {104, 100, blue}, {107, 107, blue}, {108, 100, black}}},
      {"negative x scale mirrors about the origin",
       [](int s) { plat::draw_sprite_ext(s, 0, 100, 100, -1, 1, 0, plat::c_white, 1); },
       {{99, 101, red}, {98, 101, red}, {97, 101, blue}, {96, 101, blue}, {100, 101, black}}},
      {"negative y scale mirrors upward",
       [](int s) { plat::draw_sprite_ext(s, 0, 100, 100, 1, -1, 0, plat::c_white, 1); },
       {{100, 99, red}, {100, 96, red}, {100, 100, black}}},
      // Turned a quarter counter-clockwise: the frame's rightward columns point up.
      {"angle turns counter-clockwise about the origin",
       [](int s) { plat::draw_sprite_ext(s, 0, 100, 100, 1, 1, 90, plat::c_white, 1); },
       {{101, 99, red}, {101, 96, blue}, {101, 101, black}}},
      {"tint multiplies the picture",
       [](int s) {
         // Frame 1 is white, so multiplying it by the tint gives the tint itself.
         plat::draw_sprite_ext(s, 1, 100, 100, 1, 1, 0, plat::make_colour(255, 128, 0), 1);
       },
       {{101, 101, {255, 128, 0}}}},
      {"additive blending adds to what is under it",
       [](int s) {
         // The box reaches beyond the sprite, so the probe at 95, 95 also shows that blending left
         // its surroundings alone.
         plat::draw_rectangle_colour(90, 90, 120, 120, plat::make_colour(100, 0, 0), false);
         plat::draw_set_blend(plat::Blend::additive);
         plat::draw_sprite_ext(s, 1, 100, 100, 1, 1, 0, plat::make_colour(0, 100, 0), 1);
       },
       {{101, 101, {100, 100, 0}}, {95, 95, {100, 0, 0}}}},
      {"stretched into a box",
       [](int s) { plat::draw_sprite_stretched(s, 0, 200, 200, 40, 8); },
       {{219, 207, red}, {220, 200, blue}, {239, 207, blue}, {240, 200, black}}},
      {"a part of a frame",
       [](int s) { plat::draw_sprite_part(s, 0, 2, 0, 2, 4, 300, 300); },
       {{300, 300, blue}, {301, 303, blue}, {302, 300, black}}},
  };
  for (const DrawCase& c : cases) {
    SCOPED_TRACE(c.name);
    SDL_Surface* out = frame([&] { c.draw(sheet); });
    ASSERT_NE(out, nullptr);
    for (const Probe& p : c.probes) {
      Rgb got = pixel(out, p.x, p.y);
      EXPECT_NEAR(got.r, p.want.r, 1) << "at " << p.x << "," << p.y << " got " << got;
      EXPECT_NEAR(got.g, p.want.g, 1) << "at " << p.x << "," << p.y << " got " << got;
      EXPECT_NEAR(got.b, p.want.b, 1) << "at " << p.x << "," << p.y << " got " << got;
    }
  }
}

// Only the lit part of a frame is copied; a frame mostly clear lands just
// as the whole frame would, scaled, mirrored or turned.
TEST_F(RenderTest, AMostlyClearFrameLandsAsTheWholeFrameWould) {
  // Two 16 x 16 frames placed by their centre: a red 3 x 2 block at (10, 4)
  // in frame 0, nothing in frame 1.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 16, 32, SDL_PIXELFORMAT_ARGB8888);
  // A new sheet is cleared to alpha 0, so the block is the only lit part.
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
  SDL_Rect block{10, 4, 3, 2};
  SDL_FillRect(s, &block, SDL_MapRGBA(s->format, 255, 0, 0, 255));
  const std::string file = (dir_ / "spr_sparse.png").string();
  ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(s);
  plat::SpriteInfo info;
  info.name = "spr_sparse";
  info.file = file;
  info.frames = 2;
  info.w = info.h = 16;
  // With the origin at 8, 8 the block lies 2 to 5 right of it and 4 to 2 above it.
  info.xorig = info.yorig = 8;
  const int sheet = plat::sprite_add(info);
  // At scale 2 the block spans 100 + 4 to 100 + 10 across and 100 - 8 to 100 - 4 down, that is
  // columns 104..109 and rows 92..95. Mirrored, the columns become 90..95. Turned a quarter, it
  // covers columns 92..95 and rows 90..95. Drawn at x = -8 it starts at -4, so just columns 0 and
  // 1 stay in view.
  const DrawCase cases[] = {
      {"scaled twice",
       [](int s) { plat::draw_sprite_ext(s, 0, 100, 100, 2, 2, 0, plat::c_white, 1); },
       {{104, 92, red}, {109, 95, red}, {103, 93, black}, {110, 93, black}, {105, 96, black}}},
      {"mirrored",
       [](int s) { plat::draw_sprite_ext(s, 0, 100, 100, -2, 2, 0, plat::c_white, 1); },
       {{90, 92, red}, {95, 95, red}, {89, 93, black}, {96, 93, black}}},
      {"turned a quarter",
       [](int s) { plat::draw_sprite_ext(s, 0, 100, 100, 2, 2, 90, plat::c_white, 1); },
       {{93, 92, red}, {94, 94, red}, {97, 92, black}, {93, 97, black}}},
      {"half outside the view",
       [](int s) { plat::draw_sprite_ext(s, 0, -8, 100, 2, 2, 0, plat::c_white, 1); },
       {{0, 93, red}, {1, 93, red}, {2, 93, black}}},
      {"a clear frame",
       [](int s) { plat::draw_sprite_ext(s, 1, 100, 100, 2, 2, 0, plat::c_white, 1); },
       {{104, 92, black}}},
  };
  for (const DrawCase& c : cases) {
    SCOPED_TRACE(c.name);
    SDL_Surface* out = frame([&] { c.draw(sheet); });
    ASSERT_NE(out, nullptr);
    // Compared exactly: the block is fully opaque and untinted, so there is no rounding to allow
    // for.
    for (const Probe& p : c.probes) EXPECT_EQ(pixel(out, p.x, p.y), p.want) << p.x << "," << p.y;
  }
}

TEST_F(RenderTest, OriginPlacesTheFrame) {
  // Origin 2, 2 moves the 4 x 4 frame up and left by two, so drawn at 100 it covers 98..101.
  int sheet = make_sheet(2, 2);
  SDL_Surface* out = frame([&] { plat::draw_sprite(sheet, 0, 100, 100); });
  EXPECT_EQ(pixel(out, 98, 98), red);
  EXPECT_EQ(pixel(out, 101, 101), blue);
  EXPECT_EQ(pixel(out, 102, 102), black);
}

// The widened surface of a 3:4 display: the output is 552 x 800 and the
// play view's drawing lands 36 px in, clipped to its port.
TEST_F(RenderTest, OutputSurfaceFollowsThePortsAndClipsToThePlayPort) {
  plat::view(1).visible = true;
  // View 1 shows no piece of the room; its port is there to widen the output. The 480 wide play
  // view then sits at (552 - 480) / 2 = 36.
  plat::view(1).w = plat::view(1).h = 0;
  plat::view(1).port_w = 552;
  plat::view(1).port_h = 800;
  plat::view(0).port_x = 36;
  SDL_Surface* out = frame([] {
    plat::draw_rectangle_colour(0, 0, 10, 10, plat::c_white, false);
    // In output columns this box runs from 36 - 30 = 6 to 45. Clipping has to cut away 6..35, and
    // the probe at 20 looks inside that stretch.
    plat::draw_rectangle_colour(-30, 100, 10, 110, plat::c_white, false);
  });
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(out->w, 552);
  EXPECT_EQ(out->h, 800);
  EXPECT_EQ(pixel(out, 36, 0), white);
  EXPECT_EQ(pixel(out, 45, 9), white);
  EXPECT_EQ(pixel(out, 46, 0), black);
  EXPECT_EQ(pixel(out, 35, 0), black);
  EXPECT_EQ(pixel(out, 20, 105), black) << "drawing spilled into the margin";
  EXPECT_EQ(pixel(out, 36, 105), white);
}

// The 480 x 800 surface in a 960 x 800 window: centred, black bars, not stretched.
TEST_F(RenderTest, FrameIsShownLetterboxedInTheWindow) {
  frame([] { plat::draw_rectangle_colour(0, 0, 480, 800, plat::c_white, false); });
  // Read from screen_, which stands for the window, and not from the output surface. The bars are
  // (960 - 480) / 2 = 240 wide, so the picture fills columns 240..719.
  EXPECT_EQ(pixel(screen_, 239, 400), black);
  EXPECT_EQ(pixel(screen_, 240, 400), white);
  EXPECT_EQ(pixel(screen_, 719, 0), white);
  EXPECT_EQ(pixel(screen_, 720, 799), black);
}

TEST_F(RenderTest, MissingSheetFileDrawsNothingAndSaysSoOnce) {
  plat::SpriteInfo info;
  info.name = "spr_gone";
  info.file = (dir_ / "spr_gone.png").string();
  info.w = info.h = 4;
  int gone = plat::sprite_add(info);
  // Capturing begins before the first draw and lasts over both frames, so a repeated message would
  // be counted.
  testing::internal::CaptureStderr();
  frame([&] { plat::draw_sprite(gone, 0, 10, 10); });
  SDL_Surface* out = frame([&] { plat::draw_sprite(gone, 0, 10, 10); });
  std::string said = testing::internal::GetCapturedStderr();
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(pixel(out, 11, 11), black);
  int lines = 0;
  // Counts lines that name the file, not mentions: after each hit the search goes on from the end
  // of that line. If no newline follows, the position is npos and the loop ends.
  for (size_t at = said.find("spr_gone.png"); at != std::string::npos;
       at = said.find("spr_gone.png", said.find('\n', at)))
    ++lines;
  EXPECT_EQ(lines, 1) << said;
}

TEST_F(RenderTest, CyrillicTextIsCentredByItsGlyphs) {
  int font = make_font();
  if (font < 0) GTEST_SKIP() << "no " << cyrillic_font;
  const std::string word = "Привет";
  double width = plat::font_text_width(font, word);
  // Measured by glyphs, not by bytes (12) or a per-letter guess.
  TTF_Font* f = TTF_OpenFont(cyrillic_font, 32);
  ASSERT_NE(f, nullptr);
  int tw = 0, th = 0;
  // The expected width comes from SDL_ttf itself, with the same font file and size, independently
  // of the backend.
  TTF_SizeUTF8(f, word.c_str(), &tw, &th);
  TTF_CloseFont(f);
  EXPECT_EQ(width, tw);

  SDL_Surface* out = frame([&] {
    plat::draw_set_font(font);
    plat::draw_set_halign(plat::HAlign::center);
    plat::draw_set_colour(plat::make_colour(0, 255, 0));
    plat::draw_text(240, 400, word);
  });
  ASSERT_NE(out, nullptr);
  auto [first, last] = lit_columns(out, 400, 400 + th);
  ASSERT_LT(first, last) << "nothing drawn";
  // last is the last lit column itself, so one is added to get the right edge: columns 200..279
  // have their middle at 240.
  double middle = (first + last + 1) / 2.0;
  // The measured width includes the blank space beside the outer letters, which the lit columns do
  // not, so the middle may be off by a little.
  EXPECT_NEAR(middle, 240, 2.5);
  EXPECT_NEAR(last + 1 - first, width, 4);
  // Nothing above the text's top: it hangs down from y.
  EXPECT_GT(lit_columns(out, 0, 400).first, lit_columns(out, 0, 400).second);
  // Drawn in the drawing colour.
  bool green = false;
  for (int x = first; x <= last; ++x)
    for (int y = 400; y < 400 + th; ++y) {
      Rgb p = pixel(out, x, y);
      // Soft glyph edges over black only darken the green, so red and blue must be zero on every
      // pixel, edges included.
      EXPECT_EQ(p.r, 0);
      EXPECT_EQ(p.b, 0);
      green = green || p.g == 255;
    }
  // At least one pixel must be fully covered, or the text was drawn too dark.
  EXPECT_TRUE(green);
}

// A text stretched across only: twice as wide, as high as unscaled.
TEST_F(RenderTest, TextStretchesAcrossAndDownByItsOwnScales) {
  int font = make_font();
  if (font < 0) GTEST_SKIP() << "no " << cyrillic_font;
  // Draws the text at the given scales and returns the width and height of its lit area. Columns
  // are searched over the whole output first, then rows within those columns.
  auto extent = [&](double xs, double ys) {
    SDL_Surface* out = frame([&] {
      plat::draw_set_font(font);
      plat::draw_text_transformed(100, 300, "HH", xs, ys);
    });
    EXPECT_NE(out, nullptr);
    auto [first, last] = lit_columns(out, 0, out->h);
    int top = out->h, bottom = -1;
    for (int y = 0; y < out->h; ++y)
      for (int x = first; x <= last; ++x)
        if (!(pixel(out, x, y) == black)) {
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
    return std::pair<int, int>{last + 1 - first, bottom + 1 - top};
  };
  const auto [w1, h1] = extent(1, 1);
  const auto [w2, h2] = extent(2, 1);
  const auto [w3, h3] = extent(1, 2);
  // With nothing lit, extent gives a width of -1 + 1 - 480 = -480, and the comparisons below would
  // mean nothing.
  ASSERT_GT(w1, 0);
  // The tolerance is wider along the stretched direction, where a soft edge is enlarged together
  // with the glyph.
  EXPECT_NEAR(w2, 2 * w1, 3);
  EXPECT_NEAR(h2, h1, 1);
  EXPECT_NEAR(w3, w1, 1);
  EXPECT_NEAR(h3, 2 * h1, 3);
}

// Numbers change every frame in a fight; the cache of rendered strings must
// stay bounded and still draw a string whose texture it threw away.
TEST_F(RenderTest, TextCacheStaysBoundedAndRedrawsEvictedStrings) {
  int font = make_font(16);
  if (font < 0) GTEST_SKIP() << "no " << cyrillic_font;
  // The last argument limits the cache to 4 strings. The replacement backend uses the same
  // renderer.
  use_backend(std::make_unique<plat::SdlRenderer>(renderer_, true, 4));
  frame([&] {
    plat::draw_set_font(font);
    // Forty different strings in one frame, ten times what the cache may hold, so the limit has to
    // work within a frame as well.
    for (int i = 0; i < 40; ++i) plat::draw_text(0, 0, std::to_string(i));
  });
  EXPECT_LE(backend_->text_cache_size(), 4u);
  SDL_Surface* out = frame([&] {
    plat::draw_set_font(font);
    // The first of the forty strings, which needs its texture again after all the others have
    // passed through the cache.
    plat::draw_text(100, 100, "0");
  });
  EXPECT_LE(backend_->text_cache_size(), 4u);
  auto [first, last] = lit_columns(out, 100, 120);
  EXPECT_GE(first, 100);
  EXPECT_LT(first, last);
}

// ---- Our own blending on the software renderer ---------------------------

// The old way of drawing a sprite, straight through SDL, for comparison:
// SDL's software renderer on a surface of its own, the same output size.
class SdlReference {
 public:
  SdlReference(const std::string& sheet_file, int w, int h) {
    screen_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(screen_);
    // Drawing goes into this texture; screen_ is there because a software renderer needs a
    // surface, and it also records the size for pixels().
    target_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    sheet_ = IMG_LoadTexture(renderer_, sheet_file.c_str());
    // Nearest sampling repeats whole pixels when enlarging. Smoothing would mix neighbouring
    // pixels and frames.
    SDL_SetTextureScaleMode(sheet_, SDL_ScaleModeNearest);
    // The target is set before clearing so that the black lands in the texture. It stays set, and
    // every later draw and read uses it.
    SDL_SetRenderTarget(renderer_, target_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  // Textures go first, because destroying a renderer frees the textures that belong to it; the
  // surface goes last because the renderer draws into it.
  ~SdlReference() {
    SDL_DestroyTexture(sheet_);
    SDL_DestroyTexture(target_);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(screen_);
  }
  void clip(int x, int y, int w, int h) {
    SDL_Rect r{x, y, w, h};
    SDL_RenderSetClipRect(renderer_, &r);
  }
  // As RenderBackend::sprite, the way it was drawn before our own blending.
  void sprite(plat::Rect src, double x, double y, double w, double h, double px, double py,
              double angle, int colour, double alpha, plat::Blend blend) {
    SDL_Rect from{static_cast<int>(src.x), static_cast<int>(src.y), static_cast<int>(src.w),
                  static_cast<int>(src.h)};
    // SDL takes only positive sizes, so a negative width becomes a box moved to the left plus a
    // flip. With x = 240, w = -128 and px = 0 the box starts at 112 and is 128 wide.
    double left = x - px + std::min(w, 0.0), top = y - py + std::min(h, 0.0);
    SDL_FRect to{static_cast<float>(left), static_cast<float>(top),
                 static_cast<float>(std::fabs(w)), static_cast<float>(std::fabs(h))};
    // SDL wants the pivot relative to the box's corner, so for that box it is 240 - 112 = 128, the
    // right edge, and a mirrored picture still turns about its origin.
    SDL_FPoint pivot{static_cast<float>(x - left), static_cast<float>(y - top)};
    int flip = (w < 0 ? SDL_FLIP_HORIZONTAL : 0) | (h < 0 ? SDL_FLIP_VERTICAL : 0);
    SDL_SetTextureColorMod(sheet_, static_cast<Uint8>(plat::colour_red(colour)),
                           static_cast<Uint8>(plat::colour_green(colour)),
                           static_cast<Uint8>(plat::colour_blue(colour)));
    // Opacity is rounded to the nearest of 255 steps: 0.7 x 255 = 178.5 becomes 179. One step of
    // difference would break the exact comparison.
    SDL_SetTextureAlphaMod(sheet_,
                           static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)));
    SDL_SetTextureBlendMode(
        sheet_, blend == plat::Blend::additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    // SDL turns clockwise for positive angles while the drawing calls turn counter-clockwise,
    // hence the minus sign.
    SDL_RenderCopyExF(renderer_, sheet_, &from, &to, -angle, &pivot,
                      static_cast<SDL_RendererFlip>(flip));
  }
  // As RenderBackend::text at its own size, drawn straight through SDL.
  void text(TTF_Font* font, const std::string& utf8, double x, double y, int colour, double alpha) {
    // Rendered in white, so that the colour modulation set below gives the asked colour itself.
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FRect to{static_cast<float>(x), static_cast<float>(y), static_cast<float>(s->w),
                 static_cast<float>(s->h)};
    // Freed only now, since the box above takes its size from the surface.
    SDL_FreeSurface(s);
    SDL_SetTextureColorMod(tex, static_cast<Uint8>(plat::colour_red(colour)),
                           static_cast<Uint8>(plat::colour_green(colour)),
                           static_cast<Uint8>(plat::colour_blue(colour)));
    SDL_SetTextureAlphaMod(tex, static_cast<Uint8>(std::lround(alpha * 255)));
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_RenderCopyF(renderer_, tex, nullptr, &to);
    SDL_DestroyTexture(tex);
  }
  std::vector<std::uint32_t> pixels() {
    std::vector<std::uint32_t> out(static_cast<size_t>(screen_->w) * screen_->h);
    // Reads the current target, which is still target_. Rows are packed without padding, as
    // surface_pixels also returns them, so both vectors line up.
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), screen_->w * 4);
    return out;
  }

 private:
  SDL_Surface* screen_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* target_ = nullptr;
  SDL_Texture* sheet_ = nullptr;
};

// Copies row by row because a surface's pitch may be longer than its visible width; the padding
// would upset a comparison. Expects 32 bits per pixel.
std::vector<std::uint32_t> surface_pixels(SDL_Surface* s) {
  std::vector<std::uint32_t> out;
  for (int y = 0; y < s->h; ++y) {
    auto* row =
        reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    out.insert(out.end(), row, row + s->w);
  }
  return out;
}

// A sheet of five 32 x 32 frames: one colour throughout; opaque but mixed;
// see-through and mixed; a backdrop of noise; one see-through colour.
std::string make_mixed_sheet(const fs::path& dir) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 160, 32, 32, SDL_PIXELFORMAT_ABGR8888);
  // A fixed seed makes the same sheet on every run, so a failure can be repeated.
  std::uint32_t seed = 12345;
  auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 160; ++x) {
      // Takes the top byte of each number, since the low bits of such a generator repeat after a
      // short run. Four numbers are drawn for each pixel even where the colour is replaced below,
      // so changing one frame's colour leaves the noise of the others as it is.
      Uint8 r = static_cast<Uint8>(next() >> 24), g = static_cast<Uint8>(next() >> 24),
            b = static_cast<Uint8>(next() >> 24), a = static_cast<Uint8>(next() >> 24);
      int frame = x / 32;
      if (frame == 0) {
        r = 200, g = 120, b = 40;
      } else if (frame == 4) {
        r = 30, g = 220, b = 90;
        a = 100;
      }
      // Frame 2 keeps its random alpha and frame 4 its fixed 100; the others are made opaque.
      if (frame != 2 && frame != 4) a = 255;
      reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] =
          SDL_MapRGBA(s->format, r, g, b, a);
    }
  std::string file = (dir / "spr_mixed.png").string();
  EXPECT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(s);
  return file;
}

// That sheet in the catalogue: five 32 x 32 frames.
int add_mixed_sheet(const std::string& file) {
  plat::SpriteInfo info;
  info.name = "spr_mixed";
  info.file = file;
  info.frames = 5;
  info.w = info.h = 32;
  return plat::sprite_add(info);
}

// Every draw the backend does by its own code gives SDL's own pixels, to
// the bit; the cases SDL keeps are checked alongside.
TEST_F(RenderTest, OwnBlendingGivesSdlsPixels) {
  const std::string file = make_mixed_sheet(dir_);
  const int sheet = add_mixed_sheet(file);
  plat::room_restart();
  h.step();  // the room starts again and loads the new sheet
  constexpr int orange = plat::make_colour(255, 160, 60);
  // Scales are relative to the 32 x 32 frame: 15 by 25 makes 480 x 800, the whole output. The odd
  // fractions and the places beyond the edges test rounding and clipping.
  const struct Case {
    const char* name;
    int frame;
    double x, y, xscale, yscale, angle;
    int colour;
    double alpha;
    plat::Blend blend;
  } cases[] = {
      {"one colour stretched and faded, as a dimmer", 0, 0, 0, 15, 25, 0, plat::c_white, 0.6,
       plat::Blend::normal},
      {"one colour tinted", 0, 50, 60, 1, 1, 0, orange, 1, plat::Blend::normal},
      {"one colour blown up, tinted and faded", 0, 30, 400, 3.5, 2.2, 0, orange, 0.3,
       plat::Blend::normal},
      {"see-through colour at its own size", 4, 50, 60, 1, 1, 0, plat::c_white, 1,
       plat::Blend::normal},
      {"see-through colour faded", 4, 50, 60, 1, 1, 0, plat::c_white, 0.5, plat::Blend::normal},
      {"see-through colour blown up", 4, 50, 60, 3, 2, 0, plat::c_white, 1, plat::Blend::normal},
      {"opaque at its own size", 1, 70, 90, 1, 1, 0, plat::c_white, 1, plat::Blend::normal},
      {"opaque blown up and tinted", 1, 100, 100, 4, 4, 0, orange, 1, plat::Blend::normal},
      {"see-through at its own size", 2, 70, 90, 1, 1, 0, plat::c_white, 1, plat::Blend::normal},
      {"see-through at its own size, half a pixel in", 2, 70.5, 90.7, 1, 1, 0, plat::c_white, 1,
       plat::Blend::normal},
      {"see-through at its own size past the top left", 2, -9, -13, 1, 1, 0, plat::c_white, 1,
       plat::Blend::normal},
      {"see-through at its own size past the bottom right", 2, 460, 785, 1, 1, 0, plat::c_white, 1,
       plat::Blend::normal},
      {"see-through blown up and faded", 2, 40, 300, 5.3, 4.1, 0, plat::c_white, 0.7,
       plat::Blend::normal},
      {"see-through blown up, plain", 2, 200, 100, 5, 5, 0, plat::c_white, 1, plat::Blend::normal},
      {"see-through blown up past the top left", 2, -90, -70, 9.4, 8.7, 0, orange, 0.8,
       plat::Blend::normal},
      {"see-through past the bottom right, plain", 2, 400, 700, 6, 6, 0, plat::c_white, 1,
       plat::Blend::normal},
      {"see-through added, tinted and blown up", 2, 120, 500, 6.2, 6.2, 0, orange, 0.9,
       plat::Blend::additive},
      {"see-through shrunk and faded", 2, 300, 300, 0.7, 0.4, 0, plat::c_white, 0.5,
       plat::Blend::normal},
      {"turned", 2, 240, 400, 4, 4, 30, orange, 0.8, plat::Blend::normal},
      {"turned and added", 2, 240, 400, 3, 5, 200, orange, 0.9, plat::Blend::additive},
      {"turned and mirrored", 2, 240, 400, -4, 3, 75, orange, 0.7, plat::Blend::normal},
      // SDL blends an untinted turned picture its own way, a unit or two off
      // here and there: ours blends as its untinted copies at their own size do.
      {"turned, plain", 2, 240, 400, 4, -3, 130, plat::c_white, 1, plat::Blend::normal},
      {"mirrored", 2, 240, 400, -4, 4, 0, orange, 0.8, plat::Blend::normal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new reference for each case starts from black, so nothing carries over from the case
    // before.
    SdlReference ref(file, 480, 800);
    const plat::SpriteInfo& s = *plat::sprite_info(sheet);
    // Sends one draw to both sides with the same values, so they cannot drift apart. The reference
    // needs the sheet rectangle and scaled sizes spelled out, which may be negative for a mirrored
    // picture.
    auto draw_both = [&](int frame, double x, double y, double xs, double ys, double angle,
                         int colour, double alpha, plat::Blend blend) {
      plat::draw_set_blend(blend);
      plat::draw_sprite_ext(sheet, frame, x, y, xs, ys, angle, colour, alpha);
      // Put back at once, so that the blend asked for here does not reach the next draw.
      plat::draw_set_blend(plat::Blend::normal);
      ref.sprite(plat::Rect{frame * 32.0, 0, 32, 32}, x, y, s.w * xs, s.h * ys, s.xorig * xs,
                 s.yorig * ys, angle, colour, alpha, blend);
    };
    SDL_Surface* out = frame([&] {
      // The noise gives nearly every output pixel a different colour to blend with, where a flat
      // backdrop would test a single value.
      draw_both(3, 0, 0, 15, 25, 0, plat::c_white, 1, plat::Blend::normal);  // the backdrop
      draw_both(c.frame, c.x, c.y, c.xscale, c.yscale, c.angle, c.colour, c.alpha, c.blend);
    });
    ASSERT_NE(out, nullptr);
    if (c.angle == 0) {
      // Compared inside EXPECT_TRUE because EXPECT_EQ would try to print vectors of 384000 pixels
      // on failure.
      EXPECT_TRUE(surface_pixels(out) == ref.pixels());
      continue;
    }
    // Turned, our own sampling takes the frame pixel under each output
    // pixel's centre, SDL its own: the two agree wherever the centre falls
    // clearly inside a frame pixel, or clearly off the frame.
    const std::vector<std::uint32_t> ours = surface_pixels(out), sdls = ref.pixels();
    const double a = c.angle * std::numbers::pi / 180, kx = 1 / c.xscale, ky = 1 / c.yscale;
    int checked = 0, inside = 0;
    for (int y = 0; y < 800; ++y)
      for (int x = 0; x < 480; ++x) {
        // Works backwards from the centre of an output pixel to a place in the frame: take the
        // offset from the origin, undo the turn, then divide by the scale. At 90 degrees and scale
        // 1, a point 3 above the origin has dy = -3 and gives u = 3, three pixels along the
        // frame's row. A negative scale needs no special case, since dividing by it undoes the
        // mirroring.
        const double dx = x + 0.5 - c.x, dy = y + 0.5 - c.y;
        const double u = (dx * std::cos(a) - dy * std::sin(a)) * kx;
        const double v = (dx * std::sin(a) + dy * std::cos(a)) * ky;
        auto clear_of_edges = [](double t) {
          // Keeps the middle part of a frame pixel, from 0.2 to 0.8, where a small difference in
          // sampling cannot pick the neighbour.
          const double f = t - std::floor(t);
          return f > 0.2 && f < 0.8;
        };
        const bool in = u > 0 && u < 32 && v > 0 && v < 32;
        // A margin of one frame pixel around the border is in neither group, because there the two
        // may disagree on whether the picture is hit.
        const bool off = u < -1 || u > 33 || v < -1 || v > 33;
        if (!(in && clear_of_edges(u) && clear_of_edges(v)) && !off) continue;
        ++checked;
        inside += in;
        const std::uint32_t mine = ours[static_cast<size_t>(y) * 480 + x],
                            theirs = sdls[static_cast<size_t>(y) * 480 + x];
        const bool plain = c.colour == plat::c_white && c.alpha == 1;
        // Plain pictures are compared in blue, green and red with a tolerance of 2, leaving out
        // the alpha byte at shift 24. All others must agree exactly in all four bytes.
        for (int shift = 0; shift < (plain ? 24 : 32); shift += 8) {
          const int ours_c = static_cast<int>(mine >> shift & 255),
                    sdls_c = static_cast<int>(theirs >> shift & 255);
          ASSERT_LE(std::abs(ours_c - sdls_c), plain ? 2 : 0) << x << "," << y << " >> " << shift;
        }
      }
    // Guards against a filter that skips nearly everything. The smallest case covers 128 x 96 =
    // 12288 pixels, and keeping 0.6 of each direction leaves about 4400.
    EXPECT_GT(inside, 3000);
    EXPECT_GT(checked, 300000);
  }
}

// Tinted and faded text, which the backend copies by its own code, and
// plain text, which SDL keeps, over a backdrop of noise.
TEST_F(RenderTest, OwnTextBlendingGivesSdlsPixels) {
  const int font = make_font(28);
  if (font < 0) GTEST_SKIP() << "no " << cyrillic_font;
  const std::string file = make_mixed_sheet(dir_);
  const int sheet = add_mixed_sheet(file);
  plat::room_restart();
  h.step();
  // The reference needs a font handle of its own, opened with the same file and size as the
  // backend's font, or the glyphs would differ.
  TTF_Font* f = TTF_OpenFont(cyrillic_font, 28);
  ASSERT_NE(f, nullptr);
  constexpr int maroon = plat::make_colour(128, 0, 0);
  const struct Case {
    const char* name;
    int colour;
    double alpha;
  } cases[] = {{"tinted", maroon, 1},
               {"tinted and faded", maroon, 0.45},
               {"white, faded", plat::c_white, 0.7},
               {"plain", plat::c_white, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SdlReference ref(file, 480, 800);
    // Frame 3 starts at column 3 x 32 = 96; stretched to 480 x 800 it matches the backdrop drawn
    // at scale 15 by 25 below.
    ref.sprite(plat::Rect{96, 0, 32, 32}, 0, 0, 480, 800, 0, 0, 0, plat::c_white, 1,
               plat::Blend::normal);
    const std::string words = "Урон -12 XP";
    ref.text(f, words, 37, 55, c.colour, c.alpha);
    // This copy starts left of the output and has only 10 rows above the bottom edge, so clipping
    // on two sides is compared too.
    ref.text(f, words, -20, 790, c.colour, c.alpha);
    SDL_Surface* out = frame([&] {
      plat::draw_sprite_ext(sheet, 3, 0, 0, 15, 25, 0, plat::c_white, 1);
      plat::draw_set_font(font);
      plat::draw_text_colour(37, 55, words, c.colour, c.alpha);
      plat::draw_text_colour(-20, 790, words, c.colour, c.alpha);
    });
    ASSERT_NE(out, nullptr);
    EXPECT_TRUE(surface_pixels(out) == ref.pixels());
  }
  TTF_CloseFont(f);
}

// SDL's blended fill, which filled boxes and one-colour pictures now copy.
TEST(FillPixels, MatchesSdlsBlendedFillForEveryOpacity) {
  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 64, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(screen);
  std::vector<std::uint32_t> base(64 * 8);
  // Two of every three pixels are made opaque and the third keeps whatever alpha the product
  // gives, so the fill is also checked over see-through pixels.
  for (size_t i = 0; i < base.size(); ++i)
    base[i] = static_cast<std::uint32_t>(i * 2654435761u) | (i % 3 ? 0xFF000000u : 0);
  for (int colour : {plat::make_colour(0, 0, 0), plat::make_colour(255, 255, 255),
                     plat::make_colour(200, 17, 99)})
    for (int a = 1; a < 256; ++a) {
      // Each opacity starts from an untouched copy, so errors cannot add up from one round to the
      // next.
      std::vector<std::uint32_t> ours = base;
      plat::fill_pixels(ours.data(), ours.size(), plat::colour_red(colour),
                        plat::colour_green(colour), plat::colour_blue(colour), a);
      // Puts the starting pixels back, since the last round's fill changed them. The format is the
      // same on both sides, so this is a copy that respects the surface's pitch; 256 is 64 pixels
      // of 4 bytes.
      SDL_ConvertPixels(64, 8, SDL_PIXELFORMAT_ARGB8888, base.data(), 256, SDL_PIXELFORMAT_ARGB8888,
                        screen->pixels, screen->pitch);
      SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(r, static_cast<Uint8>(plat::colour_red(colour)),
                             static_cast<Uint8>(plat::colour_green(colour)),
                             static_cast<Uint8>(plat::colour_blue(colour)), static_cast<Uint8>(a));
      SDL_RenderFillRect(r, nullptr);
      // SDL queues drawing commands, so without the flush the surface could be read before the
      // fill has happened.
      SDL_RenderFlush(r);
      ASSERT_EQ(ours, surface_pixels(screen)) << "colour " << colour << " alpha " << a;
    }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(screen);
}

// Sheets are read when a room starts, not in the middle of a frame: a file
// gone afterwards still draws. The packed copy is read over the PNG.
TEST_F(RenderTest, SheetsAreReadBeforeTheRoomStartsPackedCopyFirst) {
  int sheet = make_sheet();
  std::string png = plat::sprite_info(sheet)->file;
  // Green occurs nowhere in the PNG, so a green pixel at the end can only have come from the
  // packed copy.
  std::vector<std::uint32_t> green(8 * 4, 0xFF00FF00u);  // R, G, B, A bytes
  std::string error;
  ASSERT_TRUE(plat::pixel_pack_write(plat::pixel_pack_path(png), 8, 4, green.data(), error))
      << error;
  plat::room_restart();
  // The restart is carried out during this step, so both files have to exist until it is over.
  h.step();
  fs::remove(png);
  // With both files gone, a backend that waited for the first draw to read the sheet would have
  // nothing to show.
  fs::remove(plat::pixel_pack_path(png));
  SDL_Surface* out = frame([&] { plat::draw_sprite(sheet, 0, 100, 100); });
  EXPECT_EQ(pixel(out, 101, 101), (Rgb{0, 255, 0}));
}

}  // namespace
