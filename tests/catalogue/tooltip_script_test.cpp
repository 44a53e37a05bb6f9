// The committed runner script opens the inventory in the dungeon and holds
// six icons in English, then in Russian: every picture shows its tooltip's
// name inside its scroll, and the Russian names differ from the English.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/run_script.hpp"

#ifdef GAME_RUNNER_PATH
namespace {

namespace fs = std::filesystem;

struct Shot {
  const char* name;
  double icon_y;  // the held icon's y, which places the scroll
};
const Shot shots[] = {{"hammer", 525}, {"chain_armor", 525}, {"flower", 525},
                      {"mirror", 633}, {"gloves", 633},      {"punisher", 633}};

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
  const fs::path script = test::script_path("inventory_tooltips.txt");
  ASSERT_TRUE(fs::exists(script)) << script;
  const test::ScratchDir scratch("inventory-tooltips");
  const test::ScriptRun r = test::run_script(script, scratch.out(), scratch.saves());
  ASSERT_EQ(r.code, 0) << r.output;

  const test::Dump opened = test::read_dump(scratch.out() / "inventory.txt");
  EXPECT_EQ(opened.room, "mazeroom");
  EXPECT_FALSE(opened.of("obj_gui_inv").empty()) << "the screen is open";
  EXPECT_EQ(opened.get("lang"), 0);
  EXPECT_EQ(test::read_dump(scratch.out() / "end.txt").get("lang"), 1);

  for (const Shot& shot : shots) {
    SCOPED_TRACE(shot.name);
    const std::string file = std::string(shot.name) + ".png";
    const RedCount en = name_red(scratch.out() / "en" / file, shot.icon_y);
    const RedCount ru = name_red(scratch.out() / "ru" / file, shot.icon_y);
    EXPECT_GT(en.inside, 20) << "the English name is drawn on the scroll";
    EXPECT_GT(ru.inside, 20) << "the Russian name is drawn on the scroll";
    EXPECT_EQ(en.outside, 0) << "no name text off the scroll";
    EXPECT_EQ(ru.outside, 0) << "no name text off the scroll";
    EXPECT_NE(en.band, ru.band) << "the two languages show different names";
  }
  const RedCount dragged = name_red(scratch.out() / "ru" / "dragged.png", 430);
  EXPECT_GT(dragged.inside, 20) << "the tooltip came up with the dragged icon";
  EXPECT_EQ(dragged.outside, 0);
  const RedCount home = name_red(scratch.out() / "back_home.png", 633);
  EXPECT_EQ(home.inside + home.outside, 0) << "released: no tooltip";
}

}  // namespace
#endif
