/*
 * Renders an effect to mono samples in two stages. Each layer first runs by itself at four times
 * the output rate, through oscillator, filters, random gate and envelope, and is averaged down to
 * one value per output frame. The voices are then added into one buffer at their start offsets,
 * and that buffer is high-passed, faded and scaled, in that order.
 */
#include "soundgen/synth.hpp"

#include <algorithm>
#include <cmath>

#include "soundgen/dsp.hpp"

namespace soundgen {
namespace {

// Voices run this many times faster than the output and are averaged down,
// which keeps sharp noise and slides from folding back as hiss.
constexpr int oversample = 4;
constexpr double fade_out_s = 0.004;

// Each stage subtracts its length from t, so the next one counts from zero. A stage of zero length
// fails its t < length test, which also avoids dividing by zero. Halfway through the decay the
// level is 0.5 squared, 0.25.
double envelope(const Layer& l, double t) {
  if (t < 0) return 0;
  if (t < l.attack) return t / l.attack;
  t -= l.attack;
  if (t < l.sustain) return 1.0 + l.punch * (1.0 - t / l.sustain);
  t -= l.sustain;
  if (t < l.decay) {
    double left = 1.0 - t / l.decay;
    return left * left;  // a squared fall sounds like a natural die-away
  }
  return 0;
}

}  // namespace

// The layer's start offset is not applied here; render_effect places the voice.
std::vector<double> render_layer(const Layer& l, int rate, uint32_t seed) {
  const double fast_rate = static_cast<double>(rate) * oversample;
  const double body = l.attack + l.sustain + l.decay;
  const size_t frames = static_cast<size_t>(std::ceil(body * rate));
  std::vector<double> out(frames, 0.0);

  Noise noise(seed);
  // A generator of its own, so chopping doesn't use up draws meant for the noise wave.
  Noise gate(seed ^ 0x5bd1e995u);
  Svf lowpass;
  HighPass highpass;
  double phase = 0;
  double held = noise.bipolar();
  bool open = true;
  double gate_left = 0;
  for (size_t i = 0; i < frames; ++i) {
    double sum = 0;
    for (int k = 0; k < oversample; ++k) {
      double t = (static_cast<double>(i) * oversample + k) / fast_rate;
      // The integral of a slide that changes at a steady rate. With slide -2 and no accel, half a
      // second gives -1 octave: 440 Hz falls to 220.
      double octaves = l.slide * t + 0.5 * l.accel * t * t;
      double semis = l.vib * std::sin(2.0 * pi * l.vib_hz * t);
      if (l.arp_at > 0 && t >= l.arp_at) semis += l.arp;
      double hz = l.freq * std::pow(2.0, octaves + semis / 12.0);
      // Keeps the pitch under half the fast rate, and dt at or below 0.45, so phase wraps at most
      // once per step.
      hz = std::clamp(hz, 1.0, fast_rate * 0.45);
      double dt = hz / fast_rate;

      double v = 0;
      switch (l.wave) {
        case Wave::square:
          v = pulse_wave(phase, dt, l.duty);
          break;
        case Wave::saw:
          v = saw_wave(phase, dt);
          break;
        case Wave::sine:
          v = std::sin(2.0 * pi * phase);
          break;
        case Wave::triangle:
          v = triangle_wave(phase);
          break;
        case Wave::noise:
          v = held;
          break;
      }
      phase += dt;
      if (phase >= 1.0) {
        phase -= std::floor(phase);
        // Noise changes value once per cycle, which is how freq sets its rate.
        held = noise.bipolar();
      }

      if (l.lpf > 0) {
        double cutoff = l.lpf * std::pow(2.0, l.lpf_slide * t);
        v = lowpass.run(v, cutoff, l.res, fast_rate).low;
      }
      if (l.hpf > 0) v = highpass.run(v, l.hpf, fast_rate);

      if (l.chop > 0) {
        gate_left -= 1.0 / fast_rate;
        // gate_left starts at zero, so the first step already draws a state and a run length.
        if (gate_left <= 0) {
          open = gate.uniform() < 0.55;
          // Runs of random length around 1/chop seconds.
          gate_left = (0.3 + 1.4 * gate.uniform()) / l.chop;
        }
        if (!open) v = 0;
      }
      sum += v * envelope(l, t);
    }
    out[i] = sum / oversample * l.gain;
  }
  return out;
}

std::vector<float> render_effect(const Effect& effect, int rate, uint32_t seed) {
  double length = 0;
  for (const Layer& l : effect.layers) length = std::max(length, l.length());
  // The extra frame covers rounding. A layer starting at frame 10.5 and lasting 20.1 ends at 11 +
  // 21 = 32, while the length alone rounds up to 31.
  const size_t frames = static_cast<size_t>(std::ceil(length * rate)) + 1;
  std::vector<double> mix(frames, 0.0);
  for (size_t n = 0; n < effect.layers.size(); ++n) {
    const Layer& l = effect.layers[n];
    // A different seed per layer index keeps two noise layers from being identical; reordering
    // layers therefore changes their noise.
    std::vector<double> voice = render_layer(l, rate, seed + static_cast<uint32_t>(n) * 7919u);
    size_t start = static_cast<size_t>(std::lround(l.at * rate));
    for (size_t i = 0; i < voice.size() && start + i < frames; ++i) mix[start + i] += voice[i];
  }

  HighPass dc;
  // Runs before the fade so the last sample stays at zero, and before the peak is measured so the
  // level holds for the finished signal.
  for (double& s : mix) s = dc.run(s, 15.0, rate);
  // At 44100 Hz this is 176 samples; an effect shorter than that fades over its whole length.
  const size_t fade = std::min(frames, static_cast<size_t>(fade_out_s * rate));
  for (size_t i = 0; i < fade; ++i) mix[frames - 1 - i] *= static_cast<double>(i) / fade;

  double peak = 0;
  for (double s : mix) peak = std::max(peak, std::fabs(s));
  // A silent mix, or an effect without layers, has no peak to divide by and stays silent.
  const double scale = peak > 0 ? db_gain(effect.level_db) / peak : 0.0;
  std::vector<float> out(frames);
  for (size_t i = 0; i < frames; ++i) out[i] = static_cast<float>(mix[i] * scale);
  return out;
}

}  // namespace soundgen
