/*
 * Turns draw calls in room coordinates into backend calls in output-surface pixels, and records
 * them while logging is on. A sprite call looks up its sheet, wraps the frame, logs itself in room
 * coordinates and only then applies the view transform. Colour, alpha, font, alignment, blend mode
 * and transform sit in one shared State, so a setting lasts until it is changed or reset. The
 * backend is a borrowed pointer, which its owner must unset before destroying it.
 */
#include "platform/draw.hpp"

#include <algorithm>
#include <cmath>

#include "platform/assets.hpp"
#include "platform/fonts.hpp"

namespace plat {
namespace {

struct State {
  RenderBackend* backend = nullptr;
  int colour = c_white;
  double alpha = 1;
  int font = -1;
  HAlign halign = HAlign::left;
  VAlign valign = VAlign::top;
  Blend blend = Blend::normal;
  // room -> output surface
  double view_x = 0, view_y = 0, port_x = 0, port_y = 0, sx = 1, sy = 1;
  bool logging = false;
  std::vector<DrawCall> log;
  std::vector<PlacedSprite> batch;  // reused from batch to batch
};

// A function-local static is built on first use, so it is ready even for a call made during static
// initialisation.
State& st() {
  static State s;
  return s;
}

// With view_x 100, port_x 20 and sx 2, room x 130 lands at 20 + 30 * 2 = 80.
double out_x(double x) { return st().port_x + (x - st().view_x) * st().sx; }
double out_y(double y) { return st().port_y + (y - st().view_y) * st().sy; }

int wrap_frame(double frame, int frames) {
  if (frames < 1) return 0;
  // Converting NaN or infinity to an integer is undefined, so those show frame 0.
  if (!std::isfinite(frame)) return 0;
  // Floor, then a lift for negative remainders, keeps the cycle even across zero: of 4 frames, 5.7
  // shows 1 and -0.5 becomes -1 and shows 3.
  long long f = static_cast<long long>(std::floor(frame)) % frames;
  if (f < 0) f += frames;
  return static_cast<int>(f);
}

// Frames run left to right, then down: with 4 columns of 32 x 48 px, frame 6 is in column 2 of row
// 1, at (64, 48).
Rect frame_rect(const SpriteInfo& s, int frame) {
  int cols = s.columns > 0 ? s.columns : 1;
  return Rect{static_cast<double>((frame % cols) * s.w), static_cast<double>((frame / cols) * s.h),
              static_cast<double>(s.w), static_cast<double>(s.h)};
}

void log_call(DrawCall call) { st().log.push_back(std::move(call)); }

// Nothing to draw to and nothing to record: headless steps skip the work.
bool idle() { return !st().backend && !st().logging; }

}  // namespace

void render_set_backend(RenderBackend* backend) { st().backend = backend; }
RenderBackend* render_backend() { return st().backend; }

void draw_set_colour(int colour) { st().colour = colour; }
int draw_get_colour() { return st().colour; }
void draw_set_alpha(double alpha) { st().alpha = alpha; }
double draw_get_alpha() { return st().alpha; }
void draw_set_font(int font) { st().font = font; }
int draw_get_font() { return st().font; }
void draw_set_halign(HAlign h) { st().halign = h; }
HAlign draw_get_halign() { return st().halign; }
void draw_set_valign(VAlign v) { st().valign = v; }
VAlign draw_get_valign() { return st().valign; }
void draw_set_blend(Blend blend) { st().blend = blend; }

// The font, the view transform, the backend and the log are left as they are.
void draw_reset_state() {
  State& s = st();
  s.colour = c_white;
  s.alpha = 1;
  s.halign = HAlign::left;
  s.valign = VAlign::top;
  s.blend = Blend::normal;
}

void draw_set_view_transform(double view_x, double view_y, double port_x, double port_y,
                             double scale_x, double scale_y) {
  State& s = st();
  s.view_x = view_x;
  s.view_y = view_y;
  s.port_x = port_x;
  s.port_y = port_y;
  s.sx = scale_x;
  s.sy = scale_y;
}

void draw_sprite(int sprite, double frame, double x, double y) {
  draw_sprite_ext(sprite, frame, x, y, 1, 1, 0, c_white, 1);
}

namespace {

// One sprite as draw_sprite_ext draws it: recorded when recording, and
// placed on the output surface; false for an unknown sheet.
bool place_sprite(const SpriteDraw& d, PlacedSprite& out) {
  const SpriteInfo* s = sprite_info(d.sprite);
  if (!s) return false;
  const State& state = st();
  int f = wrap_frame(d.frame, s->frames);
  if (state.logging)
    log_call({DrawKind::sprite,
              d.sprite,
              f,
              d.x,
              d.y,
              d.xscale,
              d.yscale,
              d.angle,
              0,
              0,
              d.colour,
              d.alpha,
              {}});
  // Size and pivot take the sprite's own scale and the view's. A 32 px wide frame at xscale -1 and
  // sx 2 gets w -64, and its pivot offset changes sign with it, so the mirrored picture still
  // turns about its origin.
  out = {d.sprite,
         f,
         frame_rect(*s, f),
         out_x(d.x),
         out_y(d.y),
         s->w * d.xscale * state.sx,
         s->h * d.yscale * state.sy,
         s->xorig * d.xscale * state.sx,
         s->yorig * d.yscale * state.sy,
         d.angle,
         d.colour,
         d.alpha};
  return true;
}

}  // namespace

void draw_sprite_ext(int sprite, double frame, double x, double y, double xscale, double yscale,
                     double angle, int colour, double alpha) {
  if (idle()) return;
  PlacedSprite p;
  if (!place_sprite({sprite, frame, x, y, xscale, yscale, angle, colour, alpha}, p)) return;
  // idle() also lets a call through for logging alone, so the backend may still be null here.
  if (st().backend) st().backend->sprite(p, st().blend);
}

// Uses the blend mode passed in and leaves the one in State alone. Unknown sheets drop out of the
// batch, and the loop runs even without a backend so that each sprite is logged.
void draw_sprite_batch(const std::vector<SpriteDraw>& sprites, Blend blend) {
  if (idle()) return;
  State& state = st();
  std::vector<PlacedSprite>& out = state.batch;
  // clear() keeps the capacity, so a later batch of similar size needs no allocation.
  out.clear();
  for (const SpriteDraw& d : sprites)
    if (PlacedSprite p; place_sprite(d, p)) out.push_back(p);
  if (state.backend && !out.empty()) state.backend->sprite_batch(out.data(), out.size(), blend);
}

void draw_sprite_part(int sprite, double frame, double left, double top, double w, double h,
                      double x, double y) {
  draw_sprite_part_ext(sprite, frame, left, top, w, h, x, y, 1, 1, c_white, 1);
}

void draw_sprite_part_ext(int sprite, double frame, double left, double top, double w, double h,
                          double x, double y, double xscale, double yscale, int colour,
                          double alpha) {
  if (idle()) return;
  const SpriteInfo* s = sprite_info(sprite);
  if (!s) return;
  int f = wrap_frame(frame, s->frames);
  // Keep the part inside its frame, moving the target with a clipped edge.
  if (left < 0) {
    // `left` is zeroed last because both adjustments read it. With left -4, w 20, x 100 and xscale
    // 2, the part becomes left 0, w 16 and x 108, so the visible pixels stay where they were.
    x -= left * xscale;
    w += left;
    left = 0;
  }
  if (top < 0) {
    y -= top * yscale;
    h += top;
    top = 0;
  }
  // Cuts the far edges: in a 32 px wide frame, left 24 with w 16 leaves 8. A part wholly outside
  // the frame ends at zero or less and is neither logged nor drawn.
  w = std::min(w, s->w - left);
  h = std::min(h, s->h - top);
  if (w <= 0 || h <= 0) return;
  // Logged after clipping, so the log holds the trimmed part, with w and h before scaling.
  if (st().logging)
    log_call({DrawKind::sprite, sprite, f, x, y, xscale, yscale, 0, w, h, colour, alpha, {}});
  if (!st().backend) return;
  Rect src = frame_rect(*s, f);
  src.x += left;
  src.y += top;
  src.w = w;
  src.h = h;
  // The zero pivot puts the part's top-left at (x, y); the sprite's origin plays no role.
  st().backend->sprite({sprite, f, src, out_x(x), out_y(y), w * xscale * st().sx,
                        h * yscale * st().sy, 0, 0, 0, colour, alpha},
                       st().blend);
}

void draw_sprite_stretched(int sprite, double frame, double x, double y, double w, double h) {
  draw_sprite_stretched_ext(sprite, frame, x, y, w, h, c_white, 1);
}

void draw_sprite_stretched_ext(int sprite, double frame, double x, double y, double w, double h,
                               int colour, double alpha) {
  if (idle()) return;
  const SpriteInfo* s = sprite_info(sprite);
  if (!s) return;
  int f = wrap_frame(frame, s->frames);
  if (st().logging) log_call({DrawKind::sprite, sprite, f, x, y, 1, 1, 0, w, h, colour, alpha, {}});
  if (!st().backend) return;
  // w and h are already the target size in room px, so only the view's scale applies.
  st().backend->sprite({sprite, f, frame_rect(*s, f), out_x(x), out_y(y), w * st().sx, h * st().sy,
                        0, 0, 0, colour, alpha},
                       st().blend);
}

void draw_rectangle(double x1, double y1, double x2, double y2, bool outline) {
  draw_rectangle_colour(x1, y1, x2, y2, st().colour, outline);
}

void draw_rectangle_colour(double x1, double y1, double x2, double y2, int colour, bool outline) {
  if (idle()) return;
  // Sorted before logging, so the log and the backend both get the top-left corner first.
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  if (st().logging)
    log_call({DrawKind::rectangle, -1, 0, x1, y1, 1, 1, 0, x2, y2, colour, st().alpha, {}});
  if (!st().backend) return;
  st().backend->rectangle(out_x(x1), out_y(y1), out_x(x2), out_y(y2), colour, st().alpha, outline);
}

namespace {

void text_impl(double x, double y, const std::string& text, double sep, double width, double xscale,
               double yscale, int colour, double alpha) {
  State& s = st();
  // Logged once as passed in, before it is split into lines and with its '#' breaks still there.
  if (s.logging)
    log_call({DrawKind::text, s.font, 0, x, y, xscale, yscale, 0, 0, 0, colour, alpha, text,
              s.halign, s.valign});
  if (!s.backend) return;
  // Lines are measured unscaled, so the limit is scaled back: a width of 200 at xscale 2 wraps at
  // 100.
  std::vector<std::string> lines = text_lines(s.font, text, width >= 0 ? width / xscale : -1);
  double line_h = (sep >= 0 ? sep : font_line_height(s.font)) * yscale;
  // Three lines of 20 px centred on y 100 total 60, so they start at 70, 90 and 110.
  double total = line_h * static_cast<double>(lines.size());
  double top = y;
  if (s.valign == VAlign::middle)
    top = y - total / 2;
  else if (s.valign == VAlign::bottom)
    top = y - total;
  for (size_t i = 0; i < lines.size(); ++i) {
    // An empty line draws nothing but still counts in `total` and `i`, so the lines below keep
    // their place.
    if (lines[i].empty()) continue;
    double lw = font_text_width(s.font, lines[i]) * xscale;
    double left = x;
    // Each line is aligned by its own width: one 50 px wide at x 100 starts at 75 when centred and
    // at 50 when right-aligned.
    if (s.halign == HAlign::center)
      left = x - lw / 2;
    else if (s.halign == HAlign::right)
      left = x - lw;
    double ly = top + line_h * static_cast<double>(i);
    // Rounding happens in room px, before the transform; at a fractional view scale the surface
    // position can still be fractional.
    s.backend->text(s.font, lines[i], out_x(std::round(left)), out_y(std::round(ly)), xscale * s.sx,
                    yscale * s.sy, colour, alpha);
  }
}

}  // namespace

void draw_text(double x, double y, const std::string& text) {
  text_impl(x, y, text, -1, -1, 1, 1, st().colour, st().alpha);
}

void draw_text_ext(double x, double y, const std::string& text, double sep, double width) {
  text_impl(x, y, text, sep, width, 1, 1, st().colour, st().alpha);
}

void draw_text_colour(double x, double y, const std::string& text, int colour, double alpha) {
  text_impl(x, y, text, -1, -1, 1, 1, colour, alpha);
}

void draw_text_transformed(double x, double y, const std::string& text, double scale) {
  text_impl(x, y, text, -1, -1, scale, scale, st().colour, st().alpha);
}

void draw_text_transformed(double x, double y, const std::string& text, double xscale,
                           double yscale) {
  text_impl(x, y, text, -1, -1, xscale, yscale, st().colour, st().alpha);
}

// The widest line counts, in the current font, unscaled and unwrapped; text drawn with a scale or
// a wrap width takes up a different space.
double string_width(const std::string& text) {
  double widest = 0;
  for (const std::string& line : text_lines(st().font, text, -1))
    widest = std::max(widest, font_text_width(st().font, line));
  return widest;
}

// Uses the font's own line height, so it does not match draw_text_ext with a `sep` of its own.
double string_height(const std::string& text) {
  return font_line_height(st().font) * static_cast<double>(text_lines(st().font, text, -1).size());
}

// Switching off keeps what was recorded; the log grows until draw_log_clear.
void draw_log_enable(bool on) { st().logging = on; }
const std::vector<DrawCall>& draw_log() { return st().log; }
void draw_log_clear() { st().log.clear(); }

}  // namespace plat
