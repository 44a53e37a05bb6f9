// Small signal-processing building blocks shared by the effect synthesiser and the
// music sequencer: a seeded noise source, band-limited oscillators, filters.
#pragma once

#include <cmath>
#include <cstdint>
#include <string_view>

namespace soundgen {

constexpr double pi = 3.14159265358979323846;

// xorshift32: the same numbers on every machine, unlike std:: engines'
// distributions.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
  uint32_t next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  double uniform() { return static_cast<double>(next()) / 4294967296.0; }  // [0, 1)
  double bipolar() { return uniform() * 2.0 - 1.0; }                       // [-1, 1)

 private:
  uint32_t state_;
};

// FNV-1a, so each sound's seed follows from its name alone.
constexpr uint32_t name_seed(std::string_view name) {
  uint32_t h = 2166136261u;
  for (char c : name) {
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return h;
}

// Smooths the jump of a saw or pulse edge; t is the phase in [0, 1), dt the
// phase step.
inline double poly_blep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

inline double saw_wave(double phase, double dt) { return 2.0 * phase - 1.0 - poly_blep(phase, dt); }

inline double pulse_wave(double phase, double dt, double duty) {
  double v = phase < duty ? 1.0 : -1.0;
  v += poly_blep(phase, dt);
  double shifted = phase - duty;
  if (shifted < 0) shifted += 1.0;
  return v - poly_blep(shifted, dt);
}

inline double triangle_wave(double phase) {
  return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
}

// State-variable filter (trapezoidal form): stable under fast cutoff sweeps,
// gives low-, band- and high-pass at once.
class Svf {
 public:
  struct Out {
    double low, band, high;
  };
  // resonance 0..1 (1 rings almost forever).
  Out run(double in, double cutoff_hz, double resonance, double rate) {
    double fc = std::fmin(cutoff_hz, rate * 0.49);
    if (fc < 1.0) fc = 1.0;
    double g = std::tan(pi * fc / rate);
    double k = 2.0 - 1.98 * std::fmin(std::fmax(resonance, 0.0), 1.0);
    double a1 = 1.0 / (1.0 + g * (g + k));
    double v3 = in - ic2_;
    double v1 = a1 * ic1_ + g * a1 * v3;
    double v2 = ic2_ + g * v1;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return {v2, v1, in - k * v1 - v2};
  }

 private:
  double ic1_ = 0, ic2_ = 0;
};

// One-pole high-pass; at a few Hz it takes the DC off a mix.
class HighPass {
 public:
  double run(double in, double cutoff_hz, double rate) {
    double r = std::exp(-2.0 * pi * cutoff_hz / rate);
    double out = r * (prev_out_ + in - prev_in_);
    prev_in_ = in;
    prev_out_ = out;
    return out;
  }

 private:
  double prev_in_ = 0, prev_out_ = 0;
};

inline double midi_hz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }
inline double db_gain(double db) { return std::pow(10.0, db / 20.0); }

}  // namespace soundgen
