// Generators of the merchants' screens: the shop window with its
// signboards and buy button, the crafting window of the weaponsmith and the
// alchemist, and the card table with its cards and stake buttons. Their
// places are the screens' own (src/merchants/), measured from the same
// top-left corners.
#include <cmath>
#include <string>

#include "art.hpp"
#include "generators.hpp"

namespace ab {
namespace {

constexpr double kPi = 3.14159265358979;
const Col kWood = col(88, 54, 32);
// The description plate the screens fill in code; the parchment around it
// takes its colour, so that the plate reads as part of it.
const Col kPlate = col(193, 179, 115);

void wood_body(Image& img, double x0, double y0, double x1, double y1, Col base, int seed) {
  plate(img, x0, y0, x1, y1, 16, 6, [&](double x, double y) { return wood_at(x, y, base, seed); });
}

// A dark recess with a thin gold rim, for a group of sockets or a button.
void recess(Image& img, double x0, double y0, double x1, double y1, double radius = 10) {
  fill_sdf(
      img, [&](double x, double y) { return sd_box(x, y, x0, y0, x1, y1, radius); },
      col(20, 12, 8, 0.6));
  inner_shadow(img, x0, y0, x1, y1, radius, 10, 0.5);
  gold_frame(img, x0, y0, x1, y1, radius, 2);
}

// A parchment strip in the plate's colour, darker only near its edge.
void plate_strip(Image& img, double x0, double y0, double x1, double y1, int seed) {
  fill_sdf(
      img, [&](double x, double y) { return sd_box(x, y, x0, y0, x1, y1, 8); },
      [&](double x, double y) {
        const double edge = -sd_box(x, y, x0, y0, x1, y1, 8);
        const double n = fbm(x, y, 30, 3, seed);
        // Flat inside, so that the plate drawn over it does not show its edge.
        const double grain = std::clamp(1 - (edge - 12) / 10.0, 0.0, 1.0);
        Col c = shade(kPlate, 1 + 0.06 * (n - 0.5) * grain);
        const double burn = std::clamp(1 - edge / 12.0, 0.0, 1.0);
        return mix(c, col(120, 84, 40), burn * burn * 0.75);
      });
  gold_frame(img, x0, y0, x1, y1, 8, 2);
}

// A small heap of coins from the tiles, centred on (cx, cy).
void coins(GenContext& ctx, Image& img, double cx, double cy, int size) {
  put_tile(img, ctx.tile("item/gold/03.png"), cx, cy, size);
}

// ---- Shop window ------------------------------------------------------------

// A signboard of dark wood with a gold rim, a title and a shop front at
// each end; the window's own board and the potion seller's lie on one spot.
void signboard(GenContext& ctx, Image& img, double x0, double y0, double w, double h,
               const std::string& title, const char* front) {
  plate(img, x0, y0, x0 + w, y0 + h, 12, 4,
        [&](double x, double y) { return wood_at(x, y * 1.7, col(60, 34, 20), 17); });
  for (double cx : {x0 + 40, x0 + w - 40}) {
    glow(img, cx, y0 + h / 2, 34, col(255, 190, 90), 0.35);
    put_tile(img, ctx.tile(front), cx, y0 + h / 2 + 1, 60);
  }
  text_outlined(img, ctx.font("font1"), 25, title, x0 + w / 2, y0 + h / 2 - 16, col(255, 226, 150),
                col(40, 14, 6), 2);
}

constexpr double kSignX = 54, kSignY = 50, kSignW = 300, kSignH = 84;

void gen_shop_window(GenContext& ctx, const SheetRow& r, const Args&, Frames& out) {
  Image img(r.w, r.h);
  const int W = r.w, H = r.h;
  wood_body(img, 0, 0, W, H, kWood, 3);
  signboard(ctx, img, kSignX, kSignY, kSignW, kSignH, "Merchant", "dngn/shops/shop_general.png");
  close_badge(img, 407, 49, 30);

  // The shelf with three sockets; a sold ware leaves its socket empty.
  recess(img, 38, 148, 394, 290, 12);
  for (double px : {62.0, 176.0, 290.0}) socket(img, px - 2, 158, px + 82, 242);
  // Price tags under the wares, for the number the window writes.
  for (double px : {100.0, 216.0, 340.0})
    plate(img, px - 30, 248, px + 30, 280, 8, 2,
          [&](double x, double y) { return parchment_at(x, y, 10, 9); });

  // The description, and the buy button's recess under it.
  plate_strip(img, 26, 334, 422, 412, 11);
  recess(img, 156, 414, 292, 478, 14);

  // Brass studs at the corners.
  for (double cx : {22.0, W - 22.0})
    for (double cy : {22.0, H - 22.0}) {
      circle(img, cx, cy, 6, kGoldDark);
      circle(img, cx - 1, cy - 1, 4, kGold);
    }
  out.push_back(img);
}

void gen_shop_sign(GenContext& ctx, const SheetRow& r, const Args&, Frames& out) {
  Image img(r.w, r.h);
  signboard(ctx, img, 0, 0, r.w, r.h, "Potions", "dngn/shops/shop_potions.png");
  out.push_back(img);
}

// A button with a word on it: 0 usable, 1 greyed.
void gen_label_button(GenContext& ctx, const SheetRow& r, const Args& a, Frames& out) {
  const std::string label = a.empty() ? "" : a[0];
  for (int f = 0; f < r.frames; ++f) {
    Image img(r.w, r.h);
    box_button(ctx, img, 0, 0, r.w, r.h, label, f == 0 ? col(40, 120, 50) : col(80, 80, 84));
    if (f == 1) tint(img, col(170, 170, 170));
    out.push_back(img);
  }
}

// ---- Crafting window -----------------------------------------------------------

// A crafted-result sheet: each frame the tile its sheet lists, as the tiles
// path cuts it; the even frames, the recipe rows whose ingredients are not
// held, grey and dark.
void gen_recipe_results(GenContext& ctx, const SheetRow& r, const Args&, Frames& out) {
  for (int f = 0; f < r.frames; ++f) {
    Image img(r.w, r.h);
    put_tile(img, ctx.sheet_tile(r.name, f), r.w / 2.0, r.h / 2.0, std::min(r.w, r.h));
    if (f % 2 == 0)
      for (auto& p : img.px) {
        const Col c = unpack(p);
        const double grey = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
        p = pack(shade(mix(c, col(int(grey), int(grey), int(grey), c.a), 0.75), 0.5));
      }
    out.push_back(img);
  }
}

// The weaponsmith's anvil with a hammer on it, standing on (cx, base).
void anvil(Image& img, double cx, double base) {
  const Col iron = col(92, 94, 102), dark = col(34, 34, 40), light = col(170, 172, 182);
  glow(img, cx - 6, base - 30, 46, col(255, 120, 30), 0.45);
  polygon(img, {{cx - 16, base}, {cx + 16, base}, {cx + 9, base - 16}, {cx - 9, base - 16}}, dark);
  polygon(img,
          {{cx - 34, base - 30}, {cx + 30, base - 30}, {cx + 22, base - 16}, {cx - 20, base - 16}},
          iron);
  polygon(img, {{cx - 34, base - 30}, {cx - 48, base - 27}, {cx - 34, base - 22}}, iron);
  line(img, cx - 34, base - 30, cx + 30, base - 30, 2, light);
  // The hammer lies across the face.
  line(img, cx - 4, base - 36, cx + 30, base - 50, 4, col(120, 76, 40));
  rect(img, cx - 16, base - 44, cx + 2, base - 32, col(70, 70, 78), 2);
  // Sparks.
  Rng rng(5);
  for (int i = 0; i < 9; ++i)
    circle(img, cx - 20 + rng.real(-14, 30), base - 50 - rng.real(0, 30), rng.real(1, 2.2),
           col(255, 210, 110, 0.9));
}

// The alchemist's cauldron over a fire, standing on (cx, base).
void cauldron(Image& img, double cx, double base) {
  flame(img, cx - 10, base, 18, 6, -2);
  flame(img, cx + 10, base, 16, 6, 2);
  glow(img, cx, base - 40, 46, col(90, 255, 120), 0.4);
  fill_sdf(
      img, [&](double x, double y) { return sd_ellipse(x, y, cx, base - 26, 32, 22); },
      [&](double x, double y) {
        return shade(col(52, 50, 56), 1.2 - 0.5 * (y - (base - 48)) / 44 - 0.2 * (x - cx) / 32);
      });
  fill_sdf(
      img, [&](double x, double y) { return sd_ellipse(x, y, cx, base - 44, 30, 7); },
      col(90, 220, 110));
  ring(img, cx, base - 44, 30, 2, col(30, 30, 34));
  Rng rng(9);
  for (int i = 0; i < 6; ++i) {
    const double bx = cx + rng.real(-20, 20), by = base - 52 - rng.real(0, 26);
    ring(img, bx, by, rng.real(2, 4.5), 1.4, col(170, 255, 170, 0.85));
  }
}

// A left-pointing arrow from the ingredients to the result.
void arrow_left(Image& img, double x0, double x1, double cy) {
  line(img, x0 + 6, cy, x1, cy, 4, kGoldDark);
  polygon(img, {{x0, cy}, {x0 + 9, cy - 7}, {x0 + 9, cy + 7}}, kGold);
  line(img, x0 + 8, cy - 1, x1 - 1, cy - 1, 1.5, kGoldLight);
}

void plus_sign(Image& img, double cx, double cy, Col c) {
  rect(img, cx - 7, cy - 2, cx + 7, cy + 2, c, 1);
  rect(img, cx - 2, cy - 7, cx + 2, cy + 7, c, 1);
}

void gen_craft_window(GenContext& ctx, const SheetRow& r, const Args&, Frames& out) {
  for (int f = 0; f < r.frames; ++f) {
    Image img(r.w, r.h);
    const int W = r.w, H = r.h;
    const bool smith = f == 0;
    wood_body(img, 0, 0, W, H, smith ? kWood : col(70, 58, 40), smith ? 5 : 6);
    text_outlined(img, ctx.font("font1"), 28, smith ? "Weaponsmith" : "Alchemist", 170, 46,
                  col(255, 232, 180), col(40, 14, 6), 2);
    close_badge(img, 355, 63, 30);

    // Four recipe rows: the result, the arrow, two ingredients.
    for (int n = 0; n < 4; ++n) {
      const double Y = 174 + 106 * n;
      recess(img, 32, Y - 50, 346, Y + 50, 12);
      socket(img, 45, Y - 40, 125, Y + 40);
      arrow_left(img, 128, 148, Y);
      socket(img, 152, Y - 40, 232, Y + 40);
      plus_sign(img, 243, Y, kGold);
      socket(img, 256, Y - 40, 336, Y + 40);
    }

    // The crafter at his work, in an arched niche: his wares on a shelf
    // above him, his anvil or cauldron before him.
    auto niche = [&](double x, double y) {
      return std::min(sd_box(x, y, 358, 170, 466, 560, 6), sd_circle(x, y, 412, 170, 54));
    };
    fill_sdf(
        img, [&](double x, double y) { return niche(x, y) - 3; }, col(16, 10, 6));
    fill_sdf(img, niche, [&](double x, double y) {
      return shade(stone_at(x, y, col(58, 52, 50), 27, 12), 0.55 + 0.5 * (y - 116) / 444);
    });
    glow(img, 412, 420, 70, smith ? col(255, 130, 40) : col(110, 255, 140), 0.3);
    rect(img, 364, 236, 460, 242, col(70, 44, 24), 2);
    if (smith) {
      // A sword and an axe hung crossed over the shelf.
      put_tile(img, ctx.sheet_tile("spr_weapon", 2), 396, 200, 60);
      put_tile(img, ctx.sheet_tile("spr_weapon", 12), 428, 200, 60);
    } else {
      for (int k = 0; k < 3; ++k)
        put_tile(img, ctx.sheet_tile("spr_zeliy", k * 4 + 1), 380 + 32 * k, 216, 40);
    }
    put_tile_big(img, ctx.tile(merchant_figure(smith ? 3 : 4)), 412, 420, 3);
    if (smith)
      anvil(img, 412, 552);
    else
      cauldron(img, 412, 540);
    fill_sdf(
        img, [&](double x, double y) { return std::max(niche(x, y), -niche(x, y) - 3); },
        kGoldDark);

    // The description, and the create button's recess under it.
    plate_strip(img, 34, 624, 346, 720, 13);
    recess(img, 122, 722, 262, 790, 14);
    out.push_back(img);
  }
}

// ---- Card table ----------------------------------------------------------------

constexpr double kTableTop = 150, kTableBottom = 612;

// Green baize with a soft weave.
Col felt_at(double x, double y, double cx, double cy) {
  const double n = fbm(x, y, 5, 2, 71);
  const double d = std::hypot((x - cx) / 260, (y - cy) / 90);
  return shade(col(30, 98, 52), 1.05 + 0.12 * (n - 0.5) - 0.35 * d * d);
}

void candle(Image& img, double cx, double base) {
  glow(img, cx, base - 40, 34, col(255, 200, 90), 0.5);
  rect(img, cx - 5, base - 30, cx + 5, base, col(232, 222, 196), 2);
  rect(img, cx - 9, base - 3, cx + 9, base + 3, kGoldDark, 2);
  flame(img, cx, base - 30, 14, 4, 1);
}

void gen_card_table(GenContext& ctx, const SheetRow& r, const Args&, Frames& out) {
  Image img(r.w, r.h);
  const int W = r.w;
  wood_body(img, 6, kTableTop, W - 6, kTableBottom, col(78, 46, 28), 8);

  // The card player behind his table, between two candles.
  recess(img, 22, kTableTop + 16, W - 22, 290, 12);
  fill_sdf(
      img, [&](double x, double y) { return sd_box(x, y, 24, kTableTop + 18, W - 24, 288, 11); },
      [&](double x, double y) {
        const double d = std::hypot((x - 240) / 240, (y - 228) / 80);
        return shade(col(52, 28, 40), 1.0 - 0.55 * d);
      });
  candle(img, 110, 276);
  candle(img, 370, 276);
  coins(ctx, img, 160, 272, 40);
  coins(ctx, img, 322, 274, 34);
  put_tile_big(img, ctx.tile(merchant_figure(2)), 240, 230, 3);

  close_badge(img, 441.5, 323.5, 28);

  // The stake plaque between the two stake buttons, and their recesses.
  plate(img, 190, 334, 290, 394, 10, 3,
        [&](double x, double y) { return parchment_at(x, y, 12, 19); });
  recess(img, 34, 364, 186, 422, 12);
  recess(img, 294, 364, 446, 422, 12);

  // The baize with a faint place for each card.
  const double fx0 = 22, fy0 = 440, fx1 = W - 22, fy1 = 582;
  rect(img, fx0 - 4, fy0 - 4, fx1 + 4, fy1 + 4, col(16, 10, 6), 14);
  fill_sdf(
      img, [&](double x, double y) { return sd_box(x, y, fx0, fy0, fx1, fy1, 12); },
      [&](double x, double y) { return felt_at(x, y, 240, 511); });
  inner_shadow(img, fx0, fy0, fx1, fy1, 12, 14, 0.6);
  gold_frame(img, fx0, fy0, fx1, fy1, 12, 3);
  for (int i = 0; i < 5; ++i) {
    const double cx = 78 + 80 * i;
    fill_sdf(
        img,
        [&](double x, double y) {
          return std::abs(sd_box(x, y, cx - 36, 510 - 51, cx + 36, 510 + 51, 8)) - 1;
        },
        col(200, 240, 200, 0.3));
  }
  out.push_back(img);
}

// A skull for the losing card's face.
void skull(Image& img, double cx, double cy) {
  const Col bone = col(238, 230, 210), hole = col(40, 8, 8);
  circle(img, cx, cy - 5, 17, bone);
  rect(img, cx - 10, cy + 4, cx + 10, cy + 17, bone, 4);
  circle(img, cx - 7, cy - 4, 5, hole);
  circle(img, cx + 7, cy - 4, 5, hole);
  polygon(img, {{cx, cy + 2}, {cx - 3, cy + 8}, {cx + 3, cy + 8}}, hole);
  for (int k = -1; k <= 1; ++k) line(img, cx + 5 * k, cy + 11, cx + 5 * k, cy + 17, 1.5, hole);
}

// A shining gold coin for a safe card's face.
void sun_coin(Image& img, double cx, double cy) {
  glow(img, cx, cy, 30, col(255, 230, 120), 0.6);
  for (int k = 0; k < 12; ++k) {
    const double a = k * kPi / 6;
    line(img, cx + 17 * std::cos(a), cy + 17 * std::sin(a), cx + 25 * std::cos(a),
         cy + 25 * std::sin(a), 2.5, kGold);
  }
  circle(img, cx, cy, 15, kGoldDark);
  fill_sdf(
      img, [&](double x, double y) { return sd_circle(x, y, cx, cy, 13); },
      [&](double, double y) { return mix(kGoldLight, kGold, (y - cy + 13) / 26); });
  ring(img, cx, cy, 9, 1.5, kGoldDark);
}

void gen_card(GenContext&, const SheetRow& r, const Args&, Frames& out) {
  const double W = r.w, H = r.h;
  for (int f = 0; f < r.frames; ++f) {
    Image img(r.w, r.h);
    rect(img, 0, 0, W, H, col(10, 6, 4, 0.85), 8);
    if (f == 0) {
      // The back: a lattice of diamonds in red and gold.
      fill_sdf(
          img, [&](double x, double y) { return sd_box(x, y, 2, 2, W - 2, H - 2, 7); },
          [&](double x, double y) {
            const double u = std::fmod(std::abs(x - W / 2 + (y - H / 2)), 12.0);
            const double v = std::fmod(std::abs(x - W / 2 - (y - H / 2)), 12.0);
            const bool line_ = u < 1.6 || v < 1.6;
            return line_ ? col(200, 150, 70) : mix(col(150, 24, 30), col(90, 12, 18), y / H);
          });
      gold_frame(img, 2, 2, W - 2, H - 2, 7, 3);
      circle(img, W / 2, H / 2, 13, col(60, 8, 12));
      ring(img, W / 2, H / 2, 12, 2.5, kGold);
      circle(img, W / 2, H / 2, 4, kGoldLight);
    } else {
      fill_sdf(
          img, [&](double x, double y) { return sd_box(x, y, 2, 2, W - 2, H - 2, 7); },
          [&](double x, double y) {
            return parchment_at(x, y, -sd_box(x, y, 2, 2, W - 2, H - 2, 7) + 4, 30 + f);
          });
      if (f == 1) {
        fill_sdf(
            img,
            [&](double x, double y) { return std::abs(sd_box(x, y, 6, 6, W - 6, H - 6, 5)) - 1.5; },
            col(150, 20, 20));
        skull(img, W / 2, H / 2);
      } else {
        gold_frame(img, 4, 4, W - 4, H - 4, 6, 2);
        sun_coin(img, W / 2, H / 2);
      }
    }
    out.push_back(img);
  }
}

// Raise (a plus) or lower (a minus) the stake: 0 usable, 1 greyed.
void gen_stake_button(GenContext& ctx, const SheetRow& r, const Args& a, Frames& out) {
  const bool raise = a.empty() || a[0] != "lower";
  for (int f = 0; f < r.frames; ++f) {
    Image img(r.w, r.h);
    const Col base = f == 0 ? (raise ? col(40, 120, 50) : col(150, 60, 30)) : col(80, 80, 84);
    button_face(img, 0, 0, r.w, r.h, 12, base, false);
    const double cx = r.w / 2.0 + 16, cy = r.h / 2.0;
    const Col sign = f == 0 ? col(255, 244, 214) : col(200, 200, 200);
    const Col rim = shade(base, 0.3);
    rect(img, cx - 14, cy - 5, cx + 14, cy + 5, rim, 2);
    rect(img, cx - 12, cy - 3, cx + 12, cy + 3, sign, 1);
    if (raise) {
      rect(img, cx - 5, cy - 14, cx + 5, cy + 14, rim, 2);
      rect(img, cx - 3, cy - 12, cx + 3, cy + 12, sign, 1);
      rect(img, cx - 12, cy - 3, cx + 12, cy + 3, sign, 1);
    }
    coins(ctx, img, r.w / 2.0 - 34, cy + 1, 40);
    if (f == 1) tint(img, col(170, 170, 170));
    out.push_back(img);
  }
}

}  // namespace

void add_merchant_generators(GeneratorTable& t) {
  t["shop_window"] = gen_shop_window;
  t["shop_sign"] = gen_shop_sign;
  t["label_button"] = gen_label_button;
  t["recipe_results"] = gen_recipe_results;
  t["craft_window"] = gen_craft_window;
  t["card_table"] = gen_card_table;
  t["card"] = gen_card;
  t["stake_button"] = gen_stake_button;
}

}  // namespace ab
