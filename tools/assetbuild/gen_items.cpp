// Generators of the item screens' small pieces: the plate under an item and
// the tooltip scroll.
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

}  // namespace

void add_item_generators(GeneratorTable& t) {
  t["plate"] = gen_plate;
  t["scroll"] = gen_scroll;
}

}  // namespace ab
