// The render backend of the real game: SDL_Renderer drawing into an
// output surface, which is then shown letterboxed in the window. On SDL's
// software renderer the output surface is a plain surface of our own, so
// that our own blending works on its pixels in place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/draw.hpp"
#include "platform/particle_raster.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Rect;
struct SDL_FRect;

namespace plat {

// Blends colour (r, g, b) at opacity a (0..255) over ARGB pixels the way
// SDL's blended fill does, to the last bit.
void fill_pixels(std::uint32_t* px, std::size_t n, int r, int g, int b, int a);

class SdlRenderer : public RenderBackend {
 public:
  // `present`: show each finished frame on the renderer's own output
  // (a window); off for off-screen rendering, where frames are only read.
  explicit SdlRenderer(SDL_Renderer* renderer, bool present = true,
                       std::size_t text_cache_limit = 256);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  // Loads every sheet of the catalogue that is not loaded yet and opens
  // every font, so that no frame waits for a file.
  void before_room() override;
  void frame_begin(int out_w, int out_h) override;
  void set_clip(int x, int y, int w, int h) override;
  void sprite(const PlacedSprite& s, Blend blend) override;
  void sprite_batch(const PlacedSprite* sprites, std::size_t count, Blend blend) override;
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
  // What a frame's pixels allow: drawn without blending when opaque, as a
  // filled box when every pixel is the same.
  struct FrameLook {
    bool opaque = false;
    bool uniform = false;
    std::uint32_t colour = 0;  // the one pixel of a uniform frame, R, G, B, A bytes
  };
  struct Sheet {
    std::string file;
    SDL_Texture* texture = nullptr;
    bool failed = false;
    std::vector<FrameLook> frames;
    bool argb = false;  // kept in the output surface's pixel order (opaque sheets)
    int w = 0, h = 0;   // its size in pixels
    // Kept in memory for the shape sheet, whose particles are drawn by our
    // own code on the software renderer.
    ShapeSheet shapes;
    LitBoxes lit;  // of the frames drawn turned by our own code
  };
  struct TextEntry {
    int font;
    std::string text;
    SDL_Texture* texture;
    int w, h;
    std::vector<std::uint32_t> argb;  // its pixels, kept on the software renderer
  };
  using TextList = std::list<TextEntry>;

  Sheet* sheet_for(int sprite);
  void load_sheet(Sheet& sheet, int sprite);
  const TextEntry* text_texture(int font, const std::string& utf8);
  void complain_once(const std::string& what, const std::string& why);
  void fill(const PixelBox& box, int r, int g, int b, int a);
  // The software renderer's output surface, `w` x `h`, with a renderer of
  // our own drawing into it; every texture is made anew for it.
  bool make_frame(int w, int h);
  void drop_textures();
  // The output pixel at (x, y), once SDL has drawn all it was given; rows
  // are frame_stride() pixels apart. Software renderer only.
  std::uint32_t* frame_pixels(int x, int y);
  int frame_stride() const;
  // Shows `tex` letterboxed on the given renderer's own output.
  void show(SDL_Texture* tex);
  // Particles of the shape sheet, blended by our own code into the pixels
  // under them.
  bool rasterizable(const PlacedSprite& s, const ShapeSheet& shapes);
  // SDL's copy of an unturned, unmirrored picture (`texels`, rows `pitch`
  // bytes apart, (A, R, G, B) when `argb`, else (A, B, G, R)), done here to
  // the same pixels where SDL would blend it the slow way; false to leave
  // it to SDL.
  bool copy_exact(const std::uint8_t* texels, int pitch, bool argb, const SDL_Rect& from,
                  const SDL_FRect& to, int colour, int alpha, Blend blend);
  bool copy_exact(Sheet& sheet, const SDL_Rect& from, const SDL_FRect& to, int colour, int alpha,
                  Blend blend);
  bool copy_opaque(Sheet& sheet, const SDL_Rect& from, const PixelBox& to);
  void raster_run(const ShapeSheet& shapes, const PlacedSprite* sprites, std::size_t count,
                  Blend blend);
  // A turned or mirrored picture drawn by our own code at opacity `alpha`
  // (0..255); false to leave it to SDL.
  bool turn_own(Sheet& sheet, const PlacedSprite& s, int alpha, Blend blend);

  SDL_Renderer* outer_;     // the renderer we were given: a window's, or one on a surface
  SDL_Renderer* renderer_;  // what frames are drawn with: outer_, or ours on frame_
  bool present_;
  bool software_ = false;
  int readable_ = -1;  // locked textures show their pixels: -1 not known yet
  std::size_t text_limit_;
  SDL_Texture* target_ = nullptr;  // the output surface off the software renderer
  SDL_Surface* frame_ = nullptr;   // the output surface on it
  SDL_Texture* shown_ = nullptr;   // frame_ as outer_ shows it
  int out_w_ = 0, out_h_ = 0;
  PixelBox clip_;
  bool have_frame_ = false;
  std::vector<Sheet> sheets_;
  ParticleRaster raster_;
  std::vector<std::uint32_t> load_buffer_;  // a sheet's pixels while it loads
  std::vector<int> exact_columns_;
  std::vector<int> identity_columns_;  // 0, 1, 2, ...: a row's pixels in their own order
  TextList text_lru_;                  // most recently used first
  std::unordered_map<std::string, TextList::iterator> text_index_;
  std::vector<std::string> complained_;
};

}  // namespace plat
