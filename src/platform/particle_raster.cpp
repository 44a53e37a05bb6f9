#include "platform/particle_raster.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/angles.hpp"

namespace plat {
namespace {

// Frame positions along an output row are stepped in 16.16 fixed point.
constexpr int frac_bits = 16;
constexpr double fixed_one = 1 << frac_bits;
// Blending over with less opacity (65536 for full) moves no channel: even
// a change of 255 rounds to nothing.
constexpr int least_visible_cover = 129;

std::int64_t to_fixed(double v) {
  return static_cast<std::int64_t>(v * fixed_one + (v < 0 ? -0.5 : 0.5));
}

// std::lround for 0 <= v < 2^31, without the library call: the fraction
// left after the whole part is exact.
int round_half_up(double v) {
  const int whole = static_cast<int>(v);
  return whole + (v - whole >= 0.5 ? 1 : 0);
}

// The whole numbers at or below and at or above `v`, for |v| < 2^30.
inline int floor_of(double v) {
  const int i = static_cast<int>(v);
  return i > v ? i - 1 : i;
}
inline int ceil_of(double v) {
  const int i = static_cast<int>(v);
  return i < v ? i + 1 : i;
}

// Narrows [lo, hi] to the output columns where t0 + dt * X lies in
// [0, size), widened by one either side; the caller trims it exactly.
// `inv_dt` is 1 / dt.
inline bool span(double t0, double dt, double inv_dt, double size, int& lo, int& hi) {
  if (dt == 0) return t0 >= 0 && t0 < size;
  double a = -t0 * inv_dt, b = (size - t0) * inv_dt;
  if (a > b) std::swap(a, b);
  // Far past the columns in play either way, it narrows nothing there.
  constexpr double far = 1 << 29;
  if (a > -far) lo = std::max(lo, a < far ? floor_of(a) - 1 : static_cast<int>(far));
  if (b < far) hi = std::min(hi, b > -far ? ceil_of(b) + 1 : -static_cast<int>(far));
  return lo <= hi;
}

// Adds the bytes of `light` to those of `d`, each capped at 255.
inline std::uint32_t add_capped(std::uint32_t d, std::uint32_t light) {
  std::uint32_t sum = (d & 0x7F7F7F7Fu) + (light & 0x7F7F7F7Fu);
  sum ^= (d ^ light) & 0x80808080u;
  std::uint32_t carry = ((d & light) | ((d | light) & ~sum)) & 0x80808080u;
  return sum | ((carry >> 7) * 0xFFu);
}

// One output row of a particle. Steps k in [k_lo, k_hi] land on out[k],
// where the frame position is (u, v) + k (su, sv), 16.16. `alpha` and
// `clear` are the frame in its sheet, `stride` bytes a row.
struct Row {
  std::uint32_t* out;
  std::int32_t k_lo, k_hi, u, v, su, sv;
  const std::uint8_t* alpha;
  const std::uint8_t* clear;
  std::int32_t stride;
  double per_pixel;  // frame pixels one step may move, at most, inverted
  // How many steps a distance `d` to the nearest lit frame pixel lets a
  // row jump: k steps move the frame position by at most ceil(k * step).
  std::int32_t jump(std::uint8_t d) const {
    return d > 1 ? static_cast<std::int32_t>((d - 1) * per_pixel) : 0;
  }
};

// Additive light: `light_of` gives the light of a frame pixel by its
// alpha. Eight pixels at a time, without a branch between them.
void light_row(const Row& r, const std::uint32_t* const light_of) {
  std::uint32_t* const out = r.out;
  const std::int32_t k_hi = r.k_hi, su = r.su, sv = r.sv, stride = r.stride;
  std::int32_t u = r.u + su * r.k_lo, v = r.v + sv * r.k_lo;
  for (std::int32_t k = r.k_lo; k <= k_hi;) {
    const auto at = static_cast<size_t>((v >> frac_bits) * stride + (u >> frac_bits));
    if (r.clear[at] != 0) {
      if (std::int32_t n = r.jump(r.clear[at]) + 1; n > 1) {
        n = std::min(n, k_hi - k + 1);
        k += n;
        u += su * n;
        v += sv * n;
        continue;
      }
    }
    const std::int32_t n = std::min(8, k_hi - k + 1);
    auto light_at = [&](std::int32_t j) {
      return light_of[r.alpha[static_cast<size_t>(((v + sv * j) >> frac_bits) * stride +
                                                  ((u + su * j) >> frac_bits))]];
    };
#if defined(__SSE2__)
    if (n == 8) {
      // Built in registers: eight stores and one wide load of them would stall.
      auto four = [&](std::int32_t j) {
        return _mm_set_epi32(static_cast<int>(light_at(j + 3)), static_cast<int>(light_at(j + 2)),
                             static_cast<int>(light_at(j + 1)), static_cast<int>(light_at(j)));
      };
      auto* to = reinterpret_cast<__m128i*>(out + k);
      const __m128i lo = four(0), hi = four(4);
      _mm_storeu_si128(to, _mm_adds_epu8(_mm_loadu_si128(to), lo));
      _mm_storeu_si128(to + 1, _mm_adds_epu8(_mm_loadu_si128(to + 1), hi));
    } else
#endif
      for (std::int32_t j = 0; j < n; ++j) out[k + j] = add_capped(out[k + j], light_at(j));
    k += n;
    u += su * n;
    v += sv * n;
  }
}

// Normal blending: the colour over what is there, by the frame pixel's
// alpha times the particle's (`cover_of`, 65536 for full), a pixel at a time.
void cover_row(const Row& r, const int* const cover_of, const int colour[3]) {
  std::int32_t u = r.u + r.su * r.k_lo, v = r.v + r.sv * r.k_lo;
  for (std::int32_t k = r.k_lo; k <= r.k_hi;) {
    const auto at = static_cast<size_t>((v >> frac_bits) * r.stride + (u >> frac_bits));
    std::int32_t n = 1;
    if (r.clear[at] == 0) {
      const int cover = cover_of[r.alpha[at]];
      const std::uint32_t d = r.out[k];
      auto mix = [&](int shift, int want) {
        int was = static_cast<int>((d >> shift) & 255);
        return static_cast<std::uint32_t>(was + (((want - was) * cover + 32768) >> 16)) << shift;
      };
      r.out[k] = mix(24, 255) | mix(16, colour[0]) | mix(8, colour[1]) | mix(0, colour[2]);
    } else {
      n = std::min(r.k_hi - k + 1, r.jump(r.clear[at]) + 1);
    }
    k += n;
    u += r.su * n;
    v += r.sv * n;
  }
}

}  // namespace

ShapeSheet ShapeSheet::from_pixels(int w, int h, const std::vector<std::uint32_t>& rgba) {
  ShapeSheet s;
  if (w <= 0 || h <= 0 || rgba.size() != static_cast<size_t>(w) * static_cast<size_t>(h) ||
      std::any_of(rgba.begin(), rgba.end(),
                  [](std::uint32_t p) { return (p >> 24) != 0 && (p & 0xFFFFFF) != 0xFFFFFF; }))
    return s;
  s.w_ = w;
  s.h_ = h;
  s.alpha_.resize(rgba.size());
  for (size_t i = 0; i < rgba.size(); ++i) s.alpha_[i] = static_cast<std::uint8_t>(rgba[i] >> 24);
  // Two passes give every pixel its distance to the nearest one at each
  // level, counting a diagonal step as one.
  for (int level = 0; level < levels; ++level) {
    std::vector<std::uint8_t>& clear = s.clear_[level];
    clear.assign(rgba.size(), 255);
    auto d = [&](int x, int y) -> std::uint8_t& { return clear[static_cast<size_t>(y) * w + x]; };
    auto near = [&](int x, int y, int dx, int dy) {
      int nx = x + dx, ny = y + dy;
      if (nx < 0 || ny < 0 || nx >= w || ny >= h) return 255;
      return std::min(255, d(nx, ny) + 1);
    };
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        if (s.alpha_[static_cast<size_t>(y) * w + x] >= level_alpha[level]) {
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
  return s;
}

PixelBox ShapeSheet::lit_box(int x, int y, int w, int h) const {
  return lit_.get(x, y, w, h,
                  [&](int px, int py) { return alpha_[static_cast<size_t>(py) * w_ + px]; });
}

PixelBox ParticleRaster::place(const ShapeSheet& sheet, const PlacedSprite* sprites,
                               std::size_t count, const PixelBox& clip) {
  return place(sprites, count, clip,
               [&](int x, int y, int w, int h) { return sheet.lit_box(x, y, w, h); });
}

PixelBox ParticleRaster::place(const PlacedSprite* sprites, std::size_t count, const PixelBox& clip,
                               const LitBoxOf& lit_box) {
  placed_.clear();
  int left = clip.x + clip.w, top = clip.y + clip.h, right = clip.x, bottom = clip.y;
  for (std::size_t i = 0; i < count; ++i) {
    const PlacedSprite& s = sprites[i];
    Placed p{};
    p.alpha = std::min(1.0, s.alpha);
    // SDL's own copy draws nothing narrower or lower than a pixel.
    if (!(p.alpha > 0) || !(std::fabs(s.w) >= 1) || !(std::fabs(s.h) >= 1)) continue;
    // Wholly outside the clip however it is turned, as a trail mostly is.
    const double far_x = std::max(std::fabs(s.px), std::fabs(s.w - s.px));
    const double far_y = std::max(std::fabs(s.py), std::fabs(s.h - s.py));
    const double reach = std::sqrt(far_x * far_x + far_y * far_y);
    if (s.x + reach < clip.x || s.x - reach > clip.x + clip.w || s.y + reach < clip.y ||
        s.y - reach > clip.y + clip.h)
      continue;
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
    p.tint = s.colour;
    const PixelBox lit = lit_box(p.sx, p.sy, p.sw, p.sh);
    if (lit.empty()) continue;
    // The output box of the frame part [u0, u1] x [v0, v1] (frame pixels),
    // clipped: left, top, right, bottom.
    auto box_of = [&](double u0, double u1, double v0, double v1) {
      double min_x = 1e18, min_y = 1e18, max_x = -1e18, max_y = -1e18;
      for (double lx : {u0 / p.kx - s.px, u1 / p.kx - s.px})
        for (double ly : {v0 / p.ky - s.py, v1 / p.ky - s.py}) {
          double ox = s.x + lx * p.cosa + ly * p.sina, oy = s.y - lx * p.sina + ly * p.cosa;
          min_x = std::min(min_x, ox);
          max_x = std::max(max_x, ox);
          min_y = std::min(min_y, oy);
          max_y = std::max(max_y, oy);
        }
      return std::array<int, 4>{
          static_cast<int>(std::max<double>(clip.x, std::floor(min_x))),
          static_cast<int>(std::max<double>(clip.y, std::floor(min_y))),
          static_cast<int>(std::min<double>(clip.x + clip.w, std::ceil(max_x))),
          static_cast<int>(std::min<double>(clip.y + clip.h, std::ceil(max_y)))};
    };
    const auto whole = box_of(0, p.sw, 0, p.sh);
    // Only the lit part is walked: widened by a frame pixel, so that the
    // rounding of positions along a row never reaches a lit pixel outside it.
    p.band[0] = std::max(0, lit.x - 1);
    p.band[1] = std::max(0, lit.y - 1);
    p.band[2] = std::min(p.sw, lit.x + lit.w + 1);
    p.band[3] = std::min(p.sh, lit.y + lit.h + 1);
    const auto part = box_of(p.band[0], p.band[2], p.band[1], p.band[3]);
    p.left = std::max(part[0], whole[0]);
    p.top = std::max(part[1], whole[1]);
    p.right = std::min(part[2], whole[2]);
    p.bottom = std::min(part[3], whole[3]);
    if (p.left >= p.right || p.top >= p.bottom) continue;
    left = std::min(left, p.left);
    top = std::min(top, p.top);
    right = std::max(right, p.right);
    bottom = std::max(bottom, p.bottom);
    placed_.push_back(p);
  }
  box_ = placed_.empty() ? PixelBox{} : PixelBox{left, top, right - left, bottom - top};
  return box_;
}

ParticleRaster::Walk ParticleRaster::walk_of(const Placed& p) {
  Walk w;
  w.du = p.cosa * p.kx;
  w.dv = p.sina * p.ky;
  w.inv_du = w.du != 0 ? 1 / w.du : 0;
  w.inv_dv = w.dv != 0 ? 1 / w.dv : 0;
  w.step_u = to_fixed(w.du);
  w.step_v = to_fixed(w.dv);
  return w;
}

bool ParticleRaster::row_of(const Placed& p, const Walk& w, int oy, std::uint32_t* pixels,
                            int stride, RowSpan& out) const {
  const std::int64_t frame_w = static_cast<std::int64_t>(p.sw) << frac_bits;
  const std::int64_t frame_h = static_cast<std::int64_t>(p.sh) << frac_bits;
  // Frame coordinates along this row, at pixel centres: u0 + du * X.
  double cy = oy + 0.5 - p.y;
  double u0 = ((0.5 - p.x) * p.cosa - cy * p.sina + p.px) * p.kx;
  double v0 = ((0.5 - p.x) * p.sina + cy * p.cosa + p.py) * p.ky;
  // Only the columns that reach the lit part are walked.
  int lo = p.left, hi = p.right - 1;
  if (!span(u0 - p.band[0], w.du, w.inv_du, p.band[2] - p.band[0], lo, hi) ||
      !span(v0 - p.band[1], w.dv, w.inv_dv, p.band[3] - p.band[1], lo, hi))
    return false;
  const std::int64_t u_lo = to_fixed(u0 + w.du * lo), v_lo = to_fixed(v0 + w.dv * lo);
  std::int64_t k_lo = 0, k_hi = hi - lo;
  auto inside = [&](std::int64_t k) {
    std::int64_t u = u_lo + w.step_u * k, v = v_lo + w.step_v * k;
    return u >= 0 && u < frame_w && v >= 0 && v < frame_h;
  };
  // Trimmed to the steps at which the frame position is inside the
  // frame, exactly, so that the rows need no test.
  while (k_lo <= k_hi && !inside(k_lo)) ++k_lo;
  while (k_hi >= k_lo && !inside(k_hi)) --k_hi;
  if (k_lo > k_hi) return false;
  out.out = pixels + static_cast<std::ptrdiff_t>(oy - box_.y) * stride +
            static_cast<std::ptrdiff_t>(lo + k_lo - box_.x);
  out.n = static_cast<std::int32_t>(k_hi - k_lo + 1);
  out.u = static_cast<std::int32_t>(u_lo + w.step_u * k_lo);
  out.v = static_cast<std::int32_t>(v_lo + w.step_v * k_lo);
  out.su = static_cast<std::int32_t>(w.step_u);
  out.sv = static_cast<std::int32_t>(w.step_v);
  return true;
}

void ParticleRaster::draw(const ShapeSheet& sheet, std::uint32_t* pixels, int stride, Blend blend) {
  const bool additive = blend == Blend::additive;
  // What a frame pixel of each alpha gives: its light when adding, its
  // opacity (65536 for full) when blending over. Particles of one system
  // born together share alpha and colour, so the tables often carry over.
  int cover_of[256];
  std::uint32_t light_of[256];
  double table_alpha = -1;
  int table_colour[3] = {-1, -1, -1};
  for (const Placed& p : placed_) {
    if (p.alpha != table_alpha || !std::equal(p.colour, p.colour + 3, table_colour)) {
      table_alpha = p.alpha;
      std::copy(p.colour, p.colour + 3, table_colour);
      for (int ta = 0; ta < 256; ++ta) cover_of[ta] = round_half_up(ta * p.alpha * 65536 / 255);
      if (additive)
        for (int ta = 0; ta < 256; ++ta) {
          auto part = [&](int c) {
            return static_cast<std::uint32_t>((p.colour[c] * cover_of[ta] + 32768) >> 16);
          };
          light_of[ta] = part(0) << 16 | part(1) << 8 | part(2);
        }
    }
    const std::uint8_t* frame = sheet.alpha() + static_cast<size_t>(p.sy) * sheet.w() + p.sx;
    // Too faint to change a pixel anywhere.
    if (additive ? light_of[255] == 0 : cover_of[255] < least_visible_cover) continue;
    // The highest level below which this particle adds or covers nothing.
    int level = 0;
    for (int l = 1; l < ShapeSheet::levels; ++l) {
      int below = ShapeSheet::level_alpha[l] - 1;
      if (additive ? light_of[below] == 0 : cover_of[below] < least_visible_cover) level = l;
    }
    const std::uint8_t* clear = sheet.clear(level) + static_cast<size_t>(p.sy) * sheet.w() + p.sx;
    const Walk w = walk_of(p);
    // Over an empty stretch, jump as far as the nearest lit frame pixel
    // allows: k steps move the frame position by at most ceil(k * step).
    const double per_pixel = 1 / std::max(std::fabs(w.du), std::fabs(w.dv));
    RowSpan r;
    for (int oy = p.top; oy < p.bottom; ++oy) {
      if (!row_of(p, w, oy, pixels, stride, r)) continue;
      const Row row{r.out, 0, r.n - 1, r.u, r.v, r.su, r.sv, frame, clear, sheet.w(), per_pixel};
      if (additive)
        light_row(row, light_of);
      else
        cover_row(row, cover_of, p.colour);
    }
  }
}

void ParticleRaster::draw_texels(const std::uint8_t* texels, int pitch, std::uint32_t* pixels,
                                 int stride, const RowBlend& blend_row) {
  std::vector<std::uint32_t>& gathered = gathered_;
  for (const Placed& p : placed_) {
    const Walk w = walk_of(p);
    const std::uint8_t* frame = texels + static_cast<std::ptrdiff_t>(p.sy) * pitch + p.sx * 4;
    RowSpan r;
    for (int oy = p.top; oy < p.bottom; ++oy) {
      if (!row_of(p, w, oy, pixels, stride, r)) continue;
      gathered.resize(static_cast<size_t>(r.n));
      std::int32_t u = r.u, v = r.v;
      for (std::int32_t k = 0; k < r.n; ++k, u += r.su, v += r.sv)
        gathered[static_cast<size_t>(k)] = *reinterpret_cast<const std::uint32_t*>(
            frame + static_cast<std::ptrdiff_t>(v >> frac_bits) * pitch + (u >> frac_bits) * 4);
      blend_row(r.out, gathered.data(), r.n, p.tint);
    }
  }
}

}  // namespace plat
