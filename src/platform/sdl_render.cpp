#include "platform/sdl_render.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/assets.hpp"
#include "platform/fonts_internal.hpp"
#include "platform/letterbox.hpp"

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

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, bool present, std::size_t text_cache_limit)
    : renderer_(renderer),
      present_(present),
      text_limit_(std::max<std::size_t>(1, text_cache_limit)) {}

SdlRenderer::~SdlRenderer() {
  for (Sheet& s : sheets_)
    if (s.texture) SDL_DestroyTexture(s.texture);
  for (TextEntry& e : text_lru_) SDL_DestroyTexture(e.texture);
  if (target_) SDL_DestroyTexture(target_);
}

void SdlRenderer::complain_once(const std::string& what, const std::string& why) {
  if (std::find(complained_.begin(), complained_.end(), what) != complained_.end()) return;
  complained_.push_back(what);
  std::fprintf(stderr, "cannot draw %s: %s\n", what.c_str(), why.c_str());
}

void SdlRenderer::frame_begin(int out_w, int out_h) {
  out_w = std::max(1, out_w);
  out_h = std::max(1, out_h);
  if (!target_ || out_w != out_w_ || out_h != out_h_) {
    if (target_) SDL_DestroyTexture(target_);
    target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                out_w, out_h);
    if (!target_) complain_once("the output surface", SDL_GetError());
    out_w_ = out_w;
    out_h_ = out_h;
    have_frame_ = false;
  }
  SDL_SetRenderTarget(renderer_, target_);
  SDL_RenderSetClipRect(renderer_, nullptr);
  clip_ = {0, 0, double(out_w), double(out_h)};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
}

void SdlRenderer::set_clip(int x, int y, int w, int h) {
  SDL_Rect clip{x, y, std::max(0, w), std::max(0, h)};
  clip_ = {double(clip.x), double(clip.y), double(clip.w), double(clip.h)};
  SDL_RenderSetClipRect(renderer_, &clip);
}

SDL_Texture* SdlRenderer::sheet_texture(int sprite) {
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
  if (!sheet.texture && !sheet.failed) {
    SDL_Surface* loaded = IMG_Load(info->file.c_str());
    SDL_Surface* argb =
        loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (argb) {
      sheet.texture = SDL_CreateTextureFromSurface(renderer_, argb);
      sheet.w = argb->w;
      sheet.h = argb->h;
      sheet.alpha.resize(static_cast<size_t>(argb->w) * argb->h);
      SDL_LockSurface(argb);
      for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                          y * argb->pitch);
        for (int x = 0; x < argb->w; ++x)
          sheet.alpha[static_cast<size_t>(y) * argb->w + x] =
              static_cast<unsigned char>(row[x] >> 24);
      }
      SDL_UnlockSurface(argb);
      SDL_FreeSurface(argb);
    }
    if (!sheet.texture) {
      sheet.failed = true;
      complain_once("sheet " + info->name + " (" + info->file + ")", IMG_GetError());
    } else {
      SDL_SetTextureScaleMode(sheet.texture, SDL_ScaleModeNearest);
    }
  }
  return sheet.texture;
}

Rect SdlRenderer::lit_part(int sprite, Rect from) {
  Sheet& sheet = sheets_[static_cast<size_t>(sprite)];
  const int x0 = std::max(0, static_cast<int>(from.x)), y0 = std::max(0, static_cast<int>(from.y));
  const int x1 = std::min(sheet.w, static_cast<int>(from.x + from.w)),
            y1 = std::min(sheet.h, static_cast<int>(from.y + from.h));
  const unsigned long long key =
      static_cast<unsigned long long>(x0) << 48 | static_cast<unsigned long long>(y0) << 32 |
      static_cast<unsigned long long>(x1 - x0) << 16 | static_cast<unsigned long long>(y1 - y0);
  if (auto found = sheet.lit.find(key); found != sheet.lit.end()) return found->second;
  int left = x1, right = x0, top = y1, bottom = y0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (sheet.alpha[static_cast<size_t>(y) * sheet.w + x] != 0) {
        left = std::min(left, x);
        right = std::max(right, x + 1);
        top = std::min(top, y);
        bottom = std::max(bottom, y + 1);
      }
  Rect lit{static_cast<double>(left), static_cast<double>(top), 0, 0};
  if (right > left && bottom > top)
    lit = {double(left), double(top), double(right - left), double(bottom - top)};
  sheet.lit.emplace(key, lit);
  return lit;
}

void SdlRenderer::sprite(int sprite, int /*frame*/, Rect src, double x, double y, double w,
                         double h, double px, double py, double angle, int colour, double alpha,
                         Blend blend) {
  if (w == 0 || h == 0 || alpha_byte(alpha) == 0) return;
  SDL_Texture* tex = sheet_texture(sprite);
  if (!tex) return;
  // Only the lit part of the frame is copied: the clear margins of a
  // picture (most of a particle's square) cost nothing to skip, which
  // matters most for scaled and turned copies.
  if (src.w > 0 && src.h > 0) {
    const Rect lit = lit_part(sprite, src);
    if (lit.w <= 0) return;
    // Signed scales: a source pixel u lands at x + (u - src.x) kx - px,
    // mirrored or not, and keeps landing there from the cut corner.
    const double kx = w / src.w, ky = h / src.h;
    px -= (lit.x - src.x) * kx;
    py -= (lit.y - src.y) * ky;
    w = lit.w * kx;
    h = lit.h * ky;
    src = lit;
  }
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

void SdlRenderer::rectangle(double x1, double y1, double x2, double y2, int colour, double alpha,
                            bool outline) {
  Uint8 a = alpha_byte(alpha);
  if (a == 0) return;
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

void SdlRenderer::text(int font, const std::string& utf8, double x, double y, double xscale,
                       double yscale, int colour, double alpha) {
  if (utf8.empty() || !(xscale > 0) || !(yscale > 0) || alpha_byte(alpha) == 0) return;
  const TextEntry* entry = text_texture(font, utf8);
  if (!entry) return;
  SDL_FRect to{static_cast<float>(x), static_cast<float>(y), static_cast<float>(entry->w * xscale),
               static_cast<float>(entry->h * yscale)};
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
