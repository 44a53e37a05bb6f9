/*
 * Packs a picture's pixels into one small file and unpacks them again. Writing puts a 12-byte
 * header and one zstd frame into a single buffer and saves it in one go. Reading checks the file's
 * size, mark, side lengths and promised frame content in turn before it unpacks, so a damaged
 * header is turned down before it can ask for a huge buffer. Both directions keep to the same side
 * limit.
 */
#include "platform/pixel_pack.hpp"

#include <zstd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace plat {
namespace {

// "PIX1", width, height (little-endian 32-bit), then one zstd frame.
constexpr char magic[4] = {'P', 'I', 'X', '1'};
constexpr int header_size = 12;
// Sheets are 4096 px across at most; a side past 32768 means a damaged header.
constexpr int max_side = 1 << 15;
// Fast to write at build time; reading is as fast at any level.
constexpr int compression_level = 3;

struct FileCloser {
  // unique_ptr calls this only for a non-null handle, so a failed fopen needs no check here.
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Lowest byte first on every machine: 320 (0x140) is stored as 40 01 00 00.
void put_u32(unsigned char* at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(v >> (8 * i));
}
std::uint32_t get_u32(const unsigned char* at) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(at[i]) << (8 * i);
  return v;
}

}  // namespace

std::string pixel_pack_path(const std::string& picture_file) {
  return std::filesystem::path(picture_file).replace_extension(".pix").string();
}

bool pixel_pack_write(const std::string& file, int w, int h, const std::uint32_t* rgba,
                      std::string& error) {
  if (w <= 0 || h <= 0 || w > max_side || h > max_side) {
    error = file + ": bad picture size";
    return false;
  }
  // Widened before multiplying: the largest picture, 32768 x 32768 x 4, is 2^32 bytes and would
  // overflow 32 bits.
  const size_t raw = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
  std::vector<unsigned char> out(header_size + ZSTD_compressBound(raw));
  std::memcpy(out.data(), magic, 4);
  put_u32(out.data() + 4, static_cast<std::uint32_t>(w));
  put_u32(out.data() + 8, static_cast<std::uint32_t>(h));
  size_t packed = ZSTD_compress(out.data() + header_size, out.size() - header_size, rgba, raw,
                                compression_level);
  if (ZSTD_isError(packed)) {
    error = file + ": " + ZSTD_getErrorName(packed);
    return false;
  }
  File f(std::fopen(file.c_str(), "wb"));
  bool ok = f && std::fwrite(out.data(), 1, header_size + packed, f.get()) == header_size + packed;
  // Buffered bytes may only reach the disk on closing, so the file is closed by hand and a failure
  // there counts as a failed write.
  if (f && std::fclose(f.release()) != 0) ok = false;
  if (!ok) error = file + ": cannot write";
  return ok;
}

bool pixel_pack_read(const std::string& file, int& w, int& h, std::vector<std::uint32_t>& rgba) {
  File f(std::fopen(file.c_str(), "rb"));
  if (!f) return false;
  if (std::fseek(f.get(), 0, SEEK_END) != 0) return false;
  long size = std::ftell(f.get());
  // Also catches ftell's -1 on error, before the size is cast to unsigned.
  if (size < header_size || std::fseek(f.get(), 0, SEEK_SET) != 0) return false;
  // Kept from file to file, like the caller's pixels.
  static thread_local std::vector<unsigned char> data;
  data.resize(static_cast<size_t>(size));
  if (std::fread(data.data(), 1, data.size(), f.get()) != data.size()) return false;
  if (std::memcmp(data.data(), magic, 4) != 0) return false;
  std::uint32_t pw = get_u32(data.data() + 4), ph = get_u32(data.data() + 8);
  if (pw == 0 || ph == 0 || pw > max_side || ph > max_side) return false;
  const size_t raw = static_cast<size_t>(pw) * ph * 4;
  // The frame must say it holds exactly one picture's worth.
  unsigned long long content =
      ZSTD_getFrameContentSize(data.data() + header_size, data.size() - header_size);
  if (content != raw) return false;
  rgba.resize(static_cast<size_t>(pw) * ph);
  size_t got =
      ZSTD_decompress(rgba.data(), raw, data.data() + header_size, data.size() - header_size);
  if (ZSTD_isError(got) || got != raw) return false;
  // The size is handed out only on success; `rgba` may already have been resized when unpacking
  // fails.
  w = static_cast<int>(pw);
  h = static_cast<int>(ph);
  return true;
}

}  // namespace plat
