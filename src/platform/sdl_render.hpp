// The render backend of the real game: SDL_Renderer drawing into an
// output-surface texture, which is then shown letterboxed in the window.
#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/draw.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace plat {

class SdlRenderer : public RenderBackend {
 public:
  // `present`: show each finished frame on the renderer's own output
  // (a window); off for off-screen rendering, where frames are only read.
  explicit SdlRenderer(SDL_Renderer* renderer, bool present = true,
                       std::size_t text_cache_limit = 256);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  void frame_begin(int out_w, int out_h) override;
  void set_clip(int x, int y, int w, int h) override;
  void sprite(int sprite, int frame, Rect src, double x, double y, double w, double h, double px,
              double py, double angle, int colour, double alpha, Blend blend) override;
  void rectangle(double x1, double y1, double x2, double y2, int colour, double alpha,
                 bool outline) override;
  void text(int font, const std::string& utf8, double x, double y, double xscale, double yscale,
            int colour, double alpha) override;
  void frame_end() override;

  // A copy of the last finished output surface (ARGB8888), or nullptr
  // before the first frame. The caller frees it.
  SDL_Surface* read_output();
  int output_w() const { return out_w_; }
  int output_h() const { return out_h_; }
  std::size_t text_cache_size() const { return text_lru_.size(); }

 private:
  struct Sheet {
    std::string file;
    SDL_Texture* texture = nullptr;
    bool failed = false;
    // Its alpha channel, row by row, and the lit part of each rectangle
    // asked for so far (by its corner and size).
    std::vector<unsigned char> alpha;
    int w = 0, h = 0;
    std::unordered_map<unsigned long long, Rect> lit;
  };
  struct TextEntry {
    int font;
    std::string text;
    SDL_Texture* texture;
    int w, h;
  };
  using TextList = std::list<TextEntry>;

  SDL_Texture* sheet_texture(int sprite);
  // The smallest part of `from` (a frame of the sheet) holding every pixel
  // that is not clear; w 0 when the part is clear throughout.
  Rect lit_part(int sprite, Rect from);
  const TextEntry* text_texture(int font, const std::string& utf8);
  void complain_once(const std::string& what, const std::string& why);

  SDL_Renderer* renderer_;
  bool present_;
  std::size_t text_limit_;
  SDL_Texture* target_ = nullptr;
  int out_w_ = 0, out_h_ = 0;
  Rect clip_;  // where copies land, in output px
  bool have_frame_ = false;
  std::vector<Sheet> sheets_;
  TextList text_lru_;  // most recently used first
  std::unordered_map<std::string, TextList::iterator> text_index_;
  std::vector<std::string> complained_;
};

}  // namespace plat
