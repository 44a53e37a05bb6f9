// A tiny sequencer: notes on a beat grid played by a few synthesised
// instruments, mixed into one seamless loop.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

enum class Instrument { pad, bass, pluck, kick, tom, hat };

struct Note {
  double beat;   // start, in beats from the loop start
  double beats;  // held for
  int midi;      // pitch (ignored by kick and hat)
  double vel;    // 0..1
  Instrument instrument;
};

struct Song {
  std::string name;
  double bpm = 90;
  int beats = 64;            // loop length
  double pad_cutoff = 900;   // Hz; lower is darker
  double echo_beats = 0.75;  // delay of the pluck echo
  double echo_feedback = 0.3;
  double reverb = 0.25;  // share of the reverb in the mix
  std::vector<Note> notes;
};

// Frames in one pass of the loop.
size_t song_frames(const Song& song, int rate);

// One note alone, with its whole tail: for tests of the instruments.
std::vector<double> render_note(const Song& song, const Note& note, int rate, uint32_t seed);

// The loop, mono, its peak scaled to level_db. Tails that ring past the end
// are laid over the start and the echo and reverb run round the loop, so the
// last sample leads into the first as if the music went straight on.
std::vector<float> render_song(const Song& song, int rate, uint32_t seed, double level_db);

}  // namespace soundgen
