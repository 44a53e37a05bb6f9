// Source tables of the picture build and the sheet layout. Pure code: the
// tests read the same tables and check the same rules the build applies.
#pragma once

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "image.hpp"
#include "platform/assets.hpp"
#include "platform/tsv_rows.hpp"

namespace ab {

// One sheet: data/sprites/*.tsv
//   name frames w h xorig yorig bbox_left bbox_top bbox_right bbox_bottom source
struct SheetRow {
  std::string name;
  int frames = 1, w = 0, h = 0, xorig = 0, yorig = 0;
  int bbox_l = 0, bbox_t = 0, bbox_r = 0, bbox_b = 0;
  std::string source;  // "tiles" or "gen:<name>[:arg[:arg...]]"
};

// One frame cut from an atlas: data/tiles.tsv
//   sheet frame atlas rect_x rect_y w h source_tile [hue]
// Rows whose sheet is "lib" are tiles the generators ask for by name. The
// optional hue (degrees) recolours a tile that a sheet uses more than once.
struct TileRow {
  std::string sheet;
  int frame = 0;
  std::string atlas;
  int x = 0, y = 0, w = 0, h = 0;
  std::string source_tile;
  int hue = 0;
};

// One font: data/fonts.tsv   name file size line
struct FontRow {
  std::string name, file;
  int size = 0, line = 0;
};

using plat::for_each_tsv_row;

inline bool parse_int(const std::string& s, int& out) {
  if (s.empty()) return false;
  size_t i = (s[0] == '-') ? 1 : 0;
  if (i == s.size()) return false;
  long v = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    v = v * 10 + (s[i] - '0');
    if (v > 1000000) return false;
  }
  out = static_cast<int>(s[0] == '-' ? -v : v);
  return true;
}

// A sheet row is sound when its frames fit and its box lies within a frame.
inline std::string check_sheet(const SheetRow& r) {
  if (r.name.empty()) return "empty name";
  if (r.frames < 1) return r.name + ": needs at least one frame";
  if (r.w < 1 || r.h < 1) return r.name + ": frame size must be positive";
  if (r.bbox_l < 0 || r.bbox_t < 0 || r.bbox_r > r.w || r.bbox_b > r.h || r.bbox_l >= r.bbox_r ||
      r.bbox_t >= r.bbox_b)
    return r.name + ": collision box outside the frame or empty";
  if (r.source != "tiles" && r.source.rfind("gen:", 0) != 0)
    return r.name + ": source must be 'tiles' or 'gen:<name>'";
  return "";
}

inline bool read_sheets(std::istream& in, const std::string& where, std::vector<SheetRow>& out,
                        std::string& error) {
  return for_each_tsv_row(in, [&](const std::vector<std::string>& c, int line_no) {
    auto bad = [&](const std::string& why) {
      error = where + ":" + std::to_string(line_no) + ": " + why;
      return false;
    };
    if (c.size() != 11) return bad("a sheet row has 11 columns");
    SheetRow r;
    r.name = c[0];
    int* fields[] = {&r.frames, &r.w,      &r.h,      &r.xorig, &r.yorig,
                     &r.bbox_l, &r.bbox_t, &r.bbox_r, &r.bbox_b};
    for (int i = 0; i < 9; ++i)
      if (!parse_int(c[static_cast<size_t>(i + 1)], *fields[i])) return bad("not a number");
    r.source = c[10];
    if (auto why = check_sheet(r); !why.empty()) return bad(why);
    out.push_back(r);
    return true;
  });
}

inline bool read_tiles(std::istream& in, const std::string& where, std::vector<TileRow>& out,
                       std::string& error) {
  return for_each_tsv_row(in, [&](const std::vector<std::string>& c, int line_no) {
    if (c.size() != 8 && c.size() != 9) {
      error = where + ":" + std::to_string(line_no) + ": a tile row has 8 columns and maybe a hue";
      return false;
    }
    TileRow r;
    r.sheet = c[0];
    r.atlas = c[2];
    r.source_tile = c[7];
    if (!parse_int(c[1], r.frame) || !parse_int(c[3], r.x) || !parse_int(c[4], r.y) ||
        !parse_int(c[5], r.w) || !parse_int(c[6], r.h) ||
        (c.size() == 9 && !parse_int(c[8], r.hue))) {
      error = where + ":" + std::to_string(line_no) + ": not a number";
      return false;
    }
    out.push_back(r);
    return true;
  });
}

inline bool read_fonts(std::istream& in, const std::string& where, std::vector<FontRow>& out,
                       std::string& error) {
  return for_each_tsv_row(in, [&](const std::vector<std::string>& c, int line_no) {
    FontRow r;
    if (c.size() != 4 || !parse_int(c[2], r.size) || !parse_int(c[3], r.line) || r.size < 1) {
      error = where + ":" + std::to_string(line_no) + ": a font row is name, file, size, line";
      return false;
    }
    r.name = c[0];
    r.file = c[1];
    out.push_back(r);
    return true;
  });
}

// The list of tile file names whose ownership is unclear, one a line.
inline std::vector<std::string> read_name_list(std::istream& in) {
  std::vector<std::string> out;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] != '#') out.push_back(line);
  }
  return out;
}

inline bool ends_with(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Empty when the tile may be used; else why not.
inline std::string check_tile(const TileRow& t, int atlas_w, int atlas_h,
                              const std::vector<std::string>& unknown_licence) {
  const std::string where =
      t.sheet + " frame " + std::to_string(t.frame) + " (" + t.source_tile + ")";
  if (t.atlas.rfind("title_", 0) == 0) return where + ": the title paintings are not ours to use";
  for (const auto& name : unknown_licence)
    if (ends_with(t.source_tile, name)) return where + ": licence unknown (" + name + ")";
  if (t.w < 1 || t.h < 1 || t.w > 32 || t.h > 32) return where + ": a tile is at most 32 x 32";
  if (t.x < 0 || t.y < 0 || t.x + t.w > atlas_w || t.y + t.h > atlas_h)
    return where + ": rectangle outside the " + t.atlas + " atlas";
  return "";
}

// Size of a PNG from its header, without decoding it.
inline bool png_size(const std::string& path, int& w, int& h) {
  std::ifstream in(path, std::ios::binary);
  unsigned char head[24];
  if (!in.read(reinterpret_cast<char*>(head), 24)) return false;
  static const unsigned char sig[8] = {137, 80, 78, 71, 13, 10, 26, 10};
  for (int i = 0; i < 8; ++i)
    if (head[i] != sig[i]) return false;
  auto be32 = [&](int o) {
    return static_cast<int>(static_cast<std::uint32_t>(head[o]) << 24 |
                            static_cast<std::uint32_t>(head[o + 1]) << 16 |
                            static_cast<std::uint32_t>(head[o + 2]) << 8 | head[o + 3]);
  };
  w = be32(16);
  h = be32(20);
  return true;
}

// Where frame `i` of a sheet sits: frames left to right, top to bottom, in
// the runtime's own number of columns.
struct Cell {
  int x, y;
};
inline Cell frame_cell(int i, int frames, int w, int h) {
  const int cols = plat::sheet_columns(frames, w);
  return Cell{(i % cols) * w, (i / cols) * h};
}

inline Image pack_sheet(const std::vector<Image>& frames, int w, int h) {
  const int n = static_cast<int>(frames.size());
  const int cols = plat::sheet_columns(n, w);
  const int rows = (n + cols - 1) / cols;
  Image sheet(cols * w, rows * h);
  for (int i = 0; i < n; ++i) {
    const Cell c = frame_cell(i, n, w, h);
    const Image& f = frames[static_cast<size_t>(i)];
    for (int y = 0; y < h && y < f.h; ++y)
      for (int x = 0; x < w && x < f.w; ++x) sheet.set(c.x + x, c.y + y, f.get(x, y));
  }
  return sheet;
}

// The catalogue line of a built sheet.
inline std::string catalogue_line(const SheetRow& r, const std::string& file) {
  std::ostringstream o;
  o << "sprite\t" << r.name << '\t' << file << '\t' << r.frames << '\t' << r.w << '\t' << r.h
    << '\t' << r.xorig << '\t' << r.yorig << '\t' << r.bbox_l << '\t' << r.bbox_t << '\t'
    << r.bbox_r << '\t' << r.bbox_b << '\n';
  return o.str();
}

}  // namespace ab
