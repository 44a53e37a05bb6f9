#include "platform/fonts.hpp"

#include <SDL_ttf.h>

#include <cstdlib>
#include <unordered_map>

#include "platform/assets.hpp"
#include "platform/fonts_internal.hpp"

namespace plat {
namespace {

struct OpenFont {
  std::string file;
  int size = 0;
  TTF_Font* handle = nullptr;
  // Widths already measured: shaping a line anew each frame shows in the
  // profile. Bounded, since numbers change every frame in a fight.
  std::unordered_map<std::string, int> widths;
};

constexpr size_t width_cache_limit = 2048;

std::unordered_map<int, OpenFont>& open_fonts() {
  static std::unordered_map<int, OpenFont> fonts;
  return fonts;
}

bool ttf_ready() {
  static bool tried = false, ok = false;
  if (!tried) {
    tried = true;
    ok = TTF_WasInit() || TTF_Init() == 0;
    // Text is measured without a window too (tests, the runner's set-up):
    // whoever opened no window still gets its fonts closed at exit. The list
    // is made first, so it is still there when the close runs.
    open_fonts();
    if (ok) std::atexit(fonts_close);
  }
  return ok;
}

}  // namespace

TTF_Font* font_handle(int font) {
  const FontInfo* info = font_info(font);
  if (!info || !ttf_ready()) return nullptr;
  OpenFont& slot = open_fonts()[font];
  // The catalogue can be reloaded with another file under the same id.
  if (slot.handle && (slot.file != info->file || slot.size != info->size)) {
    TTF_CloseFont(slot.handle);
    slot.handle = nullptr;
    slot.widths.clear();
  }
  // The "#failed" suffix marks a file that did not open, so later calls return nullptr without
  // touching the disk again. Naming a different file in the catalogue, or calling fonts_close,
  // allows a new attempt.
  if (!slot.handle && slot.file != info->file + "#failed") {
    slot.handle = TTF_OpenFont(info->file.c_str(), info->size);
    slot.file = slot.handle ? info->file : info->file + "#failed";
    slot.size = info->size;
  }
  return slot.handle;
}

void fonts_close() {
  // Once SDL_ttf has been shut down its fonts may no longer be closed, so the handles are then
  // just forgotten.
  for (auto& [id, slot] : open_fonts())
    if (slot.handle && TTF_WasInit()) TTF_CloseFont(slot.handle);
  open_fonts().clear();
}

// Counts the bytes that are not 10xxxxxx continuation bytes: the two bytes C3 A9 count as one.
int utf8_length(const std::string& s) {
  int n = 0;
  for (size_t i = 0; i < s.size(); ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) ++n;
  return n;
}

double font_text_width(int font, const std::string& utf8) {
  if (utf8.empty()) return 0;
  // font_handle has to run before the lookup, because it clears the widths when the catalogue
  // entry has changed.
  if (TTF_Font* f = font_handle(font)) {
    auto& widths = open_fonts()[font].widths;
    if (auto found = widths.find(utf8); found != widths.end()) return found->second;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, utf8.c_str(), &w, &h) == 0) {
      if (widths.size() >= width_cache_limit) widths.clear();
      widths.emplace(utf8, w);
      return w;
    }
  }
  const FontInfo* info = font_info(font);
  double size = info ? info->size : 16;
  // Five code points at size 16 give 5 * 16 * 0.5 = 40 px.
  return utf8_length(utf8) * size * 0.5;
}

double font_line_height(int font) {
  const FontInfo* info = font_info(font);
  if (info && info->line > 0) return info->line;
  if (TTF_Font* f = font_handle(font)) return TTF_FontLineSkip(f);
  return info ? info->size * 1.2 : 19;
}

// The result has at least one row, even for empty text, and a trailing '#' adds an empty last row.
std::vector<std::string> text_lines(int font, const std::string& text, double width) {
  std::vector<std::string> raw;
  std::string cur;
  for (char ch : text) {
    if (ch == '#' || ch == '\n') {
      raw.push_back(cur);
      cur.clear();
    } else {
      cur += ch;
    }
  }
  raw.push_back(cur);
  if (width < 0) return raw;

  std::vector<std::string> out;
  for (const std::string& line : raw) {
    std::string row, word;
    size_t i = 0;
    // Words are rejoined with single spaces, so wrapping collapses runs of spaces that the
    // unwrapped result keeps. A word wider than `width` gets a row of its own and is not split. At
    // 8 px per character and width 50, "aaa bb cc" becomes "aaa bb" (48 px) and "cc", since all
    // three words need 72 px.
    auto flush_word = [&]() {
      if (word.empty()) return;
      std::string tried = row.empty() ? word : row + " " + word;
      if (!row.empty() && font_text_width(font, tried) > width) {
        out.push_back(row);
        row = word;
      } else {
        row = tried;
      }
      word.clear();
    };
    for (; i < line.size(); ++i) {
      if (line[i] == ' ')
        flush_word();
      else
        word += line[i];
    }
    flush_word();
    // Pushed even when empty, so blank lines survive wrapping.
    out.push_back(row);
  }
  return out;
}

}  // namespace plat
