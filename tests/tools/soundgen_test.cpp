// The sound build: synthesiser, sequencer, WAV files and the source table,
// and the effects and music loops it wrote into the asset folder.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/assets.hpp"
#include "soundgen/dsp.hpp"
#include "soundgen/measure.hpp"
#include "soundgen/music.hpp"
#include "soundgen/songs.hpp"
#include "soundgen/sound_table.hpp"
#include "soundgen/synth.hpp"
#include "soundgen/wav.hpp"

namespace {

using namespace soundgen;

// Samples per second for the effects rendered in these tests; the music tests use half as many.
constexpr int rate = 44100;
constexpr int music_rate = 22050;

// Frequency from rising zero crossings in [from, to) seconds.
double crossing_hz(const std::vector<double>& s, int r, double from, double to) {
  // The end is clamped to the samples there are, so a window reaching past the sound is cut short
  // instead of read out of bounds.
  size_t a = static_cast<size_t>(from * r), b = std::min(s.size(), static_cast<size_t>(to * r));
  double first = -1, last = -1;
  int count = 0;
  for (size_t i = a + 1; i < b; ++i)
    if (s[i - 1] < 0 && s[i] >= 0) {
      // Places the crossing between two samples by a straight line. With -1 followed by 3 the
      // fraction is -1 / (-1 - 3) = 0.25, a quarter of a sample after the first. Whole sample
      // positions would be too coarse for the 1% limit in short windows.
      double at = static_cast<double>(i - 1) + s[i - 1] / (s[i - 1] - s[i]);
      if (first < 0) first = at;
      last = at;
      ++count;
    }
  // N crossings span N - 1 periods: three crossings over 200 samples at 44100 give 2 * 44100 / 200
  // = 441 Hz. With fewer than two there is no period to measure, and the result is 0.
  return count > 1 ? (count - 1) * r / (last - first) : 0;
}

// Frequency from the strongest autocorrelation lag within ±15% of `expect`.
double autocorrelation_hz(const std::vector<double>& s, int r, double expect, size_t from,
                          size_t span) {
  // Compares the sound with itself shifted by `lag`; the sum peaks when the shift is one period.
  // It reads up to from + span + lag with no bounds check, so the caller must leave room for the
  // longest lag plus one after the span.
  auto corr = [&](size_t lag) {
    double sum = 0;
    for (size_t i = from; i < from + span; ++i) sum += s[i] * s[i + lag];
    return sum;
  };
  // A higher pitch has a shorter period, so the upper frequency gives the lower lag. For 440 Hz at
  // 22050 the search runs from lag 43 to 58. Staying within 15% keeps out lags of two periods,
  // which would match just as well and read an octave low.
  size_t lo = static_cast<size_t>(r / (expect * 1.15)),
         hi = static_cast<size_t>(r / (expect * 0.85));
  size_t best = lo;
  for (size_t lag = lo; lag <= hi; ++lag)
    if (corr(lag) > corr(best)) best = lag;
  // Fits a parabola through the best lag and its two neighbours and takes its top, for a period
  // between whole samples. Sums of 2, 4 and 3 give a shift of 0.5 * (2 - 3) / (2 - 8 + 3) = 0.17,
  // towards the larger neighbour. At 880 Hz and 22050 a period is about 25 samples, so one whole
  // lag is 4% of the pitch, far coarser than the 0.6% the tuning test allows.
  double y0 = corr(best - 1), y1 = corr(best), y2 = corr(best + 1);
  double shift = 0.5 * (y0 - y2) / (y0 - 2 * y1 + y2);
  return r / (static_cast<double>(best) + shift);
}

// A plain layer that holds for a full second before its short decay, so the pitch and filter
// tests, which measure up to 1 s at most, never reach the fade.
Layer tone(Wave w, double hz) {
  Layer l;
  l.wave = w;
  l.freq = hz;
  l.sustain = 1.0;
  l.decay = 0.05;
  return l;
}

std::vector<SoundRow> the_table() {
  std::vector<SoundRow> rows;
  std::string error;
  // A non-fatal check, since the fatal kind cannot be used in a function that returns a value.
  // After a failure the caller goes on with whatever rows were read.
  EXPECT_TRUE(sound_table_load(SOUNDGEN_TABLE, rows, error)) << error;
  return rows;
}

TEST(SoundSynth, PitchFollowsFrequencySlideAndArpeggio) {
  struct Case {
    const char* what;
    Wave wave;
    double freq, slide, arp, arp_at;
    double from, to, expect;  // window in s, Hz expected there
  };
  // A slide counts octaves a second and is measured over 0.97 to 1.0 s, so the expected pitch is
  // the one at the middle of that window: 400 * 2^0.985 = 791.7 Hz. An arpeggio counts semitones,
  // so 12 doubles the pitch and 7 multiplies it by 2^(7/12), about 1.5. Its windows stay 0.05 s
  // clear of the jump at 0.5 s, as a window across it would mix two pitches.
  const Case cases[] = {
      {"sine holds its pitch", Wave::sine, 440, 0, 0, 0, 0.1, 0.9, 440},
      {"triangle holds its pitch", Wave::triangle, 300, 0, 0, 0, 0.1, 0.9, 300},
      {"square holds its pitch", Wave::square, 220, 0, 0, 0, 0.1, 0.9, 220},
      {"saw holds its pitch", Wave::saw, 330, 0, 0, 0, 0.1, 0.9, 330},
      {"a slide of one octave a second doubles by 1 s", Wave::sine, 400, 1, 0, 0, 0.97, 1.0,
       400 * std::pow(2, 0.985)},
      {"a falling slide halves by 1 s", Wave::sine, 800, -1, 0, 0, 0.97, 1.0,
       800 * std::pow(2, -0.985)},
      {"before the arpeggio jump", Wave::sine, 440, 0, 12, 0.5, 0.1, 0.45, 440},
      {"after a jump of an octave", Wave::sine, 440, 0, 12, 0.5, 0.55, 0.95, 880},
      {"after a jump of a fifth", Wave::sine, 440, 0, 7, 0.5, 0.55, 0.95,
       440 * std::pow(2, 7 / 12.0)},
  };
  for (const Case& c : cases) {
    Layer l = tone(c.wave, c.freq);
    l.slide = c.slide;
    l.arp = c.arp;
    l.arp_at = c.arp_at;
    std::vector<double> s = render_layer(l, rate, 1);
    EXPECT_NEAR(crossing_hz(s, rate, c.from, c.to), c.expect, c.expect * 0.01) << c.what;
  }
}

TEST(SoundSynth, EnvelopeRisesHoldsAndDiesAway) {
  // At 1000 Hz one cycle lasts 1 ms, so even the narrowest window below, 2 ms wide, holds whole
  // cycles and its peak shows the envelope and not the phase of the wave.
  Layer l = tone(Wave::sine, 1000);
  l.attack = 0.1;
  l.sustain = 0.1;
  l.decay = 0.2;
  std::vector<double> s = render_layer(l, rate, 1);
  std::vector<float> f(s.begin(), s.end());
  auto peak_at = [&](double from, double to) {
    return measure_range(f, static_cast<size_t>(from * rate), static_cast<size_t>(to * rate)).peak;
  };
  // Attack, sustain and decay follow one another: 0.1 + 0.1 + 0.2 s, rounded up to a whole frame.
  EXPECT_EQ(s.size(), static_cast<size_t>(std::ceil(0.4 * rate)));
  // The attack is a straight rise, so after 10 of its 100 ms the level is about 0.1, just under
  // the limit.
  EXPECT_LT(peak_at(0, 0.01), 0.12);              // starts from nothing
  EXPECT_NEAR(peak_at(0.049, 0.051), 0.5, 0.03);  // half way up at half the attack
  EXPECT_NEAR(peak_at(0.1, 0.2), 1.0, 0.01);
  EXPECT_LT(peak_at(0.39, 0.4), 0.01);  // gone by the end
}

TEST(SoundSynth, FiltersCutWhatTheyShould) {
  struct Case {
    const char* what;
    // A cutoff of 0 leaves that filter out.
    double hz, lpf, hpf;
    double low, high;  // rms of a 1 s tone, within
  };
  // A sine's rms is 0.707 when nothing cuts it.
  const Case cases[] = {
      {"open", 2000, 0, 0, 0.69, 0.72},
      {"low-pass far above passes", 200, 8000, 0, 0.67, 0.73},
      {"low-pass far below cuts", 8000, 200, 0, 0.0, 0.02},
      {"high-pass far below passes", 4000, 0, 100, 0.67, 0.73},
      {"high-pass far above cuts", 100, 0, 8000, 0.0, 0.03},
  };
  for (const Case& c : cases) {
    Layer l = tone(Wave::sine, c.hz);
    l.lpf = c.lpf;
    l.hpf = c.hpf;
    std::vector<double> s = render_layer(l, rate, 1);
    std::vector<float> f(s.begin(), s.end());
    // Skips the first tenth of a second, so the filter's settling at the start does not count
    // towards the level.
    double rms = measure_range(f, rate / 10, rate).rms;
    EXPECT_GE(rms, c.low) << c.what;
    EXPECT_LE(rms, c.high) << c.what;
  }
}

TEST(SoundSynth, SameSeedSameSamplesOtherSeedOtherNoise) {
  for (const SoundRow& row : the_table()) {
    if (row.music) continue;
    std::vector<float> a = render_effect(row.effect, rate, name_seed(row.name));
    EXPECT_EQ(a, render_effect(row.effect, rate, name_seed(row.name))) << row.name;
    // Only layers with a noise wave or a chop are expected to depend on the seed. An effect
    // without either may come out the same for each seed, so the second comparison is left out for
    // it.
    bool noisy = false;
    for (const Layer& l : row.effect.layers) noisy = noisy || l.wave == Wave::noise || l.chop > 0;
    if (noisy) {
      // Adding 1 is enough: neighbouring seeds must already give different samples.
      EXPECT_NE(a, render_effect(row.effect, rate, name_seed(row.name) + 1)) << row.name;
    }
  }
}

TEST(SoundSynth, EffectsAreScaledToTheirLevelAndEndSilent) {
  for (const SoundRow& row : the_table()) {
    if (row.music) continue;
    std::vector<float> s = render_effect(row.effect, rate, name_seed(row.name));
    Levels l = measure(s);
    // The level in the table is the peak of the finished effect, after its layers are mixed, not
    // the level of a single layer.
    EXPECT_NEAR(to_db(l.peak), row.level_db, 0.01) << row.name;
    // Exactly zero, not just quiet, so playback stops without a click.
    EXPECT_EQ(s.back(), 0.0f) << row.name;
  }
}

// A two-bar loop whose notes ring over the end: a held pad note and a pluck
// on the very last eighth, with echo and reverb.
Song ringing_fixture() {
  Song s;
  s.name = "fixture";
  s.bpm = 90;
  s.beats = 8;
  // A note gives its start and length in beats, then its pitch, its loudness and its instrument.
  // The first one starts on beat 6 of 8, so the first bar has no notes of its own.
  s.notes = {{6, 2, 57, 0.8, Instrument::pad},
             {7.5, 0.5, 69, 0.9, Instrument::pluck},
             {7.5, 0.5, 0, 0.9, Instrument::kick}};
  return s;
}

TEST(SoundMusic, TailsRingingPastTheEndCarryOnAtTheStart) {
  Song song = ringing_fixture();
  std::vector<float> s = render_song(song, music_rate, 3, -3);
  ASSERT_EQ(s.size(), song_frames(song, music_rate));
  // At 90 beats a minute a beat lasts 60 / 90 s, which is 14700 frames at 22050. The length is
  // that of the beats alone: ringing tails must not make the loop longer.
  EXPECT_EQ(s.size(), static_cast<size_t>(8 * 14700));
  // Nothing starts in the first bar, so all it holds is what the end left
  // ringing: as loud as the end, not just an echo of it.
  const size_t window = music_rate / 20;
  double start = measure_range(s, 0, window).rms;
  double end = measure_range(s, s.size() - window, s.size()).rms;
  EXPECT_GT(start, 0.01);
  // Levels within 3 dB of each other, in either direction, so neither a faded nor a doubled tail
  // passes.
  EXPECT_LT(std::fabs(to_db(start) - to_db(end)), 3.0);
  Seam seam = measure_seam(s, music_rate / 20);
  // The step from the last sample to the first is held against the steps around it and not a fixed
  // limit, so the join may move as fast as the music near it but no faster.
  EXPECT_LE(seam.jump, seam.largest_nearby);
  EXPECT_EQ(s, render_song(song, music_rate, 3, -3));
}

TEST(SoundMusic, InstrumentsPlayInTune) {
  Song song;
  struct Case {
    Instrument instrument;
    int midi;
  };
  const Case cases[] = {
      {Instrument::pluck, 57}, {Instrument::pluck, 69}, {Instrument::pluck, 81},
      {Instrument::bass, 38},  {Instrument::bass, 45},  {Instrument::pad, 57},
  };
  for (const Case& c : cases) {
    std::vector<double> s = render_note(song, {0, 2, c.midi, 0.8, c.instrument}, music_rate, 5);
    double expect = midi_hz(c.midi);
    // Starts half a second in, past the onset of the note, and compares a quarter of a second.
    // Autocorrelation is used here because overtones can add zero crossings within one period,
    // which would spoil a count of them.
    double got = autocorrelation_hz(s, music_rate, expect, music_rate / 2, music_rate / 4);
    // 0.6% is about a tenth of a semitone, a semitone being close to 6%.
    EXPECT_NEAR(got, expect, expect * 0.006)
        << "instrument " << static_cast<int>(c.instrument) << " note " << c.midi;
  }
}

TEST(SoundMusic, EveryNoteEndsInSilence) {
  Song song;
  for (Instrument i : {Instrument::pad, Instrument::bass, Instrument::pluck, Instrument::kick,
                       Instrument::tom, Instrument::hat}) {
    std::vector<double> s = render_note(song, {0, 1, 60, 1.0, i}, music_rate, 5);
    // Needed before back() below, which must not be called on an empty note.
    ASSERT_GT(s.size(), 100u);
    EXPECT_EQ(s.back(), 0.0) << static_cast<int>(i);
    // The loudest sample of the note. Without this check an instrument that made no sound at all
    // would pass as ending in silence.
    double body = 0;
    for (double v : s) body = std::max(body, std::fabs(v));
    EXPECT_GT(body, 0.01) << static_cast<int>(i);
  }
}

TEST(SoundMusic, SongsLoopOnWholeBeatsOfThirtyToFortyFiveSeconds) {
  for (const char* name : {"menu", "dungeon"}) {
    Song song;
    ASSERT_TRUE(song_find(name, song)) << name;
    double seconds = static_cast<double>(song_frames(song, music_rate)) / music_rate;
    EXPECT_GE(seconds, 30.0) << name;
    EXPECT_LE(seconds, 45.0) << name;
    // A beat of whole frames keeps every bar on the same sample grid.
    double beat_frames = 60.0 / song.bpm * music_rate;
    // 90 beats a minute gives 14700 frames a beat and passes; 80 would give 16537.5 and fail.
    EXPECT_EQ(beat_frames, std::round(beat_frames)) << name;
    for (const Note& n : song.notes) {
      EXPECT_GE(n.beat, 0) << name;
      // Strictly less: a note on beat song.beats would belong to the start of the next pass.
      EXPECT_LT(n.beat, song.beats) << name;
    }
  }
  Song unknown;
  EXPECT_FALSE(song_find("tavern", unknown));
}

TEST(SoundWav, SamplesRoundToSixteenBitsAndHoldAtFullScale) {
  const std::vector<float> in = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 1.5f, -3.0f, 1e-6f};
  // Full scale is 32767 on both sides, so -1 gives -32767 and -32768 is never produced. Halves
  // round away from zero: 0.5 * 32767 = 16383.5 becomes 16384. Values beyond full scale are held
  // there, as wrapping round would turn a loud peak into one of the opposite sign.
  const std::vector<int16_t> want = {0, 16384, -16384, 32767, -32767, 32767, -32767, 0};
  EXPECT_EQ(to_pcm16(in), want);
}

TEST(SoundWav, WrittenFilesReadBack) {
  // Includes -32768, which to_pcm16 does not produce but a 16-bit file may hold.
  std::vector<int16_t> samples = {0, 1, -1, 32767, -32768, 1234};
  std::vector<uint8_t> b = wav_bytes(samples, 22050, 1);
  // A header of 44 bytes, then six samples of two bytes each.
  ASSERT_EQ(b.size(), 44u + 12u);
  Wav w;
  std::string error;
  ASSERT_TRUE(wav_parse(b, w, error)) << error;
  EXPECT_EQ(w.rate, 22050);
  EXPECT_EQ(w.channels, 1);
  EXPECT_EQ(w.bits, 16);
  EXPECT_EQ(w.samples, samples);
}

TEST(SoundWav, BrokenFilesAreRefused) {
  // Four samples make 8 bytes of data and 52 bytes in all. Each case below spoils one thing in
  // this file, so a refusal can only come from that.
  const std::vector<uint8_t> good = wav_bytes({1, 2, 3, 4}, 44100, 1);
  struct Case {
    const char* what;
    size_t at;  // byte to change, or the new size when `truncate`
    uint8_t value;
    bool truncate;
  };
  // The positions are those of the standard 44-byte header. Byte 40 is the low byte of the data
  // size, 8 here: 0x30 claims 48 bytes, more than the file has, and 7 splits a two-byte sample.
  // With two channels at byte 22 the block size would have to be 4, but it still says 2. Cutting
  // at 46 leaves 2 of the 8 data bytes.
  const Case cases[] = {
      {"not RIFF", 0, 'X', false},
      {"not WAVE", 8, 'X', false},
      {"RIFF size too big", 4, 0xff, false},
      {"float format", 20, 3, false},
      {"eight bits", 34, 8, false},
      {"stereo with a mono block size", 22, 2, false},
      {"data chunk runs past the end", 40, 0x30, false},
      {"half a sample of data", 40, 7, false},
      {"cut short", 46, 0, true},
      {"no data chunk", 36, 'x', false},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> b = good;
    if (c.truncate) {
      b.resize(c.at);
    } else {
      b[c.at] = c.value;
    }
    Wav w;
    std::string error;
    EXPECT_FALSE(wav_parse(b, w, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

TEST(SoundTable, RowsOfOneNameLayerOneEffect) {
  // The two rows of snd_a stand apart with snd_b between them, so layers have to be gathered by
  // name and not by neighbouring rows. The last two literals join into one row, and the split
  // falls inside the number 0.5.
  const std::string text =
      "# comment\n"
      "snd_a\tsound\t-6\t0\tsquare\t440\t0\t0\t0\t0\t0\t0\t0.5\t0\t0.1\t0\t0.1\t0\t0\t0\t0\t0\t1\n"
      "snd_b\tmusic\t-3\tmenu\n"
      "snd_a\tsound\t-6\t0.2\tnoise\t9000\t0\t0\t0\t0\t0\t0\t0.5\t0\t0\t0\t0.2\t3000\t0\t0."
      "5\t0\t40\t0.5\n";
  std::vector<SoundRow> rows;
  std::string error;
  ASSERT_TRUE(sound_table_parse(text, rows, error)) << error;
  // Three rows give two sounds, in the order their names first appear.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].name, "snd_a");
  EXPECT_FALSE(rows[0].music);
  EXPECT_EQ(rows[0].effect.level_db, -6);
  ASSERT_EQ(rows[0].effect.layers.size(), 2u);
  // The second row of snd_a. Its values differ from the first row's, so a layer filled from the
  // wrong row would show.
  const Layer& l = rows[0].effect.layers[1];
  EXPECT_EQ(l.at, 0.2);
  EXPECT_EQ(l.wave, Wave::noise);
  EXPECT_EQ(l.freq, 9000);
  EXPECT_EQ(l.decay, 0.2);
  EXPECT_EQ(l.lpf, 3000);
  EXPECT_EQ(l.res, 0.5);
  EXPECT_EQ(l.chop, 40);
  EXPECT_EQ(l.gain, 0.5);
  EXPECT_TRUE(rows[1].music);
  EXPECT_EQ(rows[1].song, "menu");
}

TEST(SoundTable, BadRowsAreRefusedByLine) {
  const std::string good =
      "snd_a\tsound\t-6\t0\tsquare\t440\t0\t0\t0\t0\t0\t0\t0.5\t0\t0.1\t0\t0.1\t0\t0\t0\t0\t0\t1";
  // Gives the good row with one cell replaced, counting columns from 0: column 5 is the frequency,
  // 13 the attack and 16 the decay. The column must exist, as the index is not checked.
  auto with = [&](size_t column, const std::string& value) {
    std::vector<std::string> cells;
    std::stringstream in(good);
    std::string cell;
    while (std::getline(in, cell, '\t')) cells.push_back(cell);
    cells[column] = value;
    std::string out;
    // Puts a tab before every cell but the first, so the row keeps its number of columns.
    for (size_t i = 0; i < cells.size(); ++i) out += (i ? "\t" : "") + cells[i];
    return out;
  };
  struct Case {
    const char* what;
    std::string row;
  };
  // Each row has a single fault. "music with sound columns" changes only the kind and so keeps all
  // 23 cells, where a music row has four.
  const Case cases[] = {
      {"unknown kind", with(1, "jingle")},
      {"level above full scale", with(2, "3")},
      {"unknown wave", with(4, "organ")},
      {"not a number", with(5, "loud")},
      {"comma decimal", with(16, "0,1")},
      {"no frequency", with(5, "0")},
      {"no decay", with(16, "0")},
      {"negative attack", with(13, "-0.1")},
      {"a column short", good.substr(0, good.rfind('\t'))},
      {"music with sound columns", with(1, "music")},
      {"too few columns", "snd_a\tsound"},
  };
  for (const Case& c : cases) {
    std::vector<SoundRow> rows;
    std::string error;
    EXPECT_FALSE(sound_table_parse("# first line\n" + c.row + "\n", rows, error)) << c.what;
    EXPECT_EQ(error.rfind("line 2:", 0), 0u) << c.what << ": " << error;
  }
}

// The game's sounds by name, and whether each is a music loop.
struct GameSound {
  const char* name;
  bool music;
};
// Kept apart from the source table on purpose of the check below: a name dropped from the built
// catalogue is noticed only because it is still listed here.
constexpr GameSound game_sounds[] = {
    {"snd_click", false},     {"snd_go", false},           {"snd_attak", false},
    {"snd_miss", false},      {"snd_magick", false},       {"snd_molniya", false},
    {"snd_pokupka", false},   {"snd_sunduk", false},       {"snd_bochka", false},
    {"snd_chashi", false},    {"snd_svitok", false},       {"snd_item", false},
    {"snd_music_menu", true}, {"snd_music_dungeon", true},
};

// sounds.tsv as the build wrote it: name -> {kind, file}.
std::map<std::string, std::pair<std::string, std::string>> built_catalogue() {
  // Keyed by name, although the kind comes first in the file; a name listed twice keeps its last
  // row. If the file is missing the map is empty and the loops over it do nothing, so the check on
  // the stream is what makes such a test fail.
  std::map<std::string, std::pair<std::string, std::string>> out;
  std::ifstream in(std::filesystem::path(plat::assets_default_dir()) / "sounds.tsv");
  EXPECT_TRUE(in) << "no sounds.tsv in " << plat::assets_default_dir();
  std::string line;
  while (std::getline(in, line)) {
    std::stringstream cells(line);
    std::string kind, name, file;
    std::getline(cells, kind, '\t');
    std::getline(cells, name, '\t');
    std::getline(cells, file, '\t');
    out[name] = {kind, file};
  }
  return out;
}

// A failed read is recorded here, so callers just move on to the next file and one bad file does
// not hide the results of the others.
bool read_built(const std::string& file, Wav& w) {
  std::string error;
  bool ok = wav_read((std::filesystem::path(plat::assets_default_dir()) / file).string(), w, error);
  EXPECT_TRUE(ok) << file << ": " << error;
  return ok;
}

TEST(SoundFiles, EverySoundTheGameNamesIsBuiltAsAValidWav) {
  auto catalogue = built_catalogue();
  for (const GameSound& g : game_sounds) {
    auto found = catalogue.find(g.name);
    // Fatal, because the next lines read through the iterator.
    ASSERT_NE(found, catalogue.end()) << g.name;
    EXPECT_EQ(found->second.first, g.music ? "music" : "sound") << g.name;
    Wav w;
    if (!read_built(found->second.second, w)) continue;
    EXPECT_EQ(w.channels, 1) << g.name;
    EXPECT_TRUE(w.rate == 22050 || w.rate == 44100) << g.name;
    EXPECT_FALSE(w.samples.empty()) << g.name;
  }
}

TEST(SoundFiles, EffectsHaveABodyNoClippingNoOffsetAndEndSilent) {
  for (const auto& [name, entry] : built_catalogue()) {
    if (entry.first != "sound") continue;
    Wav w;
    if (!read_built(entry.second, w)) continue;
    std::vector<float> s = from_pcm16(w.samples);
    Levels all = measure(s);
    // Levels are in decibels against full scale: -12 is a peak of about 0.25 and -30 an rms of
    // about 0.03, so a nearly silent effect fails.
    EXPECT_EQ(all.clipped, 0u) << name;
    EXPECT_GT(all.peak, db_gain(-12)) << name;
    EXPECT_GT(all.rms, db_gain(-30)) << name;
    // The average must be within 1% of the rms; a larger offset would click when the sound starts
    // or stops.
    EXPECT_LT(std::fabs(all.dc), 0.01 * all.rms) << name;
    // The last 5 ms, or the last twentieth of a longer sound, has died away.
    const size_t tail = std::max(static_cast<size_t>(w.rate / 200), s.size() / 20);
    const double end = measure_range(s, s.size() - tail, s.size()).peak;
    // Two limits, since either alone could let a tail through: this one is relative to the
    // effect's own peak, the next is absolute.
    EXPECT_LT(end, all.peak * db_gain(-24)) << name;
    EXPECT_LT(end, db_gain(-30)) << name;
  }
}

TEST(SoundFiles, MusicLoopsJoinWithoutAJumpAndSitUnderFullScale) {
  for (const auto& [name, entry] : built_catalogue()) {
    if (entry.first != "music") continue;
    Wav w;
    if (!read_built(entry.second, w)) continue;
    std::vector<float> s = from_pcm16(w.samples);
    double seconds = static_cast<double>(s.size()) / w.rate;
    EXPECT_GE(seconds, 30.0) << name;
    EXPECT_LE(seconds, 45.0) << name;
    Levels all = measure(s);
    EXPECT_EQ(all.clipped, 0u) << name;
    EXPECT_LT(all.peak, db_gain(-1)) << name;
    EXPECT_GT(all.rms, db_gain(-28)) << name;
    EXPECT_LT(std::fabs(all.dc), 0.01 * all.rms) << name;
    // Looks at 50 ms around the join, the same width as the test on the fixture song.
    Seam seam = measure_seam(s, static_cast<size_t>(w.rate / 20));
    EXPECT_LE(seam.jump, seam.largest_nearby) << name;
    // Nor a jump in loudness: the last half second against the first.
    const size_t half = static_cast<size_t>(w.rate / 2);
    double end = measure_range(s, s.size() - half, s.size()).rms;
    double start = measure_range(s, 0, half).rms;
    // 6 dB is a factor of two in amplitude. The limit is wider than for the fixture song because
    // real music may have a busier ending than beginning.
    EXPECT_LT(std::fabs(to_db(end) - to_db(start)), 6.0) << name;
  }
}

}  // namespace
