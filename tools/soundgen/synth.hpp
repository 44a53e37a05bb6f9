// The effect synthesiser: each effect is a few layered voices, each an
// oscillator with a pitch slide, vibrato and one arpeggio jump, shaped by an
// attack/sustain/decay envelope and low-/high-pass filters.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

enum class Wave { square, saw, sine, triangle, noise };

struct Layer {
  double at = 0;  // s from the start of the effect
  Wave wave = Wave::square;
  double freq = 440;  // Hz; for noise, how often it takes a new value
  double slide = 0;   // octaves per second
  double accel = 0;   // change of the slide, octaves per second per second
  double vib = 0;     // vibrato depth, semitones
  double vib_hz = 0;
  double arp = 0;        // semitones jumped at arp_at
  double arp_at = 0;     // s; 0: no jump
  double duty = 0.5;     // square pulse width
  double attack = 0;     // s
  double sustain = 0;    // s
  double punch = 0;      // extra level at the start of the sustain, fading over it
  double decay = 0.1;    // s
  double lpf = 0;        // low-pass cutoff, Hz; 0: open
  double lpf_slide = 0;  // octaves per second
  double res = 0;        // low-pass resonance 0..1
  double hpf = 0;        // high-pass cutoff, Hz; 0: none
  double chop = 0;       // Hz; gates the voice on and off at random (crackle); 0: steady
  double gain = 1;

  double length() const { return at + attack + sustain + decay; }
};

struct Effect {
  std::string name;
  double level_db = -3;  // the peak of the finished effect
  std::vector<Layer> layers;
};

// Mono samples in [-1, 1]; the peak is scaled to level_db, the DC taken off,
// and the last samples fade to silence. The same effect and seed give the same
// samples.
std::vector<float> render_effect(const Effect& effect, int rate, uint32_t seed);

// Raw voice, before the level is set: for tests of the oscillators and filters.
std::vector<double> render_layer(const Layer& layer, int rate, uint32_t seed);

}  // namespace soundgen
