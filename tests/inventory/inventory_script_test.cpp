// The committed inventory scripts play through the built runner: the
// inventory opens from the HUD, the mage's wand is worn by a drag, a health
// potion goes to the first quick slot and is drunk from the HUD; and the
// places that take a held item light up in the pictures, occupied or not.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/run_script.hpp"

#ifdef GAME_RUNNER_PATH
namespace {

namespace fs = std::filesystem;

TEST(InventoryScript, WearsTheWandAndDrinksFromTheQuickSlot) {
  const fs::path script = test::script_path("inventory.txt");
  ASSERT_TRUE(fs::exists(script)) << script;
  const test::ScratchDir dir("inventory-script");
  const test::ScriptRun r = test::run_script(script, dir.out(), dir.saves());
  ASSERT_EQ(r.code, 0) << r.output;
  const fs::path out = dir.out();

  const test::Dump start = test::read_dump(out / "dungeon.txt");
  ASSERT_EQ(start.get("inv[1,3]"), 11) << "the mage's wand lies in the grid";
  EXPECT_EQ(start.get("invekip[1]"), -1);

  const test::Dump open = test::read_dump(out / "inventory.txt");
  EXPECT_EQ(open.of("obj_gui_inv").size(), 1u);
  EXPECT_EQ(open.of("obj_zeliy_inv").size(), 2u);
  EXPECT_EQ(open.of("obj_weapon_inv").size(), 1u);

  const test::Dump worn = test::read_dump(out / "worn.txt");
  EXPECT_EQ(worn.get("invekip[1]"), 11);
  EXPECT_EQ(worn.get("inv[1,3]"), -1);
  EXPECT_EQ(worn.get("atk"), start.get("atk") + 10);
  EXPECT_EQ(worn.get("inp"), start.get("inp") + 1);
  EXPECT_EQ(worn.get("maxmana"), start.get("maxmana") + 10);

  const test::Dump hud = test::read_dump(out / "hud.txt");
  EXPECT_EQ(hud.of("obj_gui_inv").size(), 0u);
  EXPECT_EQ(hud.of("obj_zeliy_inv").size(), 1u) << "the quick slot's stack on the HUD";
  EXPECT_EQ(hud.get("invset[1]"), start.get("inv[1,1]"));
  EXPECT_EQ(hud.get("invsetcol[1]"), start.get("invcol[1,1]"));
  EXPECT_EQ(hud.get("inv[1,1]"), -1);

  const test::Dump drunk = test::read_dump(out / "drunk.txt");
  EXPECT_EQ(drunk.get("invsetcol[1]"), hud.get("invsetcol[1]") - 1);
  EXPECT_EQ(test::missing_files(out, {"inventory.png", "inventory_drag.png", "inventory_worn.png",
                                      "inventory_quick.png", "hud_drunk.png"}),
            "");
}

// The share of the pixels of an 80 px place (its top-left corner given)
// that differ clearly, by more than 48 summed over the colour channels,
// between two pictures of one screen; -1 when either cannot be read.
double changed_share(const fs::path& a, const fs::path& b, int left, int top) {
  SDL_Surface* sa = IMG_Load(a.string().c_str());
  SDL_Surface* sb = IMG_Load(b.string().c_str());
  SDL_Surface* ca = sa ? SDL_ConvertSurfaceFormat(sa, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  SDL_Surface* cb = sb ? SDL_ConvertSurfaceFormat(sb, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  double share = -1;
  if (ca && cb) {
    constexpr int side = 80;
    int changed = 0;
    for (int y = top; y < top + side; ++y)
      for (int x = left; x < left + side; ++x) {
        const auto* pa = static_cast<const Uint8*>(ca->pixels) + y * ca->pitch + 4 * x;
        const auto* pb = static_cast<const Uint8*>(cb->pixels) + y * cb->pitch + 4 * x;
        int d = 0;
        for (int c = 0; c < 3; ++c) d += std::abs(pa[c] - pb[c]);
        if (d > 48) ++changed;
      }
    share = static_cast<double>(changed) / (side * side);
  }
  for (SDL_Surface* s : {sa, sb, ca, cb})
    if (s) SDL_FreeSurface(s);
  return share;
}

TEST(InventoryScript, APlaceThatTakesTheHeldItemIsLitThoughAnItemRestsOnIt) {
  const test::ScratchDir dir("inventory-lights-script");
  const test::ScriptRun r =
      test::run_script(test::script_path("inventory_lights.txt"), dir.out(), dir.saves());
  ASSERT_EQ(r.code, 0) << r.output;
  const fs::path out = dir.out();
  const test::Dump open = test::read_dump(out / "lights.txt");
  ASSERT_EQ(open.get("invekip[1]"), 11) << "the wand is worn";
  ASSERT_EQ(open.get("invset[1]"), 0) << "health potions in quick slot 1";

  // Against the screen with nothing held: the light must change about as
  // much of an occupied place as of an empty one (a third), not the few
  // pixels around a resting item's plate.
  struct Lit {
    const char* picture;
    const char* place;
    int left, top;
    bool lit;
  };
  const Lit cases[] = {
      {"lights_weapon.png", "worn wand's slot", 44, 210, true},
      {"lights_weapon.png", "quick slot 1", 22, 20, false},
      {"lights_potion.png", "quick slot 1", 22, 20, true},
      {"lights_potion.png", "empty quick slot 2", 136, 20, true},
      {"lights_potion.png", "worn wand's slot", 44, 210, false},
  };
  for (const Lit& c : cases) {
    SCOPED_TRACE(testing::Message() << c.picture << ", " << c.place);
    const double share = changed_share(out / "lights_none.png", out / c.picture, c.left, c.top);
    ASSERT_GE(share, 0) << IMG_GetError();
    if (c.lit)
      EXPECT_GT(share, 0.25);
    else
      EXPECT_EQ(share, 0);
  }
  const test::Dump after = test::read_dump(out / "after.txt");
  EXPECT_EQ(after.get("inv[2,1]"), 0) << "the sword went back to its cell";
  EXPECT_EQ(after.get("invekip[1]"), 11);
  EXPECT_EQ(after.get("inv[1,2]"), open.get("inv[1,2]"));
}

}  // namespace
#endif
