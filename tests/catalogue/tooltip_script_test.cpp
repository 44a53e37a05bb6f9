// The committed runner script opens the inventory in the dungeon and holds
// six icons in English, then in Russian: every picture shows its tooltip's
// name inside its scroll, and the Russian names differ from the English.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#ifdef GAME_RUNNER_PATH
namespace {

namespace fs = std::filesystem;

struct Shot {
  const char* name;
  double icon_y;  // the held icon's y, which places the scroll
};
const Shot shots[] = {{"hammer", 525}, {"chain_armor", 525}, {"flower", 525},
                      {"mirror", 633}, {"gloves", 633},      {"punisher", 633}};

std::string read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Pixels drawn in the names' red, inside and outside the scroll that the
// icon at `icon_y` shows (the scroll's box: 320 x 104 about (192, y - 100)).
struct RedCount {
  int inside = 0, outside = 0;
  std::string band;  // the name line's pixels, to tell two names apart
};
RedCount name_red(const fs::path& png, double icon_y) {
  RedCount out;
  SDL_Surface* loaded = IMG_Load(png.string().c_str());
  EXPECT_NE(loaded, nullptr) << png << ": " << IMG_GetError();
  if (!loaded) return out;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  const int top = static_cast<int>(icon_y) - 152, bottom = top + 104;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      const Uint32 p = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
      const int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
      const bool in_scroll = x >= 32 && x < 352 && y >= top && y < bottom;
      if (in_scroll && y >= icon_y - 132 && y < icon_y - 114) out.band.push_back(char(r ^ g ^ b));
      if (std::abs(r - 186) + std::abs(g - 30) + std::abs(b - 14) > 24) continue;
      ++(in_scroll ? out.inside : out.outside);
    }
  SDL_FreeSurface(s);
  return out;
}

TEST(TooltipScript, HoldsEachIconOnTheInventoryScreenInBothLanguages) {
  const fs::path script =
      fs::path(__FILE__).parent_path() / ".." / "scripts" / "inventory_tooltips.txt";
  ASSERT_TRUE(fs::exists(script)) << script;
  const fs::path dir =
      fs::temp_directory_path() / ("inventory-tooltips-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "saves");
  const std::string cmd = "GAME_SAVE_DIR='" + (dir / "saves").string() +
                          "' '" GAME_RUNNER_PATH "' '" + script.string() + "' '" +
                          (dir / "out").string() + "' 2>&1";
  FILE* pipe = ::popen(cmd.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buf[512];
  while (size_t n = std::fread(buf, 1, sizeof buf, pipe)) output.append(buf, n);
  const int status = ::pclose(pipe);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << output;

  const std::string opened = read(dir / "out" / "inventory.txt");
  EXPECT_NE(opened.find("room mazeroom\n"), std::string::npos);
  EXPECT_NE(opened.find("\ninstance obj_gui_inv "), std::string::npos) << "the screen is open";
  EXPECT_NE(opened.find("\nlang 0\n"), std::string::npos);
  EXPECT_NE(read(dir / "out" / "end.txt").find("\nlang 1\n"), std::string::npos);

  for (const Shot& shot : shots) {
    SCOPED_TRACE(shot.name);
    const std::string file = std::string(shot.name) + ".png";
    const RedCount en = name_red(dir / "out" / "en" / file, shot.icon_y);
    const RedCount ru = name_red(dir / "out" / "ru" / file, shot.icon_y);
    EXPECT_GT(en.inside, 20) << "the English name is drawn on the scroll";
    EXPECT_GT(ru.inside, 20) << "the Russian name is drawn on the scroll";
    EXPECT_EQ(en.outside, 0) << "no name text off the scroll";
    EXPECT_EQ(ru.outside, 0) << "no name text off the scroll";
    EXPECT_NE(en.band, ru.band) << "the two languages show different names";
  }
  const RedCount dragged = name_red(dir / "out" / "ru" / "dragged.png", 430);
  EXPECT_GT(dragged.inside, 20) << "the tooltip came up with the dragged icon";
  EXPECT_EQ(dragged.outside, 0);
  const RedCount home = name_red(dir / "out" / "back_home.png", 633);
  EXPECT_EQ(home.inside + home.outside, 0) << "released: no tooltip";
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
#endif
