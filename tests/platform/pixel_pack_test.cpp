// Packed pictures: what the asset build writes beside each sheet and the
// renderer reads back instead of decoding the PNG.
#include "platform/pixel_pack.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/harness.hpp"

namespace {

namespace fs = std::filesystem;

// Writes small pictures in the packed format and reads them back, checking that the size and
// pixels survive and that a missing or altered file is turned down. Both tests build their paths
// with file(), inside the harness's save directory, so the writer and the reader share nothing but
// the bytes on disk.
class PixelPack : public ::testing::Test {
 protected:
  std::string file(const std::string& name) { return (fs::path(h.save_dir()) / name).string(); }
  test::Harness h;
};

TEST_F(PixelPack, PixelsComeBackAsWritten) {
  std::vector<std::uint32_t> px(37 * 5);
  // The multiplier is odd, so the products cut to 32 bits all differ, and a shifted or swapped
  // pixel would show.
  for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<std::uint32_t>(i * 2654435761u);
  std::string error;
  ASSERT_TRUE(plat::pixel_pack_write(file("a.pix"), 37, 5, px.data(), error)) << error;
  int w = 0, h2 = 0;
  std::vector<std::uint32_t> back;
  ASSERT_TRUE(plat::pixel_pack_read(file("a.pix"), w, h2, back));
  EXPECT_EQ(w, 37);
  EXPECT_EQ(h2, 5);
  EXPECT_EQ(back, px);
  EXPECT_EQ(plat::pixel_pack_path("sprites/spr_go.png"), "sprites/spr_go.pix");
}

TEST_F(PixelPack, MissingOrDamagedFilesAreRefused) {
  std::vector<std::uint32_t> px(16 * 16, 0xFF0000FFu);
  std::string error;
  ASSERT_TRUE(plat::pixel_pack_write(file("good.pix"), 16, 16, px.data(), error)) << error;
  std::ifstream in(file("good.pix"), std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The unnamed stream closes at the end of its statement, so the bytes are on disk before the
  // path is handed back.
  auto damaged = [&](const std::string& name, std::string content) {
    std::ofstream(file(name), std::ios::binary) << content;
    return file(name);
  };
  std::string bigger = bytes;
  // 17 x 16 asks for 272 pixels, while the file still holds 256.
  bigger[4] = 17;  // says 17 wide: one picture's worth no longer fits
  const struct {
    const char* name;
    std::string path;
  } cases[] = {
      {"missing", file("none.pix")},
      {"empty", damaged("empty.pix", "")},
      {"cut short", damaged("short.pix", bytes.substr(0, bytes.size() / 2))},
      {"not a packed picture", damaged("png.pix", "\x89PNG\r\n\x1a\n" + bytes.substr(8))},
      {"size not matching its pixels", damaged("bigger.pix", bigger)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int w = -1, h2 = -1;
    std::vector<std::uint32_t> back;
    EXPECT_FALSE(plat::pixel_pack_read(c.path, w, h2, back));
    // A refused read leaves the caller's width as it was.
    EXPECT_EQ(w, -1);
  }
  EXPECT_FALSE(plat::pixel_pack_write(file("zero.pix"), 0, 4, px.data(), error));
}

}  // namespace
