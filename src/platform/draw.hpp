// 2D drawing in room coordinates. Calls go to the active render backend
// (SDL for the game, nothing when headless) and, when recording is on,
// into a log that tests read.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace plat {

// Colours are 24-bit with red in the low byte: 255 red, 16777215 white.
constexpr int make_colour(int r, int g, int b) {
  return (r & 255) | ((g & 255) << 8) | ((b & 255) << 16);
}
constexpr int colour_red(int c) { return c & 255; }
constexpr int colour_green(int c) { return (c >> 8) & 255; }
constexpr int colour_blue(int c) { return (c >> 16) & 255; }
constexpr int c_white = 0xFFFFFF;
constexpr int c_black = 0;

enum class HAlign { left, center, right };
enum class VAlign { top, middle, bottom };
enum class Blend { normal, additive };

// A rectangle of a sprite frame or of the screen, in px.
struct Rect {
  double x = 0, y = 0, w = 0, h = 0;
};

// A sprite placed on the output surface, all a backend needs to draw it:
// source rectangle `src` of sprite `sprite`, frame `frame`, drawn into a
// w x h box (negative: mirrored) whose pivot (px, py) sits at (x, y),
// turned `angle` degrees counter-clockwise about the pivot, tinted by
// `colour` at opacity `alpha`.
struct PlacedSprite {
  int sprite = -1, frame = 0;
  Rect src;
  double x = 0, y = 0, w = 0, h = 0, px = 0, py = 0, angle = 0;
  int colour = 0xFFFFFF;
  double alpha = 1;
};

// What backends draw. Coordinates are already in output-surface px.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  // Before a room starts: load whatever drawing will need, so that no
  // drawn frame waits for it.
  virtual void before_room() {}
  virtual void frame_begin(int out_w, int out_h) = 0;
  virtual void set_clip(int x, int y, int w, int h) = 0;
  virtual void sprite(const PlacedSprite& s, Blend blend) = 0;
  virtual void rectangle(double x1, double y1, double x2, double y2, int colour, double alpha,
                         bool outline) = 0;
  // Text with its top-left at (x, y), its width scaled by `xscale` and its
  // height by `yscale`.
  virtual void text(int font, const std::string& utf8, double x, double y, double xscale,
                    double yscale, int colour, double alpha) = 0;
  // Sprites drawn one after another in one blend mode (a particle system).
  virtual void sprite_batch(const PlacedSprite* sprites, std::size_t count, Blend blend) {
    for (std::size_t i = 0; i < count; ++i) sprite(sprites[i], blend);
  }
  virtual void frame_end() = 0;
};

void render_set_backend(RenderBackend* backend);  // nullptr: draw nothing
RenderBackend* render_backend();

// ---- Drawing state ------------------------------------------------------
void draw_set_colour(int colour);
int draw_get_colour();
void draw_set_alpha(double alpha);
double draw_get_alpha();
void draw_set_font(int font);
int draw_get_font();
void draw_set_halign(HAlign h);
HAlign draw_get_halign();
void draw_set_valign(VAlign v);
VAlign draw_get_valign();
void draw_set_blend(Blend blend);
void draw_reset_state();

// ---- Pictures -----------------------------------------------------------
// Frame indices wrap modulo the sheet's frame count; an unknown sheet draws nothing.
void draw_sprite(int sprite, double frame, double x, double y);
void draw_sprite_ext(int sprite, double frame, double x, double y, double xscale, double yscale,
                     double angle, int colour, double alpha);
// A part (left, top, w, h) of a frame, its top-left at (x, y).
void draw_sprite_part(int sprite, double frame, double left, double top, double w, double h,
                      double x, double y);
void draw_sprite_part_ext(int sprite, double frame, double left, double top, double w, double h,
                          double x, double y, double xscale, double yscale, int colour,
                          double alpha);
// The whole frame stretched into the box (x, y, w, h), ignoring its origin.
void draw_sprite_stretched(int sprite, double frame, double x, double y, double w, double h);
void draw_sprite_stretched_ext(int sprite, double frame, double x, double y, double w, double h,
                               int colour, double alpha);
// Many draw_sprite_ext calls in one blend mode, handed to the backend at
// once.
struct SpriteDraw {
  int sprite = -1;
  double frame = 0, x = 0, y = 0, xscale = 1, yscale = 1, angle = 0;
  int colour = 0xFFFFFF;
  double alpha = 1;
};
void draw_sprite_batch(const std::vector<SpriteDraw>& sprites, Blend blend);
void draw_rectangle(double x1, double y1, double x2, double y2, bool outline);
void draw_rectangle_colour(double x1, double y1, double x2, double y2, int colour, bool outline);

// ---- Text ---------------------------------------------------------------
// '#' is a line break. `sep` is the line height (-1: the font's own);
// `width` wraps at word boundaries (-1: no wrapping).
void draw_text(double x, double y, const std::string& text);
void draw_text_ext(double x, double y, const std::string& text, double sep, double width);
void draw_text_colour(double x, double y, const std::string& text, int colour, double alpha);
void draw_text_transformed(double x, double y, const std::string& text, double scale);
// Widths by `xscale`, heights (and the line height) by `yscale`.
void draw_text_transformed(double x, double y, const std::string& text, double xscale,
                           double yscale);
double string_width(const std::string& text);
double string_height(const std::string& text);

// ---- Recording ----------------------------------------------------------
enum class DrawKind { sprite, rectangle, text };
struct DrawCall {
  DrawKind type = DrawKind::sprite;
  int sheet = -1;  // sprite id or font id
  int frame = 0;
  double x = 0, y = 0;  // room coordinates as passed in
  double xscale = 1, yscale = 1, angle = 0;
  double x2 = 0, y2 = 0;  // rectangle corner, or stretched size
  int colour = c_white;
  double alpha = 1;
  std::string text;
  HAlign halign = HAlign::left;  // a text's alignment on (x, y)
  VAlign valign = VAlign::top;
};
void draw_log_enable(bool on);
const std::vector<DrawCall>& draw_log();
void draw_log_clear();

// The runtime sets where room coordinates land on the output surface.
void draw_set_view_transform(double view_x, double view_y, double port_x, double port_y,
                             double scale_x, double scale_y);

}  // namespace plat
