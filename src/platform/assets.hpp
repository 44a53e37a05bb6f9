// The asset catalogue: every picture sheet, font and sound by name, loaded
// from assets.tsv in the asset folder. Metadata only; the backends load
// the pixels and samples.
#pragma once

#include <string>
#include <vector>

#include "platform/instance.hpp"

namespace plat {

struct SpriteInfo {
  std::string name;
  std::string file;  // PNG beside assets.tsv; frames laid out in `columns` columns
  int frames = 1;
  int w = 0, h = 0;          // one frame
  int xorig = 0, yorig = 0;  // origin within a frame
  Box bbox{};                // collision box within a frame (right/bottom exclusive)
  int columns = 1;
};

struct FontInfo {
  std::string name;
  std::string file;
  int size = 16;  // px
  int line = 0;   // line height, 0: the font's own
};

struct SoundInfo {
  std::string name;
  std::string file;
  bool music = false;
};

// Reads `dir`/assets.tsv. On failure `error` names the missing file or the bad line.
bool assets_load(const std::string& dir, std::string& error);
void assets_clear();
// Where assets live: $GAME_ASSETS, else "assets" beside the executable.
std::string assets_default_dir();
const std::string& assets_dir();

// The one layout rule for sheets, shared with the asset build.
int sheet_columns(int frames, int frame_w);

int sprite_add(const SpriteInfo& info);    // returns its id; replaces one of the same name
int sprite_find(const std::string& name);  // -1 when unknown
const SpriteInfo* sprite_info(int id);     // nullptr when unknown
int sprite_count();

int font_add(const FontInfo& info);
int font_find(const std::string& name);
const FontInfo* font_info(int id);
int font_count();

int sound_add(const SoundInfo& info);
int sound_find(const std::string& name);
const SoundInfo* sound_info(int id);
int sound_count();

}  // namespace plat
