// Font metrics and UTF-8 helpers. Measuring works headless: fonts load
// with SDL_ttf, which needs no window.
#pragma once

#include <string>
#include <vector>

namespace plat {

// Width in px of one line of UTF-8 text in a catalogue font. Without the
// font file it falls back to an estimate of half the size per glyph.
double font_text_width(int font, const std::string& utf8);
double font_line_height(int font);
void fonts_close();

// Number of code points in a UTF-8 string (invalid bytes count one each).
int utf8_length(const std::string& s);
// Splits on '#' and '\n', then wraps each line at spaces to `width` px
// (width < 0: no wrapping).
std::vector<std::string> text_lines(int font, const std::string& text, double width);

}  // namespace plat
