/*
 * Measures rendered samples in single passes that keep no state: level figures over a range, and
 * how a loop's wrap-around step compares with the steps near it.
 */
#include "soundgen/measure.hpp"

#include <algorithm>
#include <cmath>

namespace soundgen {

Levels measure_range(const std::vector<float>& s, size_t from, size_t to) {
  Levels l;
  to = std::min(to, s.size());
  // An empty or reversed range returns all zeros, which also keeps the division by `n` below from
  // dividing by zero.
  if (from >= to) return l;
  double sum = 0, squares = 0;
  for (size_t i = from; i < to; ++i) {
    double v = s[i];
    l.peak = std::max(l.peak, std::fabs(v));
    if (std::fabs(v) >= 1.0) ++l.clipped;
    sum += v;
    squares += v * v;
  }
  const double n = static_cast<double>(to - from);
  l.dc = sum / n;
  l.rms = std::sqrt(squares / n);
  return l;
}

Levels measure(const std::vector<float>& s) { return measure_range(s, 0, s.size()); }

std::vector<float> from_pcm16(const std::vector<int16_t>& samples) {
  std::vector<float> out(samples.size());
  // 32767 is full scale both ways, so -32768 also reads as clipped.
  for (size_t i = 0; i < samples.size(); ++i) out[i] = static_cast<float>(samples[i] / 32767.0);
  return out;
}

Seam measure_seam(const std::vector<float>& s, size_t window) {
  Seam seam;
  if (s.size() < 2) return seam;
  seam.jump = std::fabs(static_cast<double>(s.front()) - s.back());
  // Half the length at most, so the two walks never cross; with 2 or 3 samples the loop does not
  // run and `largest_nearby` stays 0.
  window = std::min(window, s.size() / 2);
  for (size_t i = 1; i < window; ++i) {
    seam.largest_nearby =
        std::max(seam.largest_nearby, std::fabs(static_cast<double>(s[i]) - s[i - 1]));
    // Walks back from the end: of 100 samples, i = 1 compares s[99] with s[98].
    size_t j = s.size() - i;
    seam.largest_nearby =
        std::max(seam.largest_nearby, std::fabs(static_cast<double>(s[j]) - s[j - 1]));
  }
  return seam;
}

}  // namespace soundgen
