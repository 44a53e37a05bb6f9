// Generators of the item screens: the plate under an item, the tooltip
// scroll and the inventory panel.
#include <cmath>

#include "art.hpp"
#include "generators.hpp"

namespace ab {
namespace {

// 0: the plate of a filled equipment slot; 1: the plate under an icon.
void gen_plate(GenContext&, const SheetRow& r, const Args&, Frames& out) {
  for (int f = 0; f < r.frames; ++f) {
    Image img(r.w, r.h);
    const Col face = f == 0 ? col(46, 38, 34) : col(30, 24, 22);
    rect(img, 2, 2, r.w - 2, r.h - 2, col(12, 8, 6, 0.9), 10);
    fill_sdf(
        img, [&](double x, double y) { return sd_box(x, y, 4, 4, r.w - 4, r.h - 4, 9); },
        [&](double x, double y) {
          const double d = std::hypot(x - r.w / 2.0, y - r.h / 2.0) / (r.w * 0.7);
          return shade(stone_at(x, y, face, 4 + f, 8), 1.3 - 0.6 * d);
        });
    gold_frame(img, 4, 4, r.w - 4, r.h - 4, 9, f == 0 ? 3 : 2);
    out.push_back(img);
  }
}

// Tooltip scroll: 0 still unrolling, 1 open. Even the unrolling scroll
// holds the widest item text between its rollers, as texts show on both.
void gen_scroll(GenContext&, const SheetRow& r, const Args&, Frames& out) {
  for (int f = 0; f < r.frames; ++f) {
    Image img(r.w, r.h);
    const double half = r.w / 2.0 - (f == 0 ? 20 : 14);
    const double cx = r.w / 2.0;
    parchment(
        img, [&](double x, double y) { return sd_box(x, y, cx - half, 8, cx + half, r.h - 8, 3); },
        31);
    for (double x : {cx - half, cx + half}) {
      fill_sdf(
          img, [&](double px, double py) { return sd_box(px, py, x - 9, 2, x + 9, r.h - 2, 8); },
          [&](double px, double) {
            return mix(col(240, 216, 168), col(120, 80, 40), std::abs(px - x) / 9);
          });
      rect(img, x - 4, 0, x + 4, 4, col(90, 54, 26), 2);
      rect(img, x - 4, r.h - 4, x + 4, r.h, col(90, 54, 26), 2);
    }
    out.push_back(img);
  }
}

// A dark socket with a gold rim: where an item can lie.
void socket(Image& img, double x0, double y0, double x1, double y1) {
  rect(img, x0 - 2, y0 - 2, x1 + 2, y1 + 2, col(12, 8, 6, 0.9), 10);
  fill_sdf(
      img, [&](double x, double y) { return sd_box(x, y, x0, y0, x1, y1, 9); },
      [&](double x, double y) {
        const double d = std::hypot(x - (x0 + x1) / 2, y - (y0 + y1) / 2) / (x1 - x0);
        return shade(stone_at(x, y, col(40, 34, 32), 21, 9), 1.05 - 0.5 * d);
      });
  inner_shadow(img, x0, y0, x1, y1, 9, 12, 0.7);
  gold_frame(img, x0, y0, x1, y1, 9, 2);
}

// A faint picture of what belongs in an empty socket.
void hint(Image& img, GenContext& ctx, const char* sheet, int frame, double cx, double cy) {
  Image tile = scale_tile(ctx.sheet_tile(sheet, frame), 32, 64);
  Image ghost = silhouette(tile, col(210, 190, 150, 0.16));
  blit(img, ghost, static_cast<int>(std::lround(cx - ghost.w / 2.0)),
       static_cast<int>(std::lround(cy - ghost.h / 2.0)));
}

// A page button: a gold-rimmed plaque with an arrow pointing `dir` (-1 left).
void page_button(Image& img, double x0, double y0, double x1, double y1, int dir) {
  button_face(img, x0, y0, x1, y1, 8, col(110, 70, 40), false);
  const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  polygon(img, {{cx - 7.0 * dir, cy - 9}, {cx + 8.0 * dir, cy}, {cx - 7.0 * dir, cy + 9}},
          col(255, 232, 180));
}

// A bin of iron bands for throwing items away.
void bin(Image& img, double cx, double cy) {
  const Col iron = col(120, 116, 112), dark = col(50, 46, 44);
  polygon(img, {{cx - 20, cy - 14}, {cx + 20, cy - 14}, {cx + 15, cy + 24}, {cx - 15, cy + 24}},
          dark);
  polygon(img, {{cx - 18, cy - 12}, {cx + 18, cy - 12}, {cx + 13.5, cy + 22}, {cx - 13.5, cy + 22}},
          iron);
  for (int k = -1; k <= 1; ++k) line(img, cx + 8 * k, cy - 8, cx + 6.5 * k, cy + 18, 3, dark);
  rect(img, cx - 24, cy - 22, cx + 24, cy - 14, dark, 3);
  rect(img, cx - 22, cy - 21, cx + 22, cy - 16, iron, 2);
  rect(img, cx - 6, cy - 27, cx + 6, cy - 21, dark, 2);
}

constexpr double kPanelTop = 104;  // the wooden body starts below the quick-slot bar

// The inventory panel over the whole view: the quick-slot bar on top, then
// the equipment sockets, the page row, two grid rows, the bin and the stat
// column. Its places are the screen's own (src/inventory/inventory_layout.hpp).
void gen_inventory(GenContext& ctx, const SheetRow& r, const Args&, Frames& out) {
  Image img(r.w, r.h);
  const int W = r.w, H = r.h;
  // The bar with the three quick slots, as on the HUD.
  plate(img, 0, 0, W, kPanelTop + 20, 12, 4,
        [&](double x, double y) { return stone_at(x, y, col(66, 60, 58), 14, 14); });
  for (int k = 1; k <= 3; ++k) {
    const double cx = 114 * k - 53;
    socket(img, cx - 41, 18, cx + 41, 100);
    hint(img, ctx, "spr_zeliy", 0, cx, 59);
  }
  // Bag emblem where the HUD has its menu button.
  circle(img, 424, 58, 40, kGoldDark);
  ring(img, 424, 58, 36, 4, kGold);
  fill_sdf(
      img, [&](double x, double y) { return sd_circle(x, y, 424, 58, 33); },
      [&](double x, double y) { return wood_at(x, y, col(96, 60, 34), 8); });
  fill_sdf(
      img, [&](double x, double y) { return sd_circle(x, y, 424, 66, 17); },
      [&](double x, double) { return mix(col(210, 160, 96), col(110, 70, 36), (x - 407) / 34); });
  polygon(img, {{416, 46}, {432, 46}, {428, 54}, {420, 54}}, col(170, 120, 70));
  rect(img, 414, 50, 434, 54, col(90, 50, 24), 2);
  circle(img, 424, 70, 3.5, kGold);

  // The wooden body.
  plate(img, 0, kPanelTop, W, H, 16, 6,
        [&](double x, double y) { return wood_at(x, y, col(88, 54, 32), 3); });
  text_outlined(img, ctx.font("font1"), 26, "Inventory", 168, 122, col(255, 232, 180),
                col(40, 14, 6), 2);
  close_badge(img, 356, 144, 30);

  // Equipment: weapon, helmet, gloves over amulet, armor, ring.
  fill_sdf(
      img, [&](double x, double y) { return sd_box(x, y, 28, 194, 356, 412, 10); },
      col(20, 12, 8, 0.55));
  gold_frame(img, 28, 194, 356, 412, 10, 2);
  struct Slot {
    double cx, cy;
    const char* sheet;
    int frame;
  };
  const Slot slots[] = {{84, 250, "spr_weapon", 0},   {192, 250, "spr_shlem", 0},
                        {300, 250, "spr_perchat", 0}, {84, 360, "spr_ojerel", 0},
                        {192, 360, "spr_armor", 0},   {300, 360, "spr_ring", 0}};
  for (const Slot& s : slots) {
    socket(img, s.cx - 40, s.cy - 40, s.cx + 40, s.cy + 40);
    hint(img, ctx, s.sheet, s.frame, s.cx, s.cy);
  }

  // The page row: arrows and a dim mark under each page number.
  page_button(img, 36, 425, 85, 457, -1);
  page_button(img, 297, 425, 347, 457, +1);
  for (int p = 1; p <= 5; ++p) {
    const double cx = 72 + 40 * p, cy = 442;
    circle(img, cx, cy, 16, col(20, 12, 8, 0.7));
    ring(img, cx, cy, 15, 2, with_alpha(kGoldDark, 0.9));
  }

  // Two grid rows of three cells.
  fill_sdf(
      img, [&](double x, double y) { return sd_box(x, y, 28, 470, 356, 690, 10); },
      col(20, 12, 8, 0.55));
  gold_frame(img, 28, 470, 356, 690, 10, 2);
  for (double cy : {525.0, 633.0})
    for (double cx : {83.0, 191.0, 299.0}) socket(img, cx - 46, cy - 46, cx + 46, cy + 46);

  // The bin, under the stat column.
  socket(img, 374, 610, 454, 690);
  bin(img, 414, 652);

  // The stat column: six dark plaques for the lines the screen writes.
  parchment(
      img, [&](double x, double y) { return sd_box(x, y, 366, 194, 466, 590, 8); }, 23);
  gold_frame(img, 366, 194, 466, 590, 8, 2);
  for (int k = 0; k < 6; ++k) {
    const double y = 226 + 62 * k;
    rect(img, 374, y, 458, y + 34, col(30, 20, 14, 0.92), 6);
    gold_frame(img, 374, y, 458, y + 34, 6, 1.5);
  }
  // A brass rail along the foot of the panel.
  line(img, 30, 744, W - 30, 744, 3, kGoldDark);
  for (double x = 40; x < W - 30; x += 40) circle(img, x, 744, 5, kGold);
  out.push_back(img);
}

}  // namespace

void add_item_generators(GeneratorTable& t) {
  t["plate"] = gen_plate;
  t["scroll"] = gen_scroll;
  t["inventory"] = gen_inventory;
}

}  // namespace ab
