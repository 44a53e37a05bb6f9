/*
 * Converts float samples to 16-bit PCM and writes or reads them as RIFF WAVE files. Writing builds
 * the whole file in memory, a fixed 44-byte header followed by the samples, and then stores it in
 * one go. Reading loads all bytes and walks the chunks, skipping unknown ones, until it reaches
 * the data chunk. The fmt chunk has to come first, because the sample data is checked against its
 * channel count.
 */
#include "soundgen/wav.hpp"

#include <cmath>
#include <fstream>
#include <iterator>

namespace soundgen {
namespace {

// Low byte first, as RIFF requires, whatever the byte order of the machine. Bits above the
// sixteenth are dropped.
void put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(static_cast<uint8_t>(v & 0xff));
  b.push_back(static_cast<uint8_t>((v >> 8) & 0xff));
}
void put32(std::vector<uint8_t>& b, uint32_t v) {
  put16(b, v & 0xffff);
  put16(b, v >> 16);
}
void put_tag(std::vector<uint8_t>& b, const char* tag) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(tag[i]));
}

// Does no bounds check; callers must know that at + 1 lies inside the buffer.
uint32_t get16(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8;
}
uint32_t get32(const std::vector<uint8_t>& b, size_t at) {
  return get16(b, at) | get16(b, at + 2) << 16;
}
bool tag_at(const std::vector<uint8_t>& b, size_t at, const char* tag) {
  return b.size() >= at + 4 && std::equal(tag, tag + 4, b.begin() + static_cast<long>(at));
}

}  // namespace

std::vector<int16_t> to_pcm16(const std::vector<float>& samples) {
  std::vector<int16_t> out(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    double v = std::fmax(-1.0, std::fmin(1.0, static_cast<double>(samples[i])));
    // Scaling by 32767 lets +1 fit in int16_t; -1 becomes -32767, and 0.5 gives 16383.5, which
    // rounds to 16384.
    out[i] = static_cast<int16_t>(std::lround(v * 32767.0));
  }
  return out;
}

std::vector<uint8_t> wav_bytes(const std::vector<int16_t>& samples, int rate, int channels) {
  // Counts samples over all channels, not frames, at two bytes each.
  const uint32_t data = static_cast<uint32_t>(samples.size() * 2);
  const uint32_t block = static_cast<uint32_t>(channels) * 2;
  std::vector<uint8_t> b;
  b.reserve(44 + data);
  put_tag(b, "RIFF");
  // The RIFF size leaves out its own first 8 bytes: 100 samples make 200 data bytes, a 244-byte
  // file and a field of 236.
  put32(b, 36 + data);
  put_tag(b, "WAVE");
  put_tag(b, "fmt ");
  put32(b, 16);
  put16(b, 1);  // PCM
  put16(b, static_cast<uint32_t>(channels));
  put32(b, static_cast<uint32_t>(rate));
  put32(b, static_cast<uint32_t>(rate) * block);
  put16(b, block);
  put16(b, 16);
  put_tag(b, "data");
  put32(b, data);
  // The unsigned cast keeps the bit pattern of negative samples: -1 is stored as ff ff.
  for (int16_t s : samples) put16(b, static_cast<uint16_t>(s));
  return b;
}

bool wav_write(const std::string& path, const std::vector<float>& samples, int rate, int channels) {
  std::vector<uint8_t> b = wav_bytes(to_pcm16(samples), rate, channels);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  // If the file couldn't be opened, the stream is already in a failed state, so this writes
  // nothing and the function returns false.
  out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  return static_cast<bool>(out);
}

// Fills out as it goes, so after a failure it may hold the format fields without samples.
bool wav_parse(const std::vector<uint8_t>& b, Wav& out, std::string& error) {
  if (b.size() < 12 || !tag_at(b, 0, "RIFF") || !tag_at(b, 8, "WAVE")) {
    error = "not a RIFF WAVE file";
    return false;
  }
  if (get32(b, 4) + 8 != b.size()) {
    error = "RIFF size disagrees with the file size";
    return false;
  }
  bool have_fmt = false;
  size_t at = 12;
  while (at + 8 <= b.size()) {
    const uint32_t size = get32(b, at + 4);
    const size_t body = at + 8;
    // Checked before the body is touched, since get16 and get32 rely on it.
    if (body + size > b.size()) {
      error = "chunk runs past the end";
      return false;
    }
    if (tag_at(b, at, "fmt ")) {
      // A longer fmt chunk is accepted and its extra bytes are ignored.
      if (size < 16) {
        error = "short fmt chunk";
        return false;
      }
      const uint32_t format = get16(b, body);
      out.channels = static_cast<int>(get16(b, body + 2));
      out.rate = static_cast<int>(get32(b, body + 4));
      const uint32_t byte_rate = get32(b, body + 8);
      const uint32_t block = get16(b, body + 12);
      out.bits = static_cast<int>(get16(b, body + 14));
      if (format != 1 || out.bits != 16 || out.channels < 1 || out.rate <= 0 ||
          block != static_cast<uint32_t>(out.channels) * 2 ||
          byte_rate != static_cast<uint32_t>(out.rate) * block) {
        error = "not 16-bit PCM, or inconsistent fmt fields";
        return false;
      }
      have_fmt = true;
    } else if (tag_at(b, at, "data")) {
      // Without fmt the channel count could be zero, and the remainder below would divide by it.
      if (!have_fmt) {
        error = "data before fmt";
        return false;
      }
      if (size % (static_cast<uint32_t>(out.channels) * 2) != 0) {
        error = "data is not whole frames";
        return false;
      }
      out.samples.resize(size / 2);
      for (size_t i = 0; i < out.samples.size(); ++i)
        out.samples[i] = static_cast<int16_t>(get16(b, body + 2 * i));
      // Ends at the first data chunk; later chunks are not looked at. An empty data chunk succeeds
      // with no samples.
      return true;
    }
    // An odd-sized chunk is followed by a pad byte its size doesn't count: a body at 44 with size
    // 5 puts the next chunk at 50.
    at = body + size + (size & 1);  // chunks are word aligned
  }
  error = "no data chunk";
  return false;
}

bool wav_read(const std::string& path, Wav& out, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path;
    return false;
  }
  // The extra parentheses keep this from being parsed as a function declaration.
  std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return wav_parse(b, out, error);
}

}  // namespace soundgen
