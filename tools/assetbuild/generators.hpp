// Sheets drawn by code. A sheet row's source "gen:<name>[:arg...]" names a
// generator; it draws every frame of the row at the row's frame size.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "image.hpp"
#include "paint.hpp"
#include "sheet.hpp"

namespace ab {

class GenContext {
 public:
  // A tile from data/tiles.tsv by its upstream name, as cut (at most 32 x 32).
  virtual Image tile(const std::string& source_tile) = 0;
  // The tile of frame `frame` of a sheet cut from tiles (for overlays of it).
  virtual Image sheet_tile(const std::string& sheet, int frame) = 0;
  // The file of a font of data/fonts.tsv (font1 .. font5).
  virtual std::string font(const std::string& name) = 0;
  virtual ~GenContext() = default;
};

using Frames = std::vector<Image>;
using Args = std::vector<std::string>;
using Generator = std::function<void(GenContext&, const SheetRow&, const Args&, Frames&)>;
using GeneratorTable = std::map<std::string, Generator>;

void add_flow_generators(GeneratorTable& table);
void add_dungeon_generators(GeneratorTable& table);
void add_item_generators(GeneratorTable& table);
void add_particle_generators(GeneratorTable& table);
void add_combat_generators(GeneratorTable& table);
void add_progression_generators(GeneratorTable& table);
void add_skill_generators(GeneratorTable& table);
void add_merchant_generators(GeneratorTable& table);

// Dungeon pieces of art set 1..3 (84 x 84), for the sheets and the pictures
// of the dungeon elsewhere. A wall piece is told which neighbours are walls.
Image wall_piece(GenContext& ctx, int set, bool wall_right, bool wall_below, bool wall_above,
                 bool wall_left, bool pillar = false);
// A floor tile; `grain` is the set's floor tile that gives the stone its grain.
Image floor_piece(int set, const Image& grain, int frame);

// A labelled button face over [x0, x1) x [y0, y1) of `img`.
void box_button(GenContext& ctx, Image& img, double x0, double y0, double x1, double y1,
                const std::string& label, Col base);
// The tile of a merchant kind's figure (0..4).
const char* merchant_figure(int kind);

// Helpers shared by the generators.
inline Frames blank_frames(const SheetRow& r) {
  return Frames(static_cast<size_t>(r.frames), Image(r.w, r.h));
}
// A tile scaled to `size` px (32 -> size) by the tile rule, centred on (cx, cy).
inline void put_tile(Image& dst, const Image& tile, double cx, double cy, int size) {
  Image s = scale_tile(tile, 32, size);
  blit(dst, s, static_cast<int>(std::lround(cx - s.w / 2.0)),
       static_cast<int>(std::lround(cy - s.h / 2.0)));
}
// Pixel-art enlargement by a whole factor, centred on (cx, cy).
inline void put_tile_big(Image& dst, const Image& tile, double cx, double cy, int k) {
  Image s = scale_nearest(tile, k);
  blit(dst, s, static_cast<int>(std::lround(cx - s.w / 2.0)),
       static_cast<int>(std::lround(cy - s.h / 2.0)));
}

}  // namespace ab
