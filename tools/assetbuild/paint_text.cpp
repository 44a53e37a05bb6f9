/*
 * Turns UTF-8 strings into pictures through SDL_ttf and blits them onto an Image, plain or with a
 * rim and shadow. Both drawing functions go through text_image, which takes its font from a cache
 * keyed by file and size. Fonts stay open between calls until text_shutdown closes them and
 * empties the cache; a later call opens them afresh.
 */
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <stdexcept>
#include <utility>

#include "paint.hpp"

namespace ab {
namespace {

std::map<std::pair<std::string, int>, TTF_Font*> open;

TTF_Font* open_font(const std::string& file, int size) {
  auto key = std::make_pair(file, size);
  if (auto it = open.find(key); it != open.end()) return it->second;
  if (!TTF_WasInit() && TTF_Init() != 0)
    throw std::runtime_error("SDL_ttf: " + std::string(TTF_GetError()));
  TTF_Font* f = TTF_OpenFont(file.c_str(), size);
  if (!f) throw std::runtime_error("missing font " + file + ": " + TTF_GetError());
  open[key] = f;
  return f;
}

}  // namespace

void text_shutdown() {
  for (auto& [key, font] : open) TTF_CloseFont(font);
  open.clear();
  if (TTF_WasInit()) TTF_Quit();
}

Image text_image(const std::string& font_file, int size, const std::string& s, Col c) {
  if (s.empty()) return Image(1, 1);
  TTF_Font* f = open_font(font_file, size);
  // Only the alpha of the rendered glyphs is read below, so the colour comes from c alone:
  // coverage 128 with c.a 0.5 packs to alpha 64.
  SDL_Color fg{255, 255, 255, 255};
  SDL_Surface* surf = TTF_RenderUTF8_Blended(f, s.c_str(), fg);
  if (!surf) throw std::runtime_error("SDL_ttf: " + std::string(TTF_GetError()));
  SDL_Surface* conv = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(surf);
  Image out(conv->w, conv->h);
  SDL_LockSurface(conv);
  for (int y = 0; y < conv->h; ++y) {
    // The pitch counts bytes and may exceed w * 4, hence the step through a char pointer.
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const char*>(conv->pixels) + y * conv->pitch);
    for (int x = 0; x < conv->w; ++x)
      out.set(x, y, pack(with_alpha(c, c.a * alpha(row[x]) / 255.0)));
  }
  SDL_UnlockSurface(conv);
  SDL_FreeSurface(conv);
  return out;
}

static int place_x(double x, int w, Align align) {
  if (align == Align::centre) return static_cast<int>(std::lround(x - w / 2.0));
  if (align == Align::right) return static_cast<int>(std::lround(x - w));
  return static_cast<int>(std::lround(x));
}

void text(Image& img, const std::string& font_file, int size, const std::string& s, double x,
          double y, Col c, Align align) {
  Image t = text_image(font_file, size, s, c);
  blit(img, t, place_x(x, t.w, align), static_cast<int>(std::lround(y)));
}

void text_outlined(Image& img, const std::string& font_file, int size, const std::string& s,
                   double x, double y, Col fill, Col rim, int rim_px, Align align) {
  Image t = text_image(font_file, size, s, fill);
  // outline and drop_shadow keep the picture's size, so the margin must exist before they run.
  const int pad = rim_px + 3;
  Image padded(t.w + 2 * pad, t.h + 2 * pad);
  blit(padded, t, pad, pad);
  Image o = outline(padded, rim_px, rim);
  drop_shadow(o, 1, 2, 0.6);
  // Aligned by the unpadded width, then moved back by pad, so the letters land where text() would
  // put them.
  blit(img, o, place_x(x, t.w, align) - pad, static_cast<int>(std::lround(y)) - pad);
}

}  // namespace ab
