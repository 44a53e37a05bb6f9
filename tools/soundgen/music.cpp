#include "soundgen/music.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "soundgen/dsp.hpp"

namespace soundgen {
namespace {

struct Voice {
  double gain;     // level in the dry mix
  double send;     // share sent to the reverb
  double echo;     // share sent to the echo
  double release;  // s of ring after the note's held time
};

// One row an instrument, in the order of Instrument.
constexpr std::array<Voice, 6> voices = {{
    {0.16, 0.6, 0.0, 1.8},   // pad
    {0.45, 0.1, 0.0, 0.12},  // bass
    {1.20, 0.5, 0.35, 1.6},  // pluck
    {0.55, 0.1, 0.0, 0.35},  // kick
    {0.35, 0.3, 0.0, 0.45},  // tom
    {0.60, 0.3, 0.0, 0.12},  // hat
}};

constexpr double end_fade_s = 0.015;

const Voice& voice_of(Instrument i) { return voices[static_cast<size_t>(i)]; }

// Release tail: smooth fall from 1 to 0 over `len` seconds.
double release_gain(double t, double held, double len) {
  if (t <= held) return 1.0;
  double r = (t - held) / len;
  if (r >= 1.0) return 0.0;
  return 0.5 + 0.5 * std::cos(pi * r);
}

void pad(std::vector<double>& out, const Song& song, double hz, double held, double vel, int rate) {
  const double detune[] = {-0.08, 0.0, 0.07};  // semitones
  double phase[3] = {0.0, 0.31, 0.67};
  double sub_phase = 0;
  Svf filter;
  const double attack = 0.9;
  const double release = voice_of(Instrument::pad).release;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / rate;
    double v = 0;
    for (int k = 0; k < 3; ++k) {
      double f = hz * std::pow(2.0, detune[k] / 12.0);
      double dt = f / rate;
      v += saw_wave(phase[k], dt) / 3.0;
      phase[k] += dt;
      if (phase[k] >= 1.0) phase[k] -= 1.0;
    }
    v += 0.35 * std::sin(2.0 * pi * sub_phase);
    sub_phase += hz * 0.5 / rate;
    if (sub_phase >= 1.0) sub_phase -= 1.0;
    // The filter breathes slowly so held chords are not static.
    double cutoff = song.pad_cutoff * (1.0 + 0.25 * std::sin(2.0 * pi * 0.15 * t));
    v = filter.run(v, cutoff, 0.15, rate).low;
    double env = std::min(1.0, t / attack);
    env = env * env * (3.0 - 2.0 * env);
    out[i] = v * vel * env * release_gain(t, held, release);
  }
}

void bass(std::vector<double>& out, double hz, double held, double vel, int rate) {
  double phase = 0;
  Svf filter;
  const double release = voice_of(Instrument::bass).release;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / rate;
    double dt = hz / rate;
    double body = std::sin(2.0 * pi * phase);
    double edge =
        filter.run(saw_wave(phase, dt), 180.0 + 900.0 * std::exp(-t / 0.08), 0.2, rate).low;
    phase += dt;
    if (phase >= 1.0) phase -= 1.0;
    double env = std::min(1.0, t / 0.006) * (0.65 + 0.35 * std::exp(-t / 0.25));
    out[i] = (0.8 * body + 0.45 * edge) * vel * env * release_gain(t, held, release);
  }
}

// A plucked string: a burst of noise circulating in a delay line the length of
// one period, softened a little on every pass.
void pluck(std::vector<double>& out, double hz, double held, double vel, int rate, uint32_t seed) {
  const double period = static_cast<double>(rate) / hz - 0.5;  // the averaging adds half a sample
  const size_t size = static_cast<size_t>(std::ceil(period)) + 4;
  std::vector<double> line(size, 0.0);
  // Softer notes get a darker burst. Its mean is taken off: what the line
  // holds of it would otherwise sit there as an offset that outlasts the tone.
  Noise noise(seed);
  Svf tone;
  const double brightness = 1500.0 + 4500.0 * vel;
  std::vector<double> burst(static_cast<size_t>(period));
  double mean = 0;
  for (double& b : burst) {
    b = tone.run(noise.bipolar(), brightness, 0.0, rate).low;
    mean += b / static_cast<double>(burst.size());
  }
  for (double& b : burst) b -= mean;
  // Ring time of about 2 s however high the note.
  const double damping = std::pow(0.001, 1.0 / (2.0 * hz));
  const double release = voice_of(Instrument::pluck).release;
  double previous = 0;
  size_t write = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / rate;
    double excite = 0;
    if (i < burst.size()) excite = burst[i];
    double pos = static_cast<double>(write) - period;
    while (pos < 0) pos += static_cast<double>(size);
    size_t a = static_cast<size_t>(pos);
    double frac = pos - static_cast<double>(a);
    double delayed = line[a % size] * (1.0 - frac) + line[(a + 1) % size] * frac;
    double y = excite + damping * 0.5 * (delayed + previous);
    previous = delayed;
    line[write] = y;
    write = (write + 1) % size;
    out[i] = y * vel * release_gain(t, held, release);
  }
}

// A soft drum: a sine falling in pitch.
void drum(std::vector<double>& out, double top_hz, double low_hz, double fall_s, double ring_s,
          double vel, int rate) {
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / rate;
    double hz = low_hz + (top_hz - low_hz) * std::exp(-t / fall_s);
    phase += hz / rate;
    double env = std::min(1.0, t / 0.003) * std::exp(-t / ring_s);
    out[i] = std::sin(2.0 * pi * phase) * env * vel;
  }
}

void hat(std::vector<double>& out, double vel, int rate, uint32_t seed) {
  Noise noise(seed);
  Svf filter;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / rate;
    double v = filter.run(noise.bipolar(), 6500.0, 0.3, rate).high;
    double env = std::min(1.0, t / 0.004) * std::exp(-t / 0.035);
    out[i] = v * env * vel;
  }
}

// Schroeder-style room: parallel damped combs into series all-passes.
class Room {
 public:
  explicit Room(int rate) {
    const int comb_ms[] = {29, 31, 34, 37};
    const int pass_ms[] = {5, 2};
    for (int ms : comb_ms) combs_.push_back(Line(static_cast<size_t>(ms * rate / 1000)));
    for (int ms : pass_ms) passes_.push_back(Line(static_cast<size_t>(ms * rate / 1000)));
  }
  double run(double in) {
    double sum = 0;
    for (Line& c : combs_) {
      double y = c.buf[c.pos];
      c.damp = y * 0.6 + c.damp * 0.4;
      c.buf[c.pos] = in + c.damp * 0.82;
      c.pos = (c.pos + 1) % c.buf.size();
      sum += y;
    }
    double v = sum * 0.25;
    for (Line& p : passes_) {
      double stored = p.buf[p.pos];
      double y = stored - 0.5 * v;
      p.buf[p.pos] = v + 0.5 * y;
      p.pos = (p.pos + 1) % p.buf.size();
      v = y;
    }
    return v;
  }

 private:
  struct Line {
    explicit Line(size_t n) : buf(n ? n : 1, 0.0) {}
    std::vector<double> buf;
    size_t pos = 0;
    double damp = 0;
  };
  std::vector<Line> combs_, passes_;
};

double seconds_per_beat(const Song& song) { return 60.0 / song.bpm; }

}  // namespace

size_t song_frames(const Song& song, int rate) {
  return static_cast<size_t>(std::lround(song.beats * seconds_per_beat(song) * rate));
}

std::vector<double> render_note(const Song& song, const Note& note, int rate, uint32_t seed) {
  const Voice& v = voice_of(note.instrument);
  const bool struck = note.instrument == Instrument::kick || note.instrument == Instrument::tom ||
                      note.instrument == Instrument::hat;
  // Drums ring for their own time whatever the note's length.
  const double held = struck ? 0.0 : note.beats * seconds_per_beat(song);
  std::vector<double> out(static_cast<size_t>(std::ceil((held + v.release) * rate)), 0.0);
  const double hz = midi_hz(note.midi);
  switch (note.instrument) {
    case Instrument::pad:
      pad(out, song, hz, held, note.vel, rate);
      break;
    case Instrument::bass:
      bass(out, hz, held, note.vel, rate);
      break;
    case Instrument::pluck:
      pluck(out, hz, held, note.vel, rate, seed);
      break;
    case Instrument::kick:
      drum(out, 120.0, 45.0, 0.03, 0.12, note.vel, rate);
      break;
    case Instrument::tom:
      drum(out, 190.0, 95.0, 0.05, 0.16, note.vel, rate);
      break;
    case Instrument::hat:
      hat(out, note.vel, rate, seed);
      break;
  }
  // Whatever is left of a tail fades out rather than stops.
  const size_t fade = std::min(out.size(), static_cast<size_t>(end_fade_s * rate));
  for (size_t i = 0; i < fade; ++i) out[out.size() - 1 - i] *= static_cast<double>(i) / fade;
  for (double& s : out) s *= v.gain;
  return out;
}

std::vector<float> render_song(const Song& song, int rate, uint32_t seed, double level_db) {
  const size_t n = song_frames(song, rate);
  std::vector<double> dry(n, 0.0), wet(n, 0.0), echo(n, 0.0);
  for (size_t k = 0; k < song.notes.size(); ++k) {
    const Note& note = song.notes[k];
    std::vector<double> sound =
        render_note(song, note, rate, seed + static_cast<uint32_t>(k) * 2654435761u);
    const Voice& v = voice_of(note.instrument);
    size_t start = static_cast<size_t>(std::lround(note.beat * seconds_per_beat(song) * rate)) % n;
    for (size_t i = 0; i < sound.size(); ++i) {
      size_t at = (start + i) % n;
      dry[at] += sound[i];
      wet[at] += sound[i] * v.send;
      echo[at] += sound[i] * v.echo;
    }
  }

  // The effects run twice round the loop and the second pass is kept, so
  // their state at the start is the state the end leaves behind.
  Room room(rate);
  HighPass dc;
  const size_t delay =
      static_cast<size_t>(std::lround(song.echo_beats * seconds_per_beat(song) * rate));
  std::vector<double> echo_line(delay ? delay : 1, 0.0);
  size_t echo_pos = 0;
  std::vector<double> mix(n, 0.0);
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t i = 0; i < n; ++i) {
      double repeat = echo_line[echo_pos];
      echo_line[echo_pos] = echo[i] + repeat * song.echo_feedback;
      echo_pos = (echo_pos + 1) % echo_line.size();
      double reverb = room.run(wet[i] + repeat * 0.5);
      double s = dry[i] * (1.0 - song.reverb) + reverb * song.reverb * 2.0 + repeat * 0.5;
      mix[i] = dc.run(s, 12.0, rate);
    }
  }

  double peak = 0;
  for (double s : mix) peak = std::max(peak, std::fabs(s));
  const double scale = peak > 0 ? db_gain(level_db) / peak : 0.0;
  std::vector<float> out(n);
  for (size_t i = 0; i < n; ++i) out[i] = static_cast<float>(mix[i] * scale);
  return out;
}

}  // namespace soundgen
