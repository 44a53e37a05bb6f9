// 16-bit PCM WAV files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

struct Wav {
  int rate = 0;
  int channels = 0;
  int bits = 0;
  std::vector<int16_t> samples;  // interleaved
};

// Samples in [-1, 1] to 16-bit, rounded to nearest; anything beyond is held
// at full scale.
std::vector<int16_t> to_pcm16(const std::vector<float>& samples);

std::vector<uint8_t> wav_bytes(const std::vector<int16_t>& samples, int rate, int channels);
bool wav_write(const std::string& path, const std::vector<float>& samples, int rate, int channels);

// Reads the fmt and data chunks of a PCM file; false with `error` set when
// the file is not a 16-bit PCM WAV or its sizes disagree.
bool wav_parse(const std::vector<uint8_t>& bytes, Wav& out, std::string& error);
bool wav_read(const std::string& path, Wav& out, std::string& error);

}  // namespace soundgen
