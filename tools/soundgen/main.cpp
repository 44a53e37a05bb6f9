// Renders every effect and music loop of data/sounds.tsv into WAV files and
// writes their catalogue rows.
//   soundgen <sounds.tsv> <asset dir>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "soundgen/dsp.hpp"
#include "soundgen/measure.hpp"
#include "soundgen/songs.hpp"
#include "soundgen/sound_table.hpp"
#include "soundgen/synth.hpp"
#include "soundgen/wav.hpp"

namespace {

constexpr int effect_rate = 44100;
// Both songs' tempos give a whole number of frames a beat at this rate; changing it means checking
// the beat lengths noted in songs.cpp.
constexpr int music_rate = 22050;

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  using namespace soundgen;
  if (argc != 3) {
    std::fprintf(stderr, "usage: soundgen <sounds.tsv> <asset dir>\n");
    return 2;
  }
  std::vector<SoundRow> rows;
  std::string error;
  if (!sound_table_load(argv[1], rows, error)) {
    std::fprintf(stderr, "soundgen: %s\n", error.c_str());
    return 1;
  }
  const fs::path dir = argv[2];
  fs::create_directories(dir / "sounds");

  std::string catalogue;
  bool ok = true;
  for (const SoundRow& row : rows) {
    std::vector<float> samples;
    int rate = row.music ? music_rate : effect_rate;
    if (row.music) {
      Song song;
      // Stops the whole run: WAVs of earlier rows are already on disk by now, but the catalogue is
      // not touched.
      if (!song_find(row.song, song)) {
        std::fprintf(stderr, "soundgen: %s: no song named %s\n", row.name.c_str(),
                     row.song.c_str());
        return 1;
      }
      // The seed comes from the row's name, not the song's, so renaming a row changes the noise in
      // its plucks and hats.
      samples = render_song(song, rate, name_seed(row.name), row.level_db);
    } else {
      samples = render_effect(row.effect, rate, name_seed(row.name));
    }
    const std::string file = "sounds/" + row.name + ".wav";
    if (!wav_write((dir / file).string(), samples, rate, 1)) {
      std::fprintf(stderr, "soundgen: cannot write %s\n", (dir / file).string().c_str());
      return 1;
    }
    Levels l = measure(samples);
    std::printf("%-20s %6.2f s  peak %6.1f dB  rms %6.1f dB  dc %+.5f", row.name.c_str(),
                static_cast<double>(samples.size()) / rate, to_db(l.peak), to_db(l.rms), l.dc);
    if (row.music) {
      // A twentieth of a second either side of the seam: 22050 / 20 gives 1102 frames.
      Seam seam = measure_seam(samples, static_cast<size_t>(rate / 20));
      std::printf("  seam %.4f (nearby %.4f)", seam.jump, seam.largest_nearby);
    }
    std::printf("\n");
    // A silent or clipping sound only clears `ok`, so one run reports all such rows. Their WAVs
    // stay written; the catalogue is held back after the loop.
    if (l.clipped > 0 || l.peak <= 0) {
      std::fprintf(stderr, "soundgen: %s %s\n", row.name.c_str(),
                   l.peak <= 0 ? "is silent" : "clips");
      ok = false;
    }
    catalogue += std::string(row.music ? "music" : "sound") + "\t" + row.name + "\t" + file + "\n";
  }
  if (!ok) return 1;

  const fs::path table = dir / "sounds.tsv";
  const fs::path fresh = dir / "sounds.tsv.new";
  {
    // The new table goes to a side file and replaces the old one by rename, so a failed write
    // leaves the old catalogue in place. The block closes the stream before the rename.
    std::ofstream out(fresh, std::ios::trunc);
    out << catalogue;
    if (!out) {
      std::fprintf(stderr, "soundgen: cannot write %s\n", fresh.string().c_str());
      return 1;
    }
  }
  fs::rename(fresh, table);
  return 0;
}
