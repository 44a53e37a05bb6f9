// Level measurements, so sounds can be checked without listening.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace soundgen {

struct Levels {
  double peak = 0;  // largest |sample|, full scale 1
  double rms = 0;
  double dc = 0;       // mean
  size_t clipped = 0;  // samples at or beyond full scale
};

Levels measure(const std::vector<float>& samples);
Levels measure_range(const std::vector<float>& samples, size_t from, size_t to);
std::vector<float> from_pcm16(const std::vector<int16_t>& samples);

// Loop seam: the step from the last sample back to the first, against the
// largest step between neighbours within `window` samples either side of it.
struct Seam {
  double jump = 0;
  double largest_nearby = 0;
};
Seam measure_seam(const std::vector<float>& samples, size_t window);

inline double to_db(double v) { return v > 0 ? 20.0 * std::log10(v) : -999.0; }

}  // namespace soundgen
