#include "platform/sdl_render.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/assets.hpp"
#include "platform/fonts_internal.hpp"
#include "platform/letterbox.hpp"
#include "platform/particles.hpp"
#include "platform/pixel_pack.hpp"
#include "platform/runtime.hpp"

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

// An (A, B, G, R) pixel as (A, R, G, B), and back.
inline std::uint32_t red_blue_swapped(std::uint32_t p) {
  return (p & 0xFF00FF00u) | (p & 0xFFu) << 16 | (p >> 16 & 0xFFu);
}
#if defined(__SSE2__)
inline __m128i red_blue_swapped(__m128i p) {
  const __m128i keep = _mm_set1_epi32(static_cast<int>(0xFF00FF00u)), low = _mm_set1_epi32(0xFF);
  return _mm_or_si128(_mm_and_si128(p, keep),
                      _mm_or_si128(_mm_slli_epi32(_mm_and_si128(p, low), 16),
                                   _mm_and_si128(_mm_srli_epi32(p, 16), low)));
}
#endif

void swap_red_blue(std::uint32_t* px, size_t n) {
  size_t i = 0;
#if defined(__SSE2__)
  for (; i + 4 <= n; i += 4) {
    auto* at = reinterpret_cast<__m128i*>(px + i);
    _mm_storeu_si128(at, red_blue_swapped(_mm_loadu_si128(at)));
  }
#endif
  for (; i < n; ++i) px[i] = red_blue_swapped(px[i]);
}

// Finite in every number that places it.
bool finite(const PlacedSprite& s) {
  return std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(s.w) && std::isfinite(s.h) &&
         std::isfinite(s.px) && std::isfinite(s.py) && std::isfinite(s.angle);
}

// A source box of at least a pixel each way, wholly inside a w x h sheet.
bool inside_sheet(const Rect& src, double w, double h) {
  return src.x >= 0 && src.y >= 0 && src.w >= 1 && src.h >= 1 && src.x + src.w <= w &&
         src.y + src.h <= h;
}

// floor(t / 255) for t up to 255 * 255, without the division.
inline std::uint32_t div255(std::uint32_t t) { return (t + 1 + (t >> 8)) >> 8; }
#if defined(__SSE2__)
// The same in eight 16-bit lanes; `one` holds 1 in each.
inline __m128i div255_lanes(__m128i t, __m128i one) {
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, one), _mm_srli_epi16(t, 8)), 8);
}
#endif

// How SDL's software renderer blends one tinted or scaled picture: texture
// pixels in (A, R, G, B) order when `argb`, else (A, B, G, R); the tint, the
// opacity (0..255), and adding instead of blending over.
struct ExactLook {
  bool argb;
  int r, g, b, a;
  bool additive;
};

// SDL's own blend of an untinted see-through picture at its own size, its
// texture in (A, B, G, R) order: each colour channel d + (s - d) * a / 256
// and the alpha a + dA * (255 - a) / 256, both rounded down; a pixel of
// alpha 255 is copied and one of alpha 0 left out. out[i] gets src[i].
void plain_row(std::uint32_t* out, const std::uint32_t* src, int n) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i alpha_lanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  // What the destination is weighed by: 256 - a for colour, 255 - a for alpha.
  const __m128i keep_base = _mm_set_epi16(255, 256, 256, 256, 255, 256, 256, 256);
  const __m128i full = _mm_set1_epi32(0xFF);
  auto half = [&](__m128i s16, __m128i d16) {  // two pixels, a channel to a 16-bit lane
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, _MM_SHUFFLE(3, 3, 3, 3)),
                                          _MM_SHUFFLE(3, 3, 3, 3));
    const __m128i by_src = _mm_andnot_si128(alpha_lanes, a);
    const __m128i by_dst = _mm_sub_epi16(keep_base, a);
    const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(s16, by_src), _mm_mullo_epi16(d16, by_dst));
    return _mm_add_epi16(_mm_srli_epi16(sum, 8), _mm_and_si128(alpha_lanes, a));
  };
  for (; i + 4 <= n; i += 4) {
    const __m128i t = red_blue_swapped(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i)));
    auto* at = reinterpret_cast<__m128i*>(out + i);
    const __m128i alpha = _mm_srli_epi32(t, 24);
    const __m128i opaque = _mm_cmpeq_epi32(alpha, full), clear = _mm_cmpeq_epi32(alpha, zero);
    // Wholly clear or wholly opaque, as most of a picture is: what is
    // under it is not read.
    if (_mm_movemask_epi8(clear) == 0xFFFF) continue;
    if (_mm_movemask_epi8(opaque) == 0xFFFF) {
      _mm_storeu_si128(at, t);
      continue;
    }
    const __m128i d = _mm_loadu_si128(at);
    __m128i result = _mm_packus_epi16(half(_mm_unpacklo_epi8(t, zero), _mm_unpacklo_epi8(d, zero)),
                                      half(_mm_unpackhi_epi8(t, zero), _mm_unpackhi_epi8(d, zero)));
    result = _mm_or_si128(_mm_and_si128(opaque, t), _mm_andnot_si128(opaque, result));
    result = _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, result));
    _mm_storeu_si128(at, result);
  }
#endif
  for (; i < n; ++i) {
    const std::uint32_t t = red_blue_swapped(src[i]), a = t >> 24;
    if (a == 0) continue;
    if (a == 255) {
      out[i] = t;
      continue;
    }
    const std::uint32_t d = out[i];
    auto channel = [&](int shift) {
      const std::uint32_t sc = (t >> shift) & 255, dc = (d >> shift) & 255;
      return ((sc * a + dc * (256 - a)) >> 8) << shift;
    };
    out[i] = (a + (((d >> 24) * (255 - a)) >> 8)) << 24 | channel(16) | channel(8) | channel(0);
  }
}

// One row of it: out[i] gets src[columns[i]].
void exact_row(std::uint32_t* out, const std::uint32_t* src, const int* columns, int n,
               const ExactLook& look) {
  int i = 0;
#if defined(__SSE2__)
  // Two pixels to a register, a channel to each 16-bit lane (B, G, R, A).
  const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
  const __m128i full = _mm_set1_epi16(255);
  const __m128i alpha_lanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  const auto mr = static_cast<short>(look.r), mg = static_cast<short>(look.g),
             mb = static_cast<short>(look.b), ma = static_cast<short>(look.a);
  const __m128i mods = _mm_set_epi16(ma, mr, mg, mb, ma, mr, mg, mb);
  auto lanes255 = [&](__m128i t) { return div255_lanes(t, one); };
  auto source = [&](__m128i two) {  // texture bytes to B, G, R, A lanes, tinted and faded
    __m128i c = _mm_unpacklo_epi8(two, zero);
    if (!look.argb) {  // (A, B, G, R): swap the R and B lanes
      c = _mm_shufflelo_epi16(c, _MM_SHUFFLE(3, 0, 1, 2));
      c = _mm_shufflehi_epi16(c, _MM_SHUFFLE(3, 0, 1, 2));
    }
    c = lanes255(_mm_mullo_epi16(c, mods));
    // Premultiplied: colour times its alpha, the alpha lane kept.
    __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(c, _MM_SHUFFLE(3, 3, 3, 3)),
                                    _MM_SHUFFLE(3, 3, 3, 3));
    __m128i by = _mm_or_si128(_mm_andnot_si128(alpha_lanes, a), _mm_and_si128(alpha_lanes, full));
    return std::pair{lanes255(_mm_mullo_epi16(c, by)), a};
  };
  const __m128i alpha_bytes = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  for (; i + 4 <= n; i += 4) {
    const __m128i texels =
        _mm_set_epi32(static_cast<int>(src[columns[i + 3]]), static_cast<int>(src[columns[i + 2]]),
                      static_cast<int>(src[columns[i + 1]]), static_cast<int>(src[columns[i]]));
    // Four clear pixels change nothing, blended over or added.
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(texels, alpha_bytes), zero)) == 0xFFFF)
      continue;
    auto [s_lo, a_lo] = source(texels);
    auto [s_hi, a_hi] = source(_mm_unpackhi_epi64(texels, texels));
    auto* at = reinterpret_cast<__m128i*>(out + i);
    const __m128i d = _mm_loadu_si128(at);
    __m128i result;
    if (look.additive) {
      // Colour added, each channel capped; the alpha kept.
      __m128i s8 = _mm_packus_epi16(_mm_andnot_si128(alpha_lanes, s_lo),
                                    _mm_andnot_si128(alpha_lanes, s_hi));
      result = _mm_adds_epu8(d, s8);
    } else {
      auto over = [&](__m128i d16, __m128i s16, __m128i a16) {
        return _mm_add_epi16(s16, lanes255(_mm_mullo_epi16(d16, _mm_sub_epi16(full, a16))));
      };
      result = _mm_packus_epi16(over(_mm_unpacklo_epi8(d, zero), s_lo, a_lo),
                                over(_mm_unpackhi_epi8(d, zero), s_hi, a_hi));
    }
    _mm_storeu_si128(at, result);
  }
#endif
  for (; i < n; ++i) {
    const std::uint32_t t = src[columns[i]];
    // Texture channels: R in the low byte (A, B, G, R), or in the third
    // (A, R, G, B) for sheets kept in the output surface's own order.
    unsigned sr = look.argb ? (t >> 16) & 255 : t & 255, sg = (t >> 8) & 255,
             sb = look.argb ? t & 255 : (t >> 16) & 255, sa = t >> 24;
    sr = div255(sr * static_cast<unsigned>(look.r));
    sg = div255(sg * static_cast<unsigned>(look.g));
    sb = div255(sb * static_cast<unsigned>(look.b));
    sa = div255(sa * static_cast<unsigned>(look.a));
    sr = div255(sr * sa);
    sg = div255(sg * sa);
    sb = div255(sb * sa);
    const std::uint32_t d = out[i];
    unsigned dr = (d >> 16) & 255, dg = (d >> 8) & 255, db = d & 255, da = d >> 24;
    if (look.additive) {
      dr = std::min(255u, sr + dr);
      dg = std::min(255u, sg + dg);
      db = std::min(255u, sb + db);
    } else {
      const unsigned keep = 255 - sa;
      dr = sr + div255(keep * dr);
      dg = sg + div255(keep * dg);
      db = sb + div255(keep * db);
      da = sa + div255(keep * da);
    }
    out[i] = da << 24 | dr << 16 | dg << 8 | db;
  }
}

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
    return div255_lanes(_mm_mullo_epi16(half, k), one);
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

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, bool present, std::size_t text_cache_limit)
    : outer_(renderer),
      renderer_(renderer),
      present_(present),
      text_limit_(std::max<std::size_t>(1, text_cache_limit)) {
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(outer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  // Made at the game's own size now, as sheets load before the first frame.
  if (software_) make_frame(view_width, view_height);
}

SdlRenderer::~SdlRenderer() {
  drop_textures();
  if (renderer_ != outer_) SDL_DestroyRenderer(renderer_);
  if (frame_) SDL_FreeSurface(frame_);
  if (shown_) SDL_DestroyTexture(shown_);
  if (target_) SDL_DestroyTexture(target_);
}

void SdlRenderer::drop_textures() {
  for (Sheet& s : sheets_)
    if (s.texture) SDL_DestroyTexture(s.texture);
  sheets_.clear();
  for (TextEntry& e : text_lru_) SDL_DestroyTexture(e.texture);
  text_lru_.clear();
  text_index_.clear();
}

bool SdlRenderer::make_frame(int w, int h) {
  drop_textures();
  if (renderer_ != outer_) SDL_DestroyRenderer(renderer_);
  renderer_ = outer_;
  if (frame_) SDL_FreeSurface(frame_);
  if (shown_) SDL_DestroyTexture(shown_);
  shown_ = nullptr;
  readable_ = -1;
  frame_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* own = frame_ ? SDL_CreateSoftwareRenderer(frame_) : nullptr;
  if (present_ && own) {
    shown_ = SDL_CreateTexture(outer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (shown_) SDL_SetTextureBlendMode(shown_, SDL_BLENDMODE_NONE);
  }
  if (!own || (present_ && !shown_)) {
    // Drawn through SDL alone then, into an output texture.
    complain_once("the output surface", SDL_GetError());
    if (own) SDL_DestroyRenderer(own);
    if (frame_) SDL_FreeSurface(frame_);
    frame_ = nullptr;
    software_ = false;
    return false;
  }
  renderer_ = own;
  return true;
}

std::uint32_t* SdlRenderer::frame_pixels(int x, int y) {
  SDL_RenderFlush(renderer_);
  return static_cast<std::uint32_t*>(frame_->pixels) +
         static_cast<std::ptrdiff_t>(y) * frame_stride() + x;
}

int SdlRenderer::frame_stride() const { return frame_->pitch / 4; }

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
  if (software_ && (!frame_ || frame_->w != out_w || frame_->h != out_h)) {
    make_frame(out_w, out_h);
    have_frame_ = false;
  }
  if (!software_ && (!target_ || out_w != out_w_ || out_h != out_h_)) {
    if (target_) SDL_DestroyTexture(target_);
    target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                out_w, out_h);
    if (!target_) complain_once("the output surface", SDL_GetError());
    have_frame_ = false;
  }
  out_w_ = out_w;
  out_h_ = out_h;
  if (!software_) SDL_SetRenderTarget(renderer_, target_);
  SDL_RenderSetClipRect(renderer_, nullptr);
  clip_ = PixelBox{0, 0, out_w_, out_h_};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
}

void SdlRenderer::set_clip(int x, int y, int w, int h) {
  SDL_Rect clip{x, y, std::max(0, w), std::max(0, h)};
  SDL_RenderSetClipRect(renderer_, &clip);
  clip_ = box_intersection({clip.x, clip.y, clip.w, clip.h}, {0, 0, out_w_, out_h_});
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
  // One buffer for every sheet: fresh memory for each costs more in page
  // faults than the unpacking itself.
  std::vector<std::uint32_t>& px = load_buffer_;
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
    // Row by row without a branch: every pixel's bits and-ed (opaque when
    // the alpha stays full) and each one's difference from the first or-ed.
    std::uint32_t all = 0xFFFFFFFFu, differ = 0;
    for (int y = fy; y < fy + fh && ((all >> 24) == 255 || differ == 0); ++y) {
      const std::uint32_t* row = px.data() + static_cast<size_t>(y) * w + fx;
      for (int x = 0; x < fw; ++x) {
        all &= row[x];
        differ |= row[x] ^ look.colour;
      }
    }
    look.opaque = (all >> 24) == 255;
    look.uniform = differ == 0;
  }

  // An opaque sheet is kept in the output surface's own pixel order, so that
  // drawing it unblended is a plain copy; blending it gives the same pixels
  // in either order.
  std::uint32_t all = 0xFFFFFFFFu;
  for (std::uint32_t p : px) all &= p;
  const bool opaque = (all >> 24) == 255;
  if (opaque) swap_red_blue(px.data(), px.size());
  SDL_Texture* tex =
      SDL_CreateTexture(renderer_, opaque ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_ABGR8888,
                        software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, w, h);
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
  sheet.w = w;
  sheet.h = h;
  sheet.argb = opaque;
  // On the software renderer a locked texture shows its own pixels; the
  // exact copies below read them so, once that is seen to hold.
  if (software_ && readable_ < 0) {
    void* at = nullptr;
    int pitch = 0;
    readable_ = SDL_LockTexture(tex, nullptr, &at, &pitch) == 0 && pitch >= w * 4 &&
                std::equal(px.begin(), px.begin() + w, static_cast<const std::uint32_t*>(at));
    if (at) SDL_UnlockTexture(tex);
  }

  if (info.name == particle_shape_sheet) sheet.shapes = ShapeSheet::from_pixels(w, h, px);
}

void SdlRenderer::fill(const PixelBox& box, int r, int g, int b, int a) {
  // SDL's own blended fill: d * (255 - a) / 255 + c * a / 255 for each
  // channel, each product rounded down (alpha: c = 255). On the software
  // renderer the same sums are done here, many pixels at once.
  const PixelBox in = box_intersection(box, clip_);
  if (in.empty()) return;
  if (frame_) {
    std::uint32_t* row = frame_pixels(in.x, in.y);
    for (int y = 0; y < in.h; ++y, row += frame_stride())
      fill_pixels(row, static_cast<std::size_t>(in.w), r, g, b, a);
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(r), static_cast<Uint8>(g),
                         static_cast<Uint8>(b), static_cast<Uint8>(a));
  SDL_Rect rect{box.x, box.y, box.w, box.h};
  SDL_RenderFillRect(renderer_, &rect);
}

void SdlRenderer::sprite(const PlacedSprite& s, Blend blend) {
  const auto& [sprite, frame, src, x, y, w, h, px, py, angle, colour, alpha] = s;
  Uint8 a = alpha_byte(alpha);
  if (w == 0 || h == 0 || a == 0) return;
  Sheet* sheet = sheet_for(sprite);
  if (!sheet || !sheet->texture) return;
  SDL_Texture* tex = sheet->texture;
  // Wholly outside the clip, however it is turned: nothing to copy.
  const double reach = std::hypot(std::max(std::fabs(px), std::fabs(w - px)),
                                  std::max(std::fabs(py), std::fabs(h - py)));
  if (x + reach < clip_.x || x - reach > clip_.x + clip_.w || y + reach < clip_.y ||
      y - reach > clip_.y + clip_.h)
    return;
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
    PixelBox box{static_cast<int>(left), static_cast<int>(top), static_cast<int>(std::fabs(w)),
                 static_cast<int>(std::fabs(h))};
    bool tinted = colour != c_white || a != 255;
    bool scaled = box.w != from.w || box.h != from.h;
    if (look.uniform && software_) {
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
      if (frame_ && readable_ == 1 && sheet->argb && copy_opaque(*sheet, from, box)) return;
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
  if (angle == 0 && w > 0 && h > 0 && copy_exact(*sheet, from, to, colour, a, blend)) return;
  if ((angle != 0 || w < 0 || h < 0) && frame_ && readable_ == 1) {
    if (turn_own(*sheet, s, a, blend)) return;
  }
  SDL_FPoint pivot{static_cast<float>(x - left), static_cast<float>(y - top)};
  int flip = SDL_FLIP_NONE;
  if (w < 0) flip |= SDL_FLIP_HORIZONTAL;
  if (h < 0) flip |= SDL_FLIP_VERTICAL;
  set_modulation(tex, colour, alpha, blend);
  // Our angles turn counter-clockwise on screen, SDL's clockwise.
  SDL_RenderCopyExF(renderer_, tex, &from, &to, -angle, &pivot,
                    static_cast<SDL_RendererFlip>(flip));
}

// An opaque frame of a sheet kept in the output's own order, at its own
// size: row copies, as SDL's own unblended copy is.
bool SdlRenderer::copy_opaque(Sheet& sheet, const SDL_Rect& from, const PixelBox& to) {
  const PixelBox box = box_intersection(to, clip_);
  // A part reaching off the sheet is left to SDL, which cuts it.
  if (from.w != to.w || from.h != to.h ||
      !inside_sheet(Rect{static_cast<double>(from.x), static_cast<double>(from.y),
                         static_cast<double>(from.w), static_cast<double>(from.h)},
                    sheet.w, sheet.h))
    return false;
  if (box.empty()) return true;  // nothing of it shows
  void* locked = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(sheet.texture, nullptr, &locked, &pitch) != 0) return false;
  const auto* texels = static_cast<const std::uint8_t*>(locked);
  std::uint32_t* out = frame_pixels(box.x, box.y);
  for (int y = 0; y < box.h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        texels + static_cast<std::ptrdiff_t>(from.y + box.y - to.y + y) * pitch);
    std::copy_n(row + from.x + box.x - to.x, box.w,
                out + static_cast<std::ptrdiff_t>(y) * frame_stride());
  }
  SDL_UnlockTexture(sheet.texture);
  return true;
}

// ---- Tinted and scaled copies on the software renderer -------------------
//
// SDL's software renderer blends a tinted, faded or scaled picture one
// channel at a time in plain C, some 6 ns a pixel: a full-screen emblem
// fading in cost 2.5 ms. Its result is copied here to the bit: the frame
// pixel under each output pixel (scaled: stepping 16.16 from half a step
// in), then tint, fade, premultiply and blend, each product rounded down.

bool SdlRenderer::copy_exact(Sheet& sheet, const SDL_Rect& from, const SDL_FRect& to, int colour,
                             int alpha, Blend blend) {
  if (readable_ != 1 || !frame_) return false;
  void* locked = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(sheet.texture, nullptr, &locked, &pitch) != 0) return false;
  const bool done = copy_exact(static_cast<const std::uint8_t*>(locked), pitch, sheet.argb, from,
                               to, colour, alpha, blend);
  SDL_UnlockTexture(sheet.texture);
  return done;
}

bool SdlRenderer::copy_exact(const std::uint8_t* texels, int pitch, bool argb, const SDL_Rect& from,
                             const SDL_FRect& to, int colour, int alpha, Blend blend) {
  if (!frame_) return false;
  // SDL's own placing: each edge cut to a whole pixel toward zero.
  const PixelBox f{static_cast<int>(to.x), static_cast<int>(to.y), static_cast<int>(to.w),
                   static_cast<int>(to.h)};
  if (f.w <= 0 || f.h <= 0 || from.w <= 0 || from.h <= 0) return false;
  const bool plain = colour == c_white && alpha == 255 && blend == Blend::normal;
  const bool scaled = f.w != from.w || f.h != from.h;
  const bool off_surface = f.x < 0 || f.y < 0 || f.x + f.w > out_w_ || f.y + f.h > out_h_;
  const bool in_clip = f.x >= clip_.x && f.y >= clip_.y && f.x + f.w <= clip_.x + clip_.w &&
                       f.y + f.h <= clip_.y + clip_.h;
  // Left to SDL: an untinted picture kept in the output's own order (its
  // quick blend), an untinted scaled one off the surface, and a scaled
  // picture that a narrower clip cuts, which it places its own way.
  if (plain && (scaled ? off_surface : argb)) return false;
  if (scaled && !off_surface && !in_clip) return false;
  const PixelBox box = box_intersection(f, clip_);
  if (box.empty()) return true;  // nothing of it shows

  const std::uint32_t inc_x = (static_cast<std::uint32_t>(from.w) << 16) / f.w;
  const std::uint32_t inc_y = (static_cast<std::uint32_t>(from.h) << 16) / f.h;
  std::vector<int>& columns = exact_columns_;
  columns.resize(static_cast<size_t>(box.w));
  for (int x = 0; x < box.w; ++x) {
    int k = box.x + x - f.x;
    columns[static_cast<size_t>(x)] =
        from.x + (scaled ? static_cast<int>((inc_x / 2 + k * inc_x) >> 16) : k);
  }
  const ExactLook look{argb,  colour_red(colour),      colour_green(colour), colour_blue(colour),
                       alpha, blend == Blend::additive};
  std::uint32_t* out = frame_pixels(box.x, box.y);
  for (int y = 0; y < box.h; ++y) {
    int k = box.y + y - f.y;
    int row = from.y + (scaled ? static_cast<int>((inc_y / 2 + k * inc_y) >> 16) : k);
    const auto* src =
        reinterpret_cast<const std::uint32_t*>(texels + static_cast<size_t>(row) * pitch);
    if (plain && !scaled) {
      plain_row(out + static_cast<std::ptrdiff_t>(y) * frame_stride(), src + columns[0], box.w);
      continue;
    }
    exact_row(out + static_cast<std::ptrdiff_t>(y) * frame_stride(), src, columns.data(), box.w,
              look);
  }
  return true;
}

// ---- Turned and mirrored pictures on the software renderer --------------
//
// SDL turns a picture through three temporary surfaces on every copy; a
// turned whirlwind cost more than the rest of its frame. Here the frame
// pixel under each output pixel's centre is blended the way SDL blends a
// tinted copy.

bool SdlRenderer::turn_own(Sheet& sheet, const PlacedSprite& s, int alpha, Blend blend) {
  // Whole frames inside the sheet only, as SDL would cut them otherwise.
  if (!finite(s) || !inside_sheet(s.src, sheet.w, sheet.h) || !whole(s.src.x) || !whole(s.src.y) ||
      !whole(s.src.w) || !whole(s.src.h))
    return false;
  void* locked = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(sheet.texture, nullptr, &locked, &pitch) != 0) return false;
  const auto* texels = static_cast<const std::uint8_t*>(locked);
  const PixelBox box = raster_.place(&s, 1, clip_, [&](int x, int y, int w, int h) {
    return sheet.lit.get(x, y, w, h, [&](int px, int py) {
      return texels[static_cast<std::ptrdiff_t>(py) * pitch + px * 4 + 3];
    });
  });
  if (!box.empty()) {
    const bool argb = sheet.argb, additive = blend == Blend::additive;
    // No row of it is wider than its box.
    std::vector<int>& columns = identity_columns_;
    for (int i = static_cast<int>(columns.size()); i < box.w; ++i) columns.push_back(i);
    raster_.draw_texels(
        texels, pitch, frame_pixels(box.x, box.y), frame_stride(),
        [&](std::uint32_t* out, const std::uint32_t* src, int n, int colour) {
          // Untinted, as an untinted copy at its own size blends.
          if (!argb && colour == c_white && alpha == 255 && !additive) {
            plain_row(out, src, n);
            return;
          }
          const ExactLook look{
              argb, colour_red(colour), colour_green(colour), colour_blue(colour), alpha, additive};
          exact_row(out, src, columns.data(), n, look);
        });
  }
  SDL_UnlockTexture(sheet.texture);
  return true;
}

// ---- Particles on the software renderer ---------------------------------

bool SdlRenderer::rasterizable(const PlacedSprite& s, const ShapeSheet& shapes) {
  return s.w != 0 && s.h != 0 && finite(s) && inside_sheet(s.src, shapes.w(), shapes.h());
}

void SdlRenderer::raster_run(const ShapeSheet& shapes, const PlacedSprite* sprites,
                             std::size_t count, Blend blend) {
  PixelBox box = raster_.place(shapes, sprites, count, clip_);
  if (box.empty()) return;
  raster_.draw(shapes, frame_pixels(box.x, box.y), frame_stride(), blend);
}

void SdlRenderer::sprite_batch(const PlacedSprite* sprites, std::size_t count, Blend blend) {
  std::size_t i = 0;
  while (i < count) {
    std::size_t j = i;
    // A run drawn by our own code must come from one sheet, the shape sheet.
    const Sheet* sheet = frame_ ? sheet_for(sprites[i].sprite) : nullptr;
    if (sheet && !sheet->shapes.empty())
      while (j < count && sprites[j].sprite == sprites[i].sprite &&
             rasterizable(sprites[j], sheet->shapes))
        ++j;
    if (j > i) {
      raster_run(sheet->shapes, sprites + i, j - i, blend);
      i = j;
      continue;
    }
    sprite(sprites[i++], blend);
  }
}

void SdlRenderer::rectangle(double x1, double y1, double x2, double y2, int colour, double alpha,
                            bool outline) {
  Uint8 a = alpha_byte(alpha);
  if (a == 0) return;
  if (!outline && whole(x1) && whole(y1) && whole(x2) && whole(y2)) {
    fill(PixelBox{static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2 - x1),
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
  // Kept for our own copies (tinted and faded text), in the output order.
  std::vector<std::uint32_t> argb;
  if (tex && frame_ && surface->format->format == SDL_PIXELFORMAT_ARGB8888 &&
      SDL_LockSurface(surface) == 0) {
    argb.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(
          static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
      std::copy(row, row + w, argb.begin() + static_cast<std::ptrdiff_t>(y) * w);
    }
    SDL_UnlockSurface(surface);
  }
  SDL_FreeSurface(surface);
  if (!tex) return nullptr;
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  while (text_lru_.size() >= text_limit_) {
    text_index_.erase(std::to_string(text_lru_.back().font) + '\n' + text_lru_.back().text);
    SDL_DestroyTexture(text_lru_.back().texture);
    text_lru_.pop_back();
  }
  text_lru_.push_front(TextEntry{font, utf8, tex, w, h, std::move(argb)});
  text_index_.emplace(std::move(key), text_lru_.begin());
  return &text_lru_.front();
}

void SdlRenderer::text(int font, const std::string& utf8, double x, double y, double xscale,
                       double yscale, int colour, double alpha) {
  if (utf8.empty() || !(xscale > 0) || !(yscale > 0) || alpha_byte(alpha) == 0) return;
  const TextEntry* entry = text_texture(font, utf8);
  if (!entry) return;
  SDL_FRect to{static_cast<float>(x), static_cast<float>(y), static_cast<float>(entry->w * xscale),
               static_cast<float>(entry->h * yscale)};
  // Scaled, SDL filters the text, which is left to it.
  const SDL_Rect from{0, 0, entry->w, entry->h};
  if (!entry->argb.empty() && static_cast<int>(to.w) == entry->w &&
      static_cast<int>(to.h) == entry->h &&
      copy_exact(reinterpret_cast<const std::uint8_t*>(entry->argb.data()), entry->w * 4, true,
                 from, to, colour, alpha_byte(alpha), Blend::normal))
    return;
  set_modulation(entry->texture, colour, alpha, Blend::normal);
  SDL_RenderCopyF(renderer_, entry->texture, nullptr, &to);
}

void SdlRenderer::frame_end() {
  if (frame_) {
    have_frame_ = true;
    SDL_RenderFlush(renderer_);
    if (!present_) return;
    SDL_UpdateTexture(shown_, nullptr, frame_->pixels, frame_->pitch);
    show(shown_);
    return;
  }
  if (!target_) return;
  have_frame_ = true;
  SDL_SetRenderTarget(renderer_, nullptr);
  if (present_) show(target_);
}

void SdlRenderer::show(SDL_Texture* tex) {
  int win_w = 0, win_h = 0;
  SDL_GetRendererOutputSize(outer_, &win_w, &win_h);
  SDL_RenderSetClipRect(outer_, nullptr);
  SDL_SetRenderDrawColor(outer_, 0, 0, 0, 255);
  SDL_RenderClear(outer_);
  PixelBox box = letterbox_fit(out_w_, out_h_, win_w, win_h);
  SDL_Rect to{box.x, box.y, box.w, box.h};
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  SDL_RenderCopy(outer_, tex, nullptr, &to);
  SDL_RenderPresent(outer_);
}

SDL_Surface* SdlRenderer::read_output() {
  if (!have_frame_ || (!frame_ && !target_)) return nullptr;
  SDL_Surface* out =
      SDL_CreateRGBSurfaceWithFormat(0, out_w_, out_h_, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  if (frame_) {
    SDL_RenderFlush(renderer_);
    for (int y = 0; y < out_h_; ++y)
      std::copy_n(frame_pixels(0, y), out_w_,
                  reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(out->pixels) +
                                                   y * out->pitch));
    return out;
  }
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
