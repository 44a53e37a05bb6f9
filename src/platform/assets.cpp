/*
 * Keeps in-memory tables of sprites, fonts and sounds, in which a name maps to a small integer id.
 * assets_load fills them row by row from the catalogue file, and the add functions put single
 * entries into the same tables. Callers then go from name to id, and from id to record. An id is a
 * position in a vector, so it stays good until assets_clear.
 */
#include "platform/assets.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unordered_map>

#include "platform/platform_paths.hpp"
#include "platform/tsv_rows.hpp"

namespace plat {
namespace {

// `by_name` holds each row's index in `rows`, so the two must change together. Rows are never
// removed one by one, since that would shift the ids after them.
template <class Info>
struct Table {
  std::vector<Info> rows;
  std::unordered_map<std::string, int> by_name;

  int add(const Info& info) {
    auto found = by_name.find(info.name);
    // A known name overwrites its row and keeps its id: adding a, b and a again returns 0, 1, 0
    // and leaves two rows.
    if (found != by_name.end()) {
      rows[static_cast<size_t>(found->second)] = info;
      return found->second;
    }
    int id = static_cast<int>(rows.size());
    rows.push_back(info);
    by_name.emplace(info.name, id);
    return id;
  }
  int find(const std::string& name) const {
    auto found = by_name.find(name);
    return found == by_name.end() ? -1 : found->second;
  }
  // The pointer aims into `rows`, and a later add may move them; keep the id for longer use, not
  // the pointer.
  const Info* get(int id) const {
    if (id < 0 || id >= static_cast<int>(rows.size())) return nullptr;
    return &rows[static_cast<size_t>(id)];
  }
  void clear() {
    rows.clear();
    by_name.clear();
  }
};

Table<SpriteInfo> sprites;
Table<FontInfo> fonts;
Table<SoundInfo> sounds;
std::string current_dir;

bool to_int(const std::string& s, int& out) {
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 10);
  // The number must reach the end of the cell: "12" gives 12, while "12px" and an empty cell fail
  // and leave `out` as it was.
  if (s.empty() || *end != '\0') return false;
  out = static_cast<int>(v);
  return true;
}

}  // namespace

int sheet_columns(int frames, int frame_w) {
  // Sheets stay within 4096 px across so every renderer can hold them.
  int fit = frame_w > 0 ? 4096 / frame_w : 1;
  // A frame wider than 4096 px divides to 0 and still gets one column. Otherwise 100 frames of 100
  // px use 40 columns, and 7 such frames use 7.
  if (fit < 1) fit = 1;
  if (frames < 1) frames = 1;
  return frames < fit ? frames : fit;
}

// assets.tsv columns, tab-separated, '#' starts a comment line:
//   sprite  name  file  frames  w  h  xorig  yorig  bbox_left  bbox_top  bbox_right  bbox_bottom
//   font    name  file  size  line
//   sound   name  file
//   music   name  file
bool assets_load(const std::string& dir, std::string& error) {
  namespace fs = std::filesystem;
  std::string table = (fs::path(dir) / "assets.tsv").string();
  std::ifstream in(table);
  if (!in) {
    error = "missing asset catalogue " + table;
    return false;
  }
  current_dir = dir;
  // Tables are not cleared first, and rows added before a bad one stay in them.
  return for_each_tsv_row(in, [&](const std::vector<std::string>& cells, int line_no) {
    auto bad = [&](const std::string& why) {
      error = table + ":" + std::to_string(line_no) + ": " + why;
      return false;
    };
    if (cells.size() < 3) return bad("too few columns");
    const std::string& type = cells[0];
    std::string file = (fs::path(dir) / cells[2]).string();
    if (!fs::exists(file)) return bad("missing asset " + cells[1] + " (" + file + ")");
    if (type == "sprite") {
      if (cells.size() < 12) return bad("sprite needs 12 columns");
      SpriteInfo s;
      s.name = cells[1];
      s.file = file;
      // Cells 3 to 11 in catalogue order: frame count, size, origin, then the four box edges.
      int v[9];
      for (int i = 0; i < 9; ++i)
        if (!to_int(cells[static_cast<size_t>(3 + i)], v[i])) return bad("not a number");
      s.frames = v[0] < 1 ? 1 : v[0];
      s.w = v[1];
      s.h = v[2];
      s.xorig = v[3];
      s.yorig = v[4];
      s.bbox = Box{v[5], v[6], v[7], v[8]};
      s.columns = sheet_columns(s.frames, s.w);
      sprites.add(s);
    } else if (type == "font") {
      if (cells.size() < 5) return bad("font needs 5 columns");
      FontInfo f;
      f.name = cells[1];
      f.file = file;
      if (!to_int(cells[3], f.size) || !to_int(cells[4], f.line)) return bad("not a number");
      fonts.add(f);
    } else if (type == "sound" || type == "music") {
      // Sounds and music share one table, so they also share ids and names: a music row named like
      // an earlier sound replaces it.
      sounds.add(SoundInfo{cells[1], file, type == "music"});
    } else {
      return bad("unknown asset type " + type);
    }
    return true;
  });
}

// Ids handed out before this are void, as the next add starts again from 0. The asset folder is
// kept.
void assets_clear() {
  sprites.clear();
  fonts.clear();
  sounds.clear();
}

std::string assets_default_dir() {
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("GAME_ASSETS"); env && *env) return env;
  return (std::filesystem::path(executable_dir()) / "assets").string();
}

const std::string& assets_dir() { return current_dir; }

int sprite_add(const SpriteInfo& info) {
  SpriteInfo s = info;
  if (s.frames < 1) s.frames = 1;
  // Derived here whatever the caller filled in, so that it agrees with sheet_columns.
  s.columns = sheet_columns(s.frames, s.w);
  return sprites.add(s);
}
int sprite_find(const std::string& name) { return sprites.find(name); }
const SpriteInfo* sprite_info(int id) { return sprites.get(id); }
int sprite_count() { return static_cast<int>(sprites.rows.size()); }

int font_add(const FontInfo& info) { return fonts.add(info); }
int font_find(const std::string& name) { return fonts.find(name); }
const FontInfo* font_info(int id) { return fonts.get(id); }
int font_count() { return static_cast<int>(fonts.rows.size()); }

int sound_add(const SoundInfo& info) { return sounds.add(info); }
int sound_find(const std::string& name) { return sounds.find(name); }
const SoundInfo* sound_info(int id) { return sounds.get(id); }
int sound_count() { return static_cast<int>(sounds.rows.size()); }

}  // namespace plat
