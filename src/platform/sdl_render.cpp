#include "platform/sdl_render.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#define GAME_HAS_AVX2_PATH 1
#endif

#include "platform/assets.hpp"
#include "platform/fonts_internal.hpp"
#include "platform/letterbox.hpp"
#include "platform/particles.hpp"
#include "platform/pixel_pack.hpp"

namespace plat {
namespace {

Uint8 alpha_byte(double alpha) {
  if (!(alpha > 0)) return 0;  // also NaN
  if (alpha >= 1) return 255;
  return static_cast<Uint8>(std::lround(alpha * 255));
}

void set_modulation(SDL_Texture* tex, int colour, double alpha, Blend blend) {
  SDL_SetTextureColorMod(tex, static_cast<Uint8>(colour_red(colour)),
                         static_cast<Uint8>(colour_green(colour)),
                         static_cast<Uint8>(colour_blue(colour)));
  SDL_SetTextureAlphaMod(tex, alpha_byte(alpha));
  SDL_SetTextureBlendMode(tex, blend == Blend::additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
}

// A whole number of pixels, small enough for an int.
bool whole(double v) { return v == std::floor(v) && std::fabs(v) < 1 << 24; }

// The pixels of a sheet, R, G, B, A bytes: the packed copy the asset build
// writes beside the PNG, else the PNG itself.
bool read_pixels(const std::string& file, int& w, int& h, std::vector<std::uint32_t>& px) {
  if (pixel_pack_read(pixel_pack_path(file), w, h, px)) return true;
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) return false;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  if (!s) return false;
  w = s->w;
  h = s->h;
  px.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
  SDL_LockSurface(s);
  for (int y = 0; y < h; ++y) {
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    std::copy(row, row + w, px.begin() + static_cast<std::ptrdiff_t>(y) * w);
  }
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  return true;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, bool present, std::size_t text_cache_limit)
    : renderer_(renderer),
      present_(present),
      text_limit_(std::max<std::size_t>(1, text_cache_limit)) {
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SdlRenderer::~SdlRenderer() {
  for (Sheet& s : sheets_)
    if (s.texture) SDL_DestroyTexture(s.texture);
  for (TextEntry& e : text_lru_) SDL_DestroyTexture(e.texture);
  if (patch_) SDL_DestroyTexture(patch_);
  if (target_) SDL_DestroyTexture(target_);
}

void SdlRenderer::complain_once(const std::string& what, const std::string& why) {
  if (std::find(complained_.begin(), complained_.end(), what) != complained_.end()) return;
  complained_.push_back(what);
  std::fprintf(stderr, "cannot draw %s: %s\n", what.c_str(), why.c_str());
}

void SdlRenderer::before_room() {
  for (int id = 0; id < sprite_count(); ++id) sheet_for(id);
  for (int id = 0; id < font_count(); ++id) font_handle(id);
}

void SdlRenderer::frame_begin(int out_w, int out_h) {
  out_w = std::max(1, out_w);
  out_h = std::max(1, out_h);
  if (!target_ || out_w != out_w_ || out_h != out_h_) {
    if (target_) SDL_DestroyTexture(target_);
    if (patch_) SDL_DestroyTexture(patch_);
    target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                out_w, out_h);
    if (!target_) complain_once("the output surface", SDL_GetError());
    patch_ = software_ ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STREAMING, out_w, out_h)
                       : nullptr;
    if (patch_) SDL_SetTextureBlendMode(patch_, SDL_BLENDMODE_NONE);
    out_w_ = out_w;
    out_h_ = out_h;
    have_frame_ = false;
  }
  SDL_SetRenderTarget(renderer_, target_);
  SDL_RenderSetClipRect(renderer_, nullptr);
  clip_ = Box{0, 0, out_w_, out_h_};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
}

void SdlRenderer::set_clip(int x, int y, int w, int h) {
  SDL_Rect clip{x, y, std::max(0, w), std::max(0, h)};
  SDL_RenderSetClipRect(renderer_, &clip);
  int right = std::min(out_w_, clip.x + clip.w), bottom = std::min(out_h_, clip.y + clip.h);
  clip_.x = std::max(0, clip.x);
  clip_.y = std::max(0, clip.y);
  clip_.w = std::max(0, right - clip_.x);
  clip_.h = std::max(0, bottom - clip_.y);
}

SdlRenderer::Sheet* SdlRenderer::sheet_for(int sprite) {
  const SpriteInfo* info = sprite_info(sprite);
  if (!info) return nullptr;
  if (sprite >= static_cast<int>(sheets_.size())) sheets_.resize(static_cast<size_t>(sprite) + 1);
  Sheet& sheet = sheets_[static_cast<size_t>(sprite)];
  // A reloaded catalogue may point the same id at another file.
  if (sheet.file != info->file) {
    if (sheet.texture) SDL_DestroyTexture(sheet.texture);
    sheet = Sheet{};
    sheet.file = info->file;
  }
  if (!sheet.texture && !sheet.failed) load_sheet(sheet, sprite);
  return &sheet;
}

void SdlRenderer::load_sheet(Sheet& sheet, int sprite) {
  const SpriteInfo& info = *sprite_info(sprite);
  std::vector<std::uint32_t> px;
  int w = 0, h = 0;
  if (!read_pixels(info.file, w, h, px)) {
    sheet.failed = true;
    complain_once("sheet " + info.name + " (" + info.file + ")", IMG_GetError());
    return;
  }
  auto at = [&](int x, int y) { return px[static_cast<size_t>(y) * w + x]; };
  int cols = std::max(1, info.columns);
  sheet.frames.assign(static_cast<size_t>(std::max(1, info.frames)), FrameLook{});
  for (int f = 0; f < static_cast<int>(sheet.frames.size()); ++f) {
    int fx = (f % cols) * info.w, fy = (f / cols) * info.h;
    int fw = std::min(info.w, w - fx), fh = std::min(info.h, h - fy);
    if (fw <= 0 || fh <= 0 || fw != info.w || fh != info.h) continue;
    FrameLook& look = sheet.frames[static_cast<size_t>(f)];
    look.colour = at(fx, fy);
    look.opaque = look.uniform = true;
    for (int y = fy; y < fy + fh && (look.opaque || look.uniform); ++y)
      for (int x = fx; x < fx + fw; ++x) {
        std::uint32_t p = at(x, y);
        look.opaque = look.opaque && (p >> 24) == 255;
        look.uniform = look.uniform && p == look.colour;
      }
  }

  // An opaque sheet is kept in the output surface's own pixel order, so that
  // drawing it unblended is a plain copy; blending it gives the same pixels
  // in either order.
  bool opaque = std::all_of(px.begin(), px.end(), [](std::uint32_t p) { return p >> 24 == 255; });
  if (opaque)
    for (std::uint32_t& p : px) p = (p & 0xFF00FF00u) | (p & 0xFFu) << 16 | (p >> 16 & 0xFFu);
  SDL_Texture* tex =
      SDL_CreateTexture(renderer_, opaque ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_ABGR8888,
                        SDL_TEXTUREACCESS_STATIC, w, h);
  if (!tex || SDL_UpdateTexture(tex, nullptr, px.data(), w * 4) != 0) {
    if (tex) SDL_DestroyTexture(tex);
    sheet.failed = true;
    sheet.frames.clear();
    complain_once("sheet " + info.name + " (" + info.file + ")", SDL_GetError());
    return;
  }
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
  sheet.texture = tex;

  if (info.name != particle_shape_sheet) return;
  if (std::any_of(px.begin(), px.end(),
                  [](std::uint32_t p) { return (p >> 24) != 0 && (p & 0xFFFFFF) != 0xFFFFFF; }))
    return;
  sheet.w = w;
  sheet.h = h;
  // Three bytes of slack: the wide path reads four bytes at each pixel.
  sheet.alpha.assign(px.size() + 3, 0);
  for (size_t i = 0; i < px.size(); ++i) sheet.alpha[i] = static_cast<std::uint8_t>(px[i] >> 24);
  // Two passes over the sheet give every pixel its distance to the nearest
  // lit one, counting a diagonal step as one.
  sheet.clear_around.assign(px.size(), 255);
  auto d = [&](int x, int y) -> std::uint8_t& {
    return sheet.clear_around[static_cast<size_t>(y) * w + x];
  };
  auto near = [&](int x, int y, int dx, int dy) {
    int nx = x + dx, ny = y + dy;
    if (nx < 0 || ny < 0 || nx >= w || ny >= h) return 255;
    return std::min(255, d(nx, ny) + 1);
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (sheet.alpha[static_cast<size_t>(y) * w + x]) {
        d(x, y) = 0;
        continue;
      }
      int best =
          std::min({near(x, y, -1, 0), near(x, y, -1, -1), near(x, y, 0, -1), near(x, y, 1, -1)});
      d(x, y) = static_cast<std::uint8_t>(std::min<int>(d(x, y), best));
    }
  for (int y = h - 1; y >= 0; --y)
    for (int x = w - 1; x >= 0; --x) {
      int best =
          std::min({near(x, y, 1, 0), near(x, y, 1, 1), near(x, y, 0, 1), near(x, y, -1, 1)});
      d(x, y) = static_cast<std::uint8_t>(std::min<int>(d(x, y), best));
    }
}

bool SdlRenderer::read_patch(const Box& box) {
  SDL_Rect rect{box.x, box.y, box.w, box.h};
  patch_pixels_.resize(static_cast<size_t>(box.w) * static_cast<size_t>(box.h));
  return SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_ARGB8888, patch_pixels_.data(),
                              box.w * 4) == 0;
}

void SdlRenderer::write_patch(const Box& box) {
  SDL_Rect local{0, 0, box.w, box.h}, rect{box.x, box.y, box.w, box.h};
  SDL_UpdateTexture(patch_, &local, patch_pixels_.data(), box.w * 4);
  SDL_RenderCopy(renderer_, patch_, &local, &rect);
}

void SdlRenderer::fill(const Box& box, int r, int g, int b, int a) {
  // SDL's own blended fill: d * (255 - a) / 255 + c * a / 255 for each
  // channel, each product rounded down (alpha: c = 255). On the software
  // renderer the same sums are done here, many pixels at once.
  Box in{std::max(box.x, clip_.x), std::max(box.y, clip_.y), 0, 0};
  in.w = std::min(box.x + box.w, clip_.x + clip_.w) - in.x;
  in.h = std::min(box.y + box.h, clip_.y + clip_.h) - in.y;
  if (in.w <= 0 || in.h <= 0) return;
  if (patch_ && read_patch(in)) {
    fill_pixels(patch_pixels_.data(), patch_pixels_.size(), r, g, b, a);
    write_patch(in);
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(r), static_cast<Uint8>(g),
                         static_cast<Uint8>(b), static_cast<Uint8>(a));
  SDL_Rect rect{box.x, box.y, box.w, box.h};
  SDL_RenderFillRect(renderer_, &rect);
}

void SdlRenderer::sprite(int sprite, int frame, Rect src, double x, double y, double w, double h,
                         double px, double py, double angle, int colour, double alpha,
                         Blend blend) {
  Uint8 a = alpha_byte(alpha);
  if (w == 0 || h == 0 || a == 0) return;
  Sheet* sheet = sheet_for(sprite);
  if (!sheet || !sheet->texture) return;
  SDL_Texture* tex = sheet->texture;
  SDL_Rect from{static_cast<int>(std::lround(src.x)), static_cast<int>(std::lround(src.y)),
                static_cast<int>(std::lround(src.w)), static_cast<int>(std::lround(src.h))};
  // A negative size mirrors the picture about the pivot: the box then
  // reaches from the pivot's other side.
  double left = x - px + std::min(w, 0.0);
  double top = y - py + std::min(h, 0.0);

  // Two shortcuts that leave the very pixels SDL's own copy would: a frame
  // of one colour is a filled box, and an opaque frame at its own size
  // needs no blending.
  if (angle == 0 && blend == Blend::normal && frame >= 0 &&
      frame < static_cast<int>(sheet->frames.size()) && whole(left) && whole(top) && whole(w) &&
      whole(h)) {
    const FrameLook& look = sheet->frames[static_cast<size_t>(frame)];
    Box box{static_cast<int>(left), static_cast<int>(top), static_cast<int>(std::fabs(w)),
            static_cast<int>(std::fabs(h))};
    bool tinted = colour != c_white || a != 255;
    bool scaled = box.w != from.w || box.h != from.h;
    if (look.uniform) {
      int ta = static_cast<int>(look.colour >> 24) * a / 255;
      // Unscaled and untinted, SDL blends a see-through pixel its own way.
      if (ta == 255 || tinted || scaled) {
        auto channel = [&](int shift, int mod) {
          return static_cast<int>((look.colour >> shift) & 255) * mod / 255;
        };
        if (ta > 0)
          fill(box, channel(0, colour_red(colour)), channel(8, colour_green(colour)),
               channel(16, colour_blue(colour)), ta);
        return;
      }
    } else if (look.opaque && !tinted && !scaled && w > 0 && h > 0) {
      SDL_SetTextureColorMod(tex, 255, 255, 255);
      SDL_SetTextureAlphaMod(tex, 255);
      SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
      SDL_Rect to{box.x, box.y, box.w, box.h};
      SDL_RenderCopy(renderer_, tex, &from, &to);
      return;
    }
  }

  SDL_FRect to{static_cast<float>(left), static_cast<float>(top), static_cast<float>(std::fabs(w)),
               static_cast<float>(std::fabs(h))};
  SDL_FPoint pivot{static_cast<float>(x - left), static_cast<float>(y - top)};
  int flip = SDL_FLIP_NONE;
  if (w < 0) flip |= SDL_FLIP_HORIZONTAL;
  if (h < 0) flip |= SDL_FLIP_VERTICAL;
  set_modulation(tex, colour, alpha, blend);
  // Our angles turn counter-clockwise on screen, SDL's clockwise.
  SDL_RenderCopyExF(renderer_, tex, &from, &to, -angle, &pivot,
                    static_cast<SDL_RendererFlip>(flip));
}

// ---- Particles on the software renderer ---------------------------------
//
// SDL's software renderer turns and scales each picture through temporary
// surfaces; a glow of a dozen screen-sized rings took 35 ms a frame. Here a
// run of shape particles is blended by our own code straight into the
// pixels under it, each pixel rounded once, and only the shape's lit pixels
// are visited.

bool SdlRenderer::rasterizable(const BatchSprite& s) {
  if (!software_ || !patch_ || s.w == 0 || s.h == 0) return false;
  if (!std::isfinite(s.x) || !std::isfinite(s.y) || !std::isfinite(s.w) || !std::isfinite(s.h) ||
      !std::isfinite(s.px) || !std::isfinite(s.py) || !std::isfinite(s.angle))
    return false;
  Sheet* sheet = sheet_for(s.sprite);
  if (!sheet || sheet->alpha.empty()) return false;
  return s.src.x >= 0 && s.src.y >= 0 && s.src.w >= 1 && s.src.h >= 1 &&
         s.src.x + s.src.w <= sheet->w && s.src.y + s.src.h <= sheet->h;
}

namespace {

constexpr double deg = std::numbers::pi / 180;
// floor(t / 255) for t up to 255 * 255, without the division.
inline std::uint32_t div255(std::uint32_t t) { return (t + 1 + (t >> 8)) >> 8; }

}  // namespace

void fill_pixels(std::uint32_t* px, std::size_t n, int r, int g, int b, int a) {
  const auto keep = static_cast<std::uint32_t>(255 - a);
  const std::uint32_t add = div255(static_cast<std::uint32_t>(255 * a)) << 24 |
                            div255(static_cast<std::uint32_t>(r * a)) << 16 |
                            div255(static_cast<std::uint32_t>(g * a)) << 8 |
                            div255(static_cast<std::uint32_t>(b * a));
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
  const __m128i k = _mm_set1_epi16(static_cast<short>(keep));
  const __m128i plus = _mm_set1_epi32(static_cast<int>(add));
  auto scale = [&](__m128i half) {  // eight channels times keep / 255, rounded down
    __m128i t = _mm_mullo_epi16(half, k);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, one), _mm_srli_epi16(t, 8)), 8);
  };
  for (; i + 4 <= n; i += 4) {
    auto* at = reinterpret_cast<__m128i*>(px + i);
    __m128i d = _mm_loadu_si128(at);
    __m128i lo = scale(_mm_unpacklo_epi8(d, zero)), hi = scale(_mm_unpackhi_epi8(d, zero));
    _mm_storeu_si128(at, _mm_add_epi8(_mm_packus_epi16(lo, hi), plus));
  }
#endif
  for (; i < n; ++i) {
    std::uint32_t d = px[i], out = 0;
    for (int shift = 0; shift < 32; shift += 8) out |= div255(((d >> shift) & 255) * keep) << shift;
    px[i] = out + add;  // no channel carries: each stays within 255
  }
}

namespace {

// Frame positions along an output row are stepped in 16.16 fixed point.
constexpr int frac_bits = 16;
constexpr double fixed_one = 1 << frac_bits;

// One particle's mapping from output pixels back into its frame.
struct Placed {
  int left, top, right, bottom;  // output pixels it may touch, clipped
  double x, y, px, py, cosa, sina, kx, ky;
  int sx, sy, sw, sh;  // the frame in the sheet
  int colour[3];
  double alpha;
};

// Narrows [lo, hi] to the output columns where t0 + dt * X lies in
// [0, size), widened by one either side; each pixel is checked again.
bool span(double t0, double dt, double size, double& lo, double& hi) {
  if (dt == 0) return t0 >= 0 && t0 < size;
  double a = -t0 / dt, b = (size - t0) / dt;
  lo = std::max(lo, std::floor(std::min(a, b)) - 1);
  hi = std::min(hi, std::ceil(std::max(a, b)) + 1);
  return lo <= hi;
}

std::int64_t to_fixed(double v) { return std::llround(v * fixed_one); }

// Narrows [k_lo, k_hi] to the steps k at which t0 + dt * k lies in
// [0, size); false when none is left.
bool inside_steps(std::int64_t t0, std::int64_t dt, std::int64_t size, std::int64_t& k_lo,
                  std::int64_t& k_hi) {
  auto floor_div = [](std::int64_t a, std::int64_t b) {  // b > 0
    return a >= 0 ? a / b : -((-a + b - 1) / b);
  };
  if (dt == 0) return t0 >= 0 && t0 < size && k_lo <= k_hi;
  if (dt < 0) {
    // t0 + dt k in [0, size)  <=>  (size - 1 - t0) + (-dt) k in [0, size)
    return inside_steps(size - 1 - t0, -dt, size, k_lo, k_hi);
  }
  k_lo = std::max(k_lo, -floor_div(t0, dt));  // ceil(-t0 / dt)
  k_hi = std::min(k_hi, floor_div(size - 1 - t0, dt));
  return k_lo <= k_hi;
}

// Adds the bytes of `light` to those of `d`, each capped at 255.
inline std::uint32_t add_capped(std::uint32_t d, std::uint32_t light) {
  std::uint32_t sum = (d & 0x7F7F7F7Fu) + (light & 0x7F7F7F7Fu);
  sum ^= (d ^ light) & 0x80808080u;
  std::uint32_t carry = ((d & light) | ((d | light) & ~sum)) & 0x80808080u;
  return sum | ((carry >> 7) * 0xFFu);
}

void add_capped(std::uint32_t* to, std::int64_t n, std::uint32_t light) {
  std::int64_t i = 0;
#if defined(__SSE2__)
  const __m128i l = _mm_set1_epi32(static_cast<int>(light));
  for (; i + 4 <= n; i += 4) {
    auto* at = reinterpret_cast<__m128i*>(to + i);
    _mm_storeu_si128(at, _mm_adds_epu8(_mm_loadu_si128(at), l));
  }
#endif
  for (; i < n; ++i) to[i] = add_capped(to[i], light);
}

// One row of additive light: steps k in [k, k_hi] land on out[k]; the
// frame position (u, v), 16.16, moves by (su, sv) a step.
struct LightRow {
  const std::uint8_t* alpha;  // the frame's first pixel; `stride` bytes a row
  const std::uint8_t* clear;  // distance to the nearest lit pixel, likewise
  std::int32_t stride;
  const std::uint32_t* light_of;
  double per_pixel;  // steps a frame pixel of distance buys
};

// An empty frame pixel: how many steps may be jumped at once.
inline std::int64_t jump_over(const LightRow& r, size_t at) {
  int clear = r.clear[at];
  return clear > 1 ? static_cast<std::int64_t>((clear - 1) * r.per_pixel) : 0;
}

#if defined(GAME_HAS_AVX2_PATH)
// Eight pixels at a time, the frame's alphas and their light gathered.
__attribute__((target("avx2"))) std::int64_t light_row_avx2(const LightRow& r, std::uint32_t* out,
                                                            std::int64_t k, std::int64_t k_hi,
                                                            std::int32_t& u, std::int32_t& v,
                                                            std::int32_t su, std::int32_t sv) {
  const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  const __m256i step_u = _mm256_mullo_epi32(lane, _mm256_set1_epi32(su));
  const __m256i step_v = _mm256_mullo_epi32(lane, _mm256_set1_epi32(sv));
  const __m256i stride = _mm256_set1_epi32(r.stride), low_byte = _mm256_set1_epi32(255);
  const auto* alpha = reinterpret_cast<const int*>(r.alpha);
  const auto* light_of = reinterpret_cast<const int*>(r.light_of);
  while (k + 8 <= k_hi + 1) {
    __m256i pu = _mm256_add_epi32(_mm256_set1_epi32(u), step_u);
    __m256i pv = _mm256_add_epi32(_mm256_set1_epi32(v), step_v);
    __m256i at = _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srai_epi32(pv, frac_bits), stride),
                                  _mm256_srai_epi32(pu, frac_bits));
    // Four bytes read at each offset, the first kept: the planes carry
    // three bytes of slack at their end.
    __m256i a = _mm256_and_si256(_mm256_i32gather_epi32(alpha, at, 1), low_byte);
    std::int64_t n = 8;
    if (_mm256_testz_si256(a, a)) {
      n = std::min(k_hi - k + 1,
                   std::max<std::int64_t>(
                       8, jump_over(r, static_cast<size_t>(_mm256_cvtsi256_si32(at))) + 1));
    } else {
      __m256i light = _mm256_i32gather_epi32(light_of, a, 4);
      auto* to = reinterpret_cast<__m256i*>(out + k);
      _mm256_storeu_si256(to, _mm256_adds_epu8(_mm256_loadu_si256(to), light));
    }
    k += n;
    u += static_cast<std::int32_t>(su * n);
    v += static_cast<std::int32_t>(sv * n);
  }
  return k;
}

const bool has_avx2 = __builtin_cpu_supports("avx2");
#endif

// The same, a pixel at a time; after the wide path, for the rest.
void light_row(const LightRow& r, std::uint32_t* out, std::int64_t k, std::int64_t k_hi,
               std::int32_t u, std::int32_t v, std::int32_t su, std::int32_t sv) {
#if defined(GAME_HAS_AVX2_PATH)
  if (has_avx2) k = light_row_avx2(r, out, k, k_hi, u, v, su, sv);
#endif
  while (k <= k_hi) {
    size_t at = static_cast<size_t>((v >> frac_bits) * r.stride + (u >> frac_bits));
    std::int64_t n = 1;
    if (int ta = r.alpha[at])
      out[k] = add_capped(out[k], r.light_of[ta]);
    else
      n = std::min(k_hi - k + 1, jump_over(r, at) + 1);
    k += n;
    u += static_cast<std::int32_t>(su * n);
    v += static_cast<std::int32_t>(sv * n);
  }
}

}  // namespace

void SdlRenderer::raster_run(const BatchSprite* sprites, std::size_t count, Blend blend) {
  std::vector<Placed> placed;
  placed.reserve(count);
  int left = clip_.x + clip_.w, top = clip_.y + clip_.h, right = clip_.x, bottom = clip_.y;
  for (std::size_t i = 0; i < count; ++i) {
    const BatchSprite& s = sprites[i];
    Placed p{};
    p.alpha = std::min(1.0, s.alpha);
    // SDL's own copy draws nothing narrower or lower than a pixel.
    if (!(p.alpha > 0) || !(std::fabs(s.w) >= 1) || !(std::fabs(s.h) >= 1)) continue;
    p.cosa = s.angle == 0 ? 1 : std::cos(s.angle * deg);
    p.sina = s.angle == 0 ? 0 : std::sin(s.angle * deg);
    p.x = s.x;
    p.y = s.y;
    p.px = s.px;
    p.py = s.py;
    p.sx = static_cast<int>(s.src.x);
    p.sy = static_cast<int>(s.src.y);
    p.sw = static_cast<int>(s.src.w);
    p.sh = static_cast<int>(s.src.h);
    p.kx = p.sw / s.w;
    p.ky = p.sh / s.h;
    p.colour[0] = colour_red(s.colour);
    p.colour[1] = colour_green(s.colour);
    p.colour[2] = colour_blue(s.colour);
    double min_x = 1e18, min_y = 1e18, max_x = -1e18, max_y = -1e18;
    for (double lx : {-s.px, s.w - s.px})
      for (double ly : {-s.py, s.h - s.py}) {
        double ox = s.x + lx * p.cosa + ly * p.sina, oy = s.y - lx * p.sina + ly * p.cosa;
        min_x = std::min(min_x, ox);
        max_x = std::max(max_x, ox);
        min_y = std::min(min_y, oy);
        max_y = std::max(max_y, oy);
      }
    p.left = static_cast<int>(std::max<double>(clip_.x, std::floor(min_x)));
    p.top = static_cast<int>(std::max<double>(clip_.y, std::floor(min_y)));
    p.right = static_cast<int>(std::min<double>(clip_.x + clip_.w, std::ceil(max_x)));
    p.bottom = static_cast<int>(std::min<double>(clip_.y + clip_.h, std::ceil(max_y)));
    if (p.left >= p.right || p.top >= p.bottom) continue;
    left = std::min(left, p.left);
    top = std::min(top, p.top);
    right = std::max(right, p.right);
    bottom = std::max(bottom, p.bottom);
    placed.push_back(p);
  }
  if (placed.empty()) return;

  const int bw = right - left;
  const Box patch{left, top, bw, bottom - top};
  if (!read_patch(patch)) return;
  std::uint32_t* out = patch_pixels_.data();
  const bool additive = blend == Blend::additive;

  const Sheet& sheet = *sheet_for(sprites[0].sprite);
  const std::uint8_t* alpha = sheet.alpha.data();
  const std::uint8_t* clear_around = sheet.clear_around.data();
  std::uint32_t light_of[256];  // additive: the light a texel of this alpha adds
  int cover_of[256];            // normal: its opacity, 65536 for full
  for (const Placed& p : placed) {
    for (int ta = 0; ta < 256; ++ta) {
      int cover = static_cast<int>(std::lround(ta * p.alpha * 65536 / 255));
      cover_of[ta] = cover;
      auto part = [&](int c) {
        return static_cast<std::uint32_t>((p.colour[c] * cover + 32768) >> 16);
      };
      light_of[ta] = part(0) << 16 | part(1) << 8 | part(2);
    }
    // Blends the frame pixel of alpha `ta` into n output pixels from `at` on.
    auto paint = [&](size_t at, std::int64_t n, int ta) {
      std::uint32_t* to = out + at;
      if (additive) {
        add_capped(to, n, light_of[ta]);
        return;
      }
      const int cover = cover_of[ta];
      for (std::int64_t i = 0; i < n; ++i) {
        const std::uint32_t d = to[i];
        auto mix = [&](int shift, int want) {
          int v = static_cast<int>((d >> shift) & 255);
          return static_cast<std::uint32_t>(v + (((want - v) * cover + 32768) >> 16)) << shift;
        };
        to[i] = mix(24, 255) | mix(16, p.colour[0]) | mix(8, p.colour[1]) | mix(0, p.colour[2]);
      }
    };
    const std::int64_t frame_w = static_cast<std::int64_t>(p.sw) << frac_bits;
    const std::int64_t frame_h = static_cast<std::int64_t>(p.sh) << frac_bits;
    const double du = p.cosa * p.kx, dv = p.sina * p.ky;
    const std::int64_t step_u = to_fixed(du), step_v = to_fixed(dv);
    const auto su = static_cast<std::int32_t>(step_u), sv = static_cast<std::int32_t>(step_v);
    // Over an empty stretch the walk jumps as far as the nearest lit pixel
    // allows: k steps move the frame position by at most ceil(k * step).
    const double per_pixel = 1 / std::max(std::fabs(du), std::fabs(dv));
    const std::uint8_t* frame = alpha + static_cast<size_t>(p.sy) * sheet.w + p.sx;
    const LightRow row_of_light{frame, clear_around + static_cast<size_t>(p.sy) * sheet.w + p.sx,
                                sheet.w, light_of, per_pixel};
    for (int oy = p.top; oy < p.bottom; ++oy) {
      // Frame coordinates along this row, at pixel centres: u0 + du * X.
      double cy = oy + 0.5 - p.y;
      double u0 = ((0.5 - p.x) * p.cosa - cy * p.sina + p.px) * p.kx;
      double v0 = ((0.5 - p.x) * p.sina + cy * p.cosa + p.py) * p.ky;
      double lo = p.left, hi = p.right - 1;
      if (!span(u0, du, p.sw, lo, hi) || !span(v0, dv, p.sh, lo, hi)) continue;
      // The steps at which the frame position is inside the frame, exactly,
      // so that the walk needs no test.
      const std::int64_t u_lo = to_fixed(u0 + du * lo), v_lo = to_fixed(v0 + dv * lo);
      std::int64_t k_lo = 0, k_hi = static_cast<std::int64_t>(hi - lo);
      if (!inside_steps(u_lo, step_u, frame_w, k_lo, k_hi) ||
          !inside_steps(v_lo, step_v, frame_h, k_lo, k_hi))
        continue;
      auto u = static_cast<std::int32_t>(u_lo + step_u * k_lo);
      auto v = static_cast<std::int32_t>(v_lo + step_v * k_lo);
      const size_t first =
          static_cast<size_t>(oy - top) * bw + static_cast<size_t>(static_cast<int>(lo) - left);
      if (additive) {
        light_row(row_of_light, out + first, k_lo, k_hi, u, v, su, sv);
        continue;
      }
      for (std::int64_t k = k_lo; k <= k_hi;) {
        size_t at = static_cast<size_t>((v >> frac_bits) * sheet.w + (u >> frac_bits));
        std::int64_t n = 1;
        if (int ta = frame[at])
          paint(first + static_cast<size_t>(k), 1, ta);
        else
          n = std::min(k_hi - k + 1, jump_over(row_of_light, at) + 1);
        k += n;
        u += static_cast<std::int32_t>(su * n);
        v += static_cast<std::int32_t>(sv * n);
      }
    }
  }
  write_patch(patch);
}

void SdlRenderer::sprite_batch(const BatchSprite* sprites, std::size_t count, Blend blend) {
  std::size_t i = 0;
  while (i < count) {
    std::size_t j = i;
    // A run drawn by our own code must come from one sheet.
    while (j < count && rasterizable(sprites[j]) && sprites[j].sprite == sprites[i].sprite) ++j;
    if (j > i) {
      raster_run(sprites + i, j - i, blend);
      i = j;
      continue;
    }
    const BatchSprite& s = sprites[i++];
    sprite(s.sprite, s.frame, s.src, s.x, s.y, s.w, s.h, s.px, s.py, s.angle, s.colour, s.alpha,
           blend);
  }
}

void SdlRenderer::rectangle(double x1, double y1, double x2, double y2, int colour, double alpha,
                            bool outline) {
  Uint8 a = alpha_byte(alpha);
  if (a == 0) return;
  if (!outline && whole(x1) && whole(y1) && whole(x2) && whole(y2)) {
    fill(Box{static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2 - x1),
             static_cast<int>(y2 - y1)},
         colour_red(colour), colour_green(colour), colour_blue(colour), a);
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(colour_red(colour)),
                         static_cast<Uint8>(colour_green(colour)),
                         static_cast<Uint8>(colour_blue(colour)), a);
  // The box reaches from (x1, y1) up to but not including (x2, y2), so a
  // box from 0,0 to 480,800 covers the play view exactly.
  SDL_FRect box{static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2 - x1),
                static_cast<float>(y2 - y1)};
  if (outline)
    SDL_RenderDrawRectF(renderer_, &box);
  else
    SDL_RenderFillRectF(renderer_, &box);
}

const SdlRenderer::TextEntry* SdlRenderer::text_texture(int font, const std::string& utf8) {
  std::string key = std::to_string(font) + '\n' + utf8;
  if (auto found = text_index_.find(key); found != text_index_.end()) {
    text_lru_.splice(text_lru_.begin(), text_lru_, found->second);
    return &*found->second;
  }
  TTF_Font* handle = font_handle(font);
  if (!handle) {
    const FontInfo* info = font_info(font);
    complain_once(
        info ? "font " + info->name + " (" + info->file + ")" : "font " + std::to_string(font),
        info ? TTF_GetError() : "not in the catalogue");
    return nullptr;
  }
  // Rendered white once; colour and opacity are applied when drawn.
  SDL_Surface* surface =
      TTF_RenderUTF8_Blended(handle, utf8.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surface) return nullptr;
  SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, surface);
  int w = surface->w, h = surface->h;
  SDL_FreeSurface(surface);
  if (!tex) return nullptr;
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  while (text_lru_.size() >= text_limit_) {
    text_index_.erase(std::to_string(text_lru_.back().font) + '\n' + text_lru_.back().text);
    SDL_DestroyTexture(text_lru_.back().texture);
    text_lru_.pop_back();
  }
  text_lru_.push_front(TextEntry{font, utf8, tex, w, h});
  text_index_.emplace(std::move(key), text_lru_.begin());
  return &text_lru_.front();
}

void SdlRenderer::text(int font, const std::string& utf8, double x, double y, double scale,
                       int colour, double alpha) {
  if (utf8.empty() || !(scale > 0) || alpha_byte(alpha) == 0) return;
  const TextEntry* entry = text_texture(font, utf8);
  if (!entry) return;
  SDL_FRect to{static_cast<float>(x), static_cast<float>(y), static_cast<float>(entry->w * scale),
               static_cast<float>(entry->h * scale)};
  set_modulation(entry->texture, colour, alpha, Blend::normal);
  SDL_RenderCopyF(renderer_, entry->texture, nullptr, &to);
}

void SdlRenderer::frame_end() {
  if (!target_) return;
  have_frame_ = true;
  SDL_SetRenderTarget(renderer_, nullptr);
  if (!present_) return;
  int win_w = 0, win_h = 0;
  SDL_GetRendererOutputSize(renderer_, &win_w, &win_h);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  Letterbox box = letterbox_fit(out_w_, out_h_, win_w, win_h);
  SDL_Rect to{box.x, box.y, box.w, box.h};
  SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(target_, SDL_ScaleModeLinear);
  SDL_RenderCopy(renderer_, target_, nullptr, &to);
  SDL_RenderPresent(renderer_);
}

SDL_Surface* SdlRenderer::read_output() {
  if (!target_ || !have_frame_) return nullptr;
  SDL_Surface* out =
      SDL_CreateRGBSurfaceWithFormat(0, out_w_, out_h_, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, target_);
  int ok =
      SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out->pixels, out->pitch);
  SDL_SetRenderTarget(renderer_, previous);
  if (ok != 0) {
    SDL_FreeSurface(out);
    return nullptr;
  }
  return out;
}

}  // namespace plat
