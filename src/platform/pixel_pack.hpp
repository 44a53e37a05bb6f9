// Packed pictures: a sheet's pixels stored as they sit in memory (R, G, B,
// A bytes, straight alpha), compressed with zstd. The asset build writes
// one beside each sheet's PNG; reading it back is many times faster than
// decoding the PNG, so every sheet can be loaded before the first room.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plat {

// The packed copy that belongs to a picture file ("a/b.png" -> "a/b.pix").
std::string pixel_pack_path(const std::string& picture_file);

bool pixel_pack_write(const std::string& file, int w, int h, const std::uint32_t* rgba,
                      std::string& error);
// Fills `rgba` with w * h pixels; false when the file is missing or damaged.
bool pixel_pack_read(const std::string& file, int& w, int& h, std::vector<std::uint32_t>& rgba);

}  // namespace plat
