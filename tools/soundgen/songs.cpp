/*
 * Builds the two music loops as flat note lists from tables of chords and tune notes. Each builder
 * sets tempo and effects, lays pads over the bars, adds bass, drums and any arpeggio bar by bar,
 * then appends the tune; song_find picks the builder by name. Each bar is four beats, and the
 * chord table's size sets the loop length. The renderer seeds each note by its index in the list,
 * so inserting or reordering notes changes the noise of plucks and hats that shift.
 */
#include "soundgen/songs.hpp"

#include <array>

namespace soundgen {
namespace {

// A bar's harmony: three pad notes (low to high) and the bass root.
struct Chord {
  // MIDI notes, as is `root`; the arpeggio relies on the low-to-high order, since it takes pad[0]
  // as the lowest.
  int pad[3];
  int root;
};

// A line of the tune: bar (from 0), beat in the bar, length in beats, pitch.
struct Tone {
  int bar;
  double beat;
  double beats;
  int midi;
};

constexpr Chord Dm{{57, 62, 65}, 38};
constexpr Chord Bb{{58, 62, 65}, 34};
constexpr Chord F{{57, 60, 65}, 41};
constexpr Chord C{{55, 60, 64}, 36};
constexpr Chord Gm{{55, 58, 62}, 43};
constexpr Chord A{{57, 61, 64}, 45};

// One row a bar.
constexpr std::array<Chord, 12> menu_bars = {Dm, Bb, F, C, Dm, Gm, Bb, A, Dm, Bb, Gm, A};

// The first entry is in bar 4, which the `b >= 4` test in song_menu mirrors; move both together.
// The last note ends with bar 11, the loop's last.
constexpr Tone menu_tune[] = {
    {4, 0, 1.5, 74}, {4, 1.5, 0.5, 72}, {4, 2, 2, 69},     {5, 0, 1, 70},  {5, 1, 1, 69},
    {5, 2, 2, 67},   {6, 0, 1.5, 65},   {6, 1.5, 0.5, 67}, {6, 2, 1, 69},  {6, 3, 1, 70},
    {7, 0, 3, 69},   {8, 0, 1.5, 77},   {8, 1.5, 0.5, 76}, {8, 2, 2, 74},  {9, 0, 1, 74},
    {9, 1, 1, 72},   {9, 2, 2, 70},     {10, 0, 1, 70},    {10, 1, 1, 69}, {10, 2, 1, 67},
    {10, 3, 1, 65},  {11, 0, 2, 64},    {11, 2, 2, 61},
};

// The arpeggio walks these steps of the chord (0..2 its pad notes, 3 the
// lowest an octave up), one step an eighth, an octave above the pad.
constexpr int menu_arp[8] = {0, 1, 2, 3, 2, 1, 2, 1};

constexpr Chord Am{{52, 57, 60}, 45};
// The same root as F with the top pad note an octave down: 65 becomes 53.
constexpr Chord Fd{{53, 57, 60}, 41};
constexpr Chord E{{52, 56, 59}, 40};
constexpr Chord Bbd{{53, 58, 62}, 46};
constexpr Chord Dmd{{53, 57, 62}, 38};

constexpr std::array<Chord, 16> dungeon_bars = {Am,  Am,  Fd, E,  Am, Am,  Bbd, E,
                                                Dmd, Dmd, Am, Am, Fd, Bbd, E,   E};

constexpr Tone dungeon_tune[] = {
    {2, 0, 1, 69},   {2, 1, 1, 72},     {2, 2, 0.5, 71}, {2, 2.5, 1.5, 69}, {3, 0, 2, 68},
    {3, 2, 2, 64},   {4, 0, 1, 76},     {4, 1, 0.5, 74}, {4, 1.5, 0.5, 72}, {4, 2, 1, 71},
    {4, 3, 1, 72},   {5, 0, 4, 69},     {6, 0, 1, 70},   {6, 1, 1, 74},     {6, 2, 2, 77},
    {7, 0, 1.5, 76}, {7, 1.5, 0.5, 74}, {7, 2, 1, 71},   {7, 3, 1, 68},     {8, 0, 2, 74},
    {8, 2, 1, 77},   {8, 3, 1, 76},     {9, 0, 3, 74},   {9, 3, 1, 72},     {10, 0, 2, 69},
    {10, 2, 1, 72},  {10, 3, 1, 71},    {11, 0, 4, 69},  {12, 0, 1, 72},    {12, 1, 1, 69},
    {12, 2, 2, 65},  {13, 0, 1, 70},    {13, 1, 1, 74},  {13, 2, 2, 70},    {14, 0, 1, 71},
    {14, 1, 1, 68},  {14, 2, 2, 64},    {15, 2, 1, 68},  {15, 3, 1, 71},
};

// Bass eighths over the root: octave jumps keep the pulse moving.
constexpr int dungeon_bass_steps[8] = {0, 0, 12, 0, 0, 7, 12, 0};
// Pairs by index with dungeon_bass_steps, one entry an eighth.
constexpr double dungeon_bass_vel[8] = {0.9, 0.55, 0.7, 0.55, 0.8, 0.55, 0.7, 0.6};

void add_tune(Song& song, const Tone* tones, size_t count, double vel) {
  for (size_t i = 0; i < count; ++i) {
    const Tone& t = tones[i];
    // Bar and beat become beats from the loop start: bar 4, beat 1.5 gives 17.5.
    song.notes.push_back({t.bar * 4 + t.beat, t.beats, t.midi, vel, Instrument::pluck});
  }
}

void add_pads(Song& song, const Chord* bars, size_t count, double vel) {
  for (size_t b = 0; b < count; ++b)
    for (int p : bars[b].pad) song.notes.push_back({b * 4.0, 4.0, p, vel, Instrument::pad});
}

}  // namespace

Song song_menu() {
  Song s;
  s.name = "menu";
  s.bpm = 72;  // a beat is exactly 18375 frames at 22050 Hz
  // Twelve bars give 48 beats, 40 seconds at 72 bpm.
  s.beats = static_cast<int>(menu_bars.size()) * 4;
  s.pad_cutoff = 1100;
  s.echo_beats = 0.75;
  s.echo_feedback = 0.35;
  s.reverb = 0.3;
  add_pads(s, menu_bars.data(), menu_bars.size(), 0.8);
  for (size_t b = 0; b < menu_bars.size(); ++b) {
    const Chord& c = menu_bars[b];
    const double bar = b * 4.0;
    s.notes.push_back({bar, 2.0, c.root, 0.8, Instrument::bass});
    // The second half of the bar moves up seven semitones, a fifth above the root.
    s.notes.push_back({bar + 2, 2.0, c.root + 7, 0.6, Instrument::bass});
    // The arpeggio steps back while the tune plays.
    const bool tune = b >= 4;
    for (int e = 0; e < 8; ++e) {
      int step = menu_arp[e];
      // Over Dm, step 1 gives 62 + 12 = 74 and step 3 gives 57 + 12 + 12 = 81.
      int midi = (step == 3 ? c.pad[0] + 12 : c.pad[step]) + 12;
      // Off-beat eighths are softer: under the tune 0.3 falls to 0.24.
      double vel = (tune ? 0.3 : 0.5) * (e % 2 == 0 ? 1.0 : 0.8);
      s.notes.push_back({bar + e * 0.5, 0.5, midi, vel, Instrument::pluck});
    }
    if (tune) {
      // Pitch 0 is a filler, as the drum voices do not use it.
      s.notes.push_back({bar, 1.0, 0, 0.45, Instrument::kick});
      s.notes.push_back({bar + 1.5, 0.5, 0, 0.4, Instrument::hat});
      s.notes.push_back({bar + 3.5, 0.5, 0, 0.4, Instrument::hat});
    }
  }
  add_tune(s, menu_tune, std::size(menu_tune), 0.9);
  return s;
}

Song song_dungeon() {
  Song s;
  s.name = "dungeon";
  s.bpm = 90;  // a beat is exactly 14700 frames at 22050 Hz
  s.beats = static_cast<int>(dungeon_bars.size()) * 4;
  s.pad_cutoff = 650;
  // One second at 90 bpm, so the echo falls between beats.
  s.echo_beats = 1.5;
  s.echo_feedback = 0.3;
  s.reverb = 0.25;
  add_pads(s, dungeon_bars.data(), dungeon_bars.size(), 0.9);
  for (size_t b = 0; b < dungeon_bars.size(); ++b) {
    const Chord& c = dungeon_bars[b];
    const double bar = b * 4.0;
    // Over Am the line runs 45, 45, 57, 45, 45, 52, 57, 45. Notes are held for 0.45 of their 0.5
    // beats, so each starts its release before the next begins.
    for (int e = 0; e < 8; ++e)
      s.notes.push_back({bar + e * 0.5, 0.45, c.root + dungeon_bass_steps[e], dungeon_bass_vel[e],
                         Instrument::bass});
    s.notes.push_back({bar, 1.0, 0, 0.8, Instrument::kick});
    s.notes.push_back({bar + 2, 1.0, 0, 0.7, Instrument::kick});
    // Every second bar ends with a tom on its last eighth.
    if (b % 2 == 1) s.notes.push_back({bar + 3.5, 0.5, 0, 0.6, Instrument::tom});
    // Here the off-beat eighths are the louder ones.
    for (int e = 0; e < 8; ++e)
      s.notes.push_back({bar + e * 0.5, 0.5, 0, e % 2 ? 0.45 : 0.25, Instrument::hat});
  }
  add_tune(s, dungeon_tune, std::size(dungeon_tune), 0.8);
  return s;
}

// Leaves `out` untouched when no name matches. A new song needs a row in `songs` to be found.
bool song_find(const std::string& name, Song& out) {
  struct Entry {
    const char* name;
    Song (*make)();
  };
  constexpr Entry songs[] = {{"menu", song_menu}, {"dungeon", song_dungeon}};
  for (const Entry& e : songs)
    if (name == e.name) {
      out = e.make();
      return true;
    }
  return false;
}

}  // namespace soundgen
