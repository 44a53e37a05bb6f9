/*
 * Turns the text of a tab-separated table into SoundRow entries, either a music loop or an effect
 * built up from layers. Loading reads the whole file into memory and hands it to the parser, which
 * checks one row at a time and appends to the caller's vector. Rows accepted before a bad one stay
 * in that vector, so a false result can leave it partly filled.
 */
#include "soundgen/sound_table.hpp"

#include <array>
#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/tsv_rows.hpp"

namespace soundgen {
namespace {

constexpr size_t effect_columns = 23;
constexpr size_t music_columns = 4;

struct WaveName {
  const char* name;
  Wave wave;
};
constexpr std::array<WaveName, 5> wave_names = {{
    {"square", Wave::square},
    {"saw", Wave::saw},
    {"sine", Wave::sine},
    {"triangle", Wave::triangle},
    {"noise", Wave::noise},
}};

// The numeric columns of an effect row (column 4 is the wave).
struct NumberColumn {
  size_t column;
  const char* label;
  double Layer::*field;
};
// Errors come out in this order when several cells of a row are bad. Indices count from 0, so the
// last, 22, relies on the effect_columns check made before the cells are read.
constexpr NumberColumn number_columns[] = {
    {3, "at", &Layer::at},
    {5, "freq", &Layer::freq},
    {6, "slide", &Layer::slide},
    {7, "accel", &Layer::accel},
    {8, "vib", &Layer::vib},
    {9, "vib_hz", &Layer::vib_hz},
    {10, "arp", &Layer::arp},
    {11, "arp_at", &Layer::arp_at},
    {12, "duty", &Layer::duty},
    {13, "attack", &Layer::attack},
    {14, "sustain", &Layer::sustain},
    {15, "punch", &Layer::punch},
    {16, "decay", &Layer::decay},
    {17, "lpf", &Layer::lpf},
    {18, "lpf_slide", &Layer::lpf_slide},
    {19, "res", &Layer::res},
    {20, "hpf", &Layer::hpf},
    {21, "chop", &Layer::chop},
    {22, "gain", &Layer::gain},
};

// from_chars: a decimal point whatever the locale.
bool to_number(const std::string& s, double& out) {
  const char* end = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(s.data(), end, out);
  // The whole cell has to be used up: "12x" stops at the x and is refused, though out already
  // holds 12 by then.
  return !s.empty() && ec == std::errc() && ptr == end;
}

bool to_wave(const std::string& s, Wave& out) {
  for (const WaveName& w : wave_names)
    if (s == w.name) {
      out = w.wave;
      return true;
    }
  return false;
}

}  // namespace

bool sound_table_parse(const std::string& text, std::vector<SoundRow>& out, std::string& error) {
  std::istringstream in(text);
  return plat::for_each_tsv_row(in, [&](const std::vector<std::string>& c, int line_no) {
    auto bad = [&](const std::string& why) {
      error = "line " + std::to_string(line_no) + ": " + why;
      return false;
    };
    if (c.size() < 3) return bad("too few columns");
    const std::string& name = c[0];
    const std::string& kind = c[1];
    double level = 0;
    if (!to_number(c[2], level)) return bad("level is not a number");
    // Levels are in dB with 0 as full scale, so -3 and 0 pass and 0.5 is refused.
    if (level > 0) return bad("level above full scale");

    if (kind == "music") {
      if (c.size() != music_columns) return bad("music needs 4 columns");
      SoundRow row;
      row.name = name;
      row.music = true;
      row.level_db = level;
      row.song = c[3];
      out.push_back(row);
      return true;
    }
    if (kind != "sound") return bad("kind must be sound or music, not " + kind);
    if (c.size() != effect_columns) return bad("sound needs 23 columns");

    Layer l;
    if (!to_wave(c[4], l.wave)) return bad("unknown wave " + c[4]);
    for (const NumberColumn& n : number_columns)
      if (!to_number(c[n.column], l.*n.field))
        return bad(std::string(n.label) + " is not a number");
    if (l.freq <= 0) return bad("freq must be above 0");
    if (l.attack < 0 || l.sustain < 0 || l.decay <= 0 || l.at < 0)
      return bad("times must not be negative, and decay above 0");

    // Looked up afresh for each row, because push_back may move the rows and leave an older
    // pointer dangling.
    SoundRow* effect = nullptr;
    for (SoundRow& r : out)
      if (r.name == name) effect = &r;
    if (effect && effect->music) return bad(name + " is already music");
    // Only the first row of a name sets the level: rows at -3 and then -6 give one effect at -3
    // with two layers.
    if (!effect) {
      out.push_back(SoundRow{name, false, level, Effect{name, level, {}}, {}});
      effect = &out.back();
    }
    effect->effect.layers.push_back(l);
    return true;
  });
}

bool sound_table_load(const std::string& path, std::vector<SoundRow>& out, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot open " + path;
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  if (!sound_table_parse(text.str(), out, error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

}  // namespace soundgen
