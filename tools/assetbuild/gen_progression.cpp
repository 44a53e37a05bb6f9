// Generators of the skill-tree screen: the panel with its node board, knob
// track and info parchment, the node plates, the selection mark, the
// more-levels marker, the buy button and the page knob.
#include <cmath>

#include "art.hpp"
#include "generators.hpp"

namespace ab {
namespace {

// Panel places, from the panel's top-left corner; the screen's code measures
// its press areas and texts from the same corner.
constexpr double kBoardX0 = 14, kBoardY0 = 70, kBoardX1 = 354, kBoardY1 = 522;
constexpr double kNodeX0 = 76, kNodeY0 = 140, kNodeStep = 108;
constexpr double kSocket = 43;  // half the side of a node socket
constexpr double kTrackX0 = 54, kTrackX1 = 316, kTrackY = 536, kTrackMark = 29;
constexpr double kInfoY0 = 554, kInfoY1 = 724;
constexpr double kSideX0 = 362, kSideX1 = 440;
constexpr double kCloseX = 348, kCloseY = 31;

const Col kSlate = col(44, 46, 56);

// A rounded square of half side `half` about (cx, cy).
double sd_node(double x, double y, double cx, double cy, double half, double radius = 14) {
  return sd_box(x, y, cx - half, cy - half, cx + half, cy + half, radius);
}

// A groove cut into the board between two points, running straight.
void groove(Image& img, double ax, double ay, double bx, double by) {
  line(img, ax, ay + 1, bx, by + 1, 9, col(120, 120, 140, 0.25));
  line(img, ax, ay, bx, by, 8, col(10, 10, 14, 0.85));
  line(img, ax, ay - 1, bx, by - 1, 2, col(0, 0, 0, 0.6));
}

void node_board(Image& img) {
  rect(img, kBoardX0 - 3, kBoardY0 - 3, kBoardX1 + 3, kBoardY1 + 3, col(16, 10, 6), 10);
  fill_sdf(
      img,
      [&](double x, double y) { return sd_box(x, y, kBoardX0, kBoardY0, kBoardX1, kBoardY1, 8); },
      [&](double x, double y) {
        const double cx = (kBoardX0 + kBoardX1) / 2, cy = (kBoardY0 + kBoardY1) / 2;
        const double d = std::hypot((x - cx) / 200, (y - cy) / 260);
        return shade(stone_at(x, y, kSlate, 41, 16), 1.15 - 0.45 * d);
      });
  // Grooves join each socket to its four neighbours; those at the edges run
  // off the board, for the tree goes on past them.
  for (int c = 0; c < 3; ++c)
    for (int j = 0; j < 4; ++j) {
      const double cx = kNodeX0 + kNodeStep * c, cy = kNodeY0 + kNodeStep * j;
      groove(img, cx + kSocket - 4, cy, c < 2 ? cx + kNodeStep - kSocket + 4 : kBoardX1, cy);
      if (c == 0) groove(img, kBoardX0, cy, cx - kSocket + 4, cy);
      groove(img, cx, cy + kSocket - 4, cx, j < 3 ? cy + kNodeStep - kSocket + 4 : kBoardY1);
      if (j == 0) groove(img, cx, kBoardY0, cx, cy - kSocket + 4);
    }
  // Empty sockets: a closed node shows only these.
  for (int c = 0; c < 3; ++c)
    for (int j = 0; j < 4; ++j) {
      const double cx = kNodeX0 + kNodeStep * c, cy = kNodeY0 + kNodeStep * j;
      fill_sdf(
          img, [&](double x, double y) { return sd_node(x, y, cx, cy + 1, kSocket + 1); },
          col(120, 124, 150, 0.25));
      fill_sdf(
          img, [&](double x, double y) { return sd_node(x, y, cx, cy, kSocket); },
          [&](double x, double y) {
            return shade(stone_at(x, y, col(26, 26, 34), 43, 10), 0.8 + 0.25 * (cy - y) / kSocket);
          });
      inner_shadow(img, cx - kSocket, cy - kSocket, cx + kSocket, cy + kSocket, 14, 12, 0.75);
      // A worn rune in the middle.
      ring(img, cx, cy, 13, 2, col(90, 96, 130, 0.35));
      line(img, cx, cy - 9, cx, cy + 9, 2, col(90, 96, 130, 0.35));
      line(img, cx - 8, cy + 4, cx + 8, cy - 4, 2, col(90, 96, 130, 0.35));
    }
  inner_shadow(img, kBoardX0, kBoardY0, kBoardX1, kBoardY1, 8, 18, 0.7);
  gold_frame(img, kBoardX0 - 2, kBoardY0 - 2, kBoardX1 + 2, kBoardY1 + 2, 10, 2);
}

// The knob's track: a slot with one notch at each page's place.
void knob_track(Image& img) {
  rect(img, kTrackX0 - 10, kTrackY - 7, kTrackX1 + 10, kTrackY + 7, col(16, 10, 6), 7);
  rect(img, kTrackX0 - 8, kTrackY - 4, kTrackX1 + 8, kTrackY + 4, col(50, 34, 22), 4);
  inner_shadow(img, kTrackX0 - 8, kTrackY - 4, kTrackX1 + 8, kTrackY + 4, 4, 5, 0.8);
  for (int k = 0; k < 10; ++k) {
    const double x = kTrackX0 + kTrackMark * k;
    line(img, x, kTrackY - 11, x, kTrackY - 8, 2, kGold);
    line(img, x, kTrackY + 8, x, kTrackY + 11, 2, kGold);
  }
}

void info_parchment(Image& img) {
  rect(img, kBoardX0 - 3, kInfoY0 - 3, kBoardX1 + 3, kInfoY1 + 3, col(16, 10, 6), 8);
  parchment(
      img,
      [&](double x, double y) { return sd_box(x, y, kBoardX0, kInfoY0, kBoardX1, kInfoY1, 6); },
      23);
  // A flourish under the title's line.
  const double cx = (kBoardX0 + kBoardX1) / 2, y = 612;
  line(img, cx - 110, y, cx - 12, y, 1.5, col(120, 80, 40, 0.55));
  line(img, cx + 12, y, cx + 110, y, 1.5, col(120, 80, 40, 0.55));
  polygon(img, {{cx - 6, y}, {cx, y - 4}, {cx + 6, y}, {cx, y + 4}}, col(150, 40, 24, 0.7));
}

// A small gold tree: the panel's emblem under the stat column.
void tree_emblem(Image& img, double cx, double cy) {
  const Col gold = kGold, dark = kGoldDark;
  auto branch = [&](double ax, double ay, double bx, double by, double w) {
    line(img, ax, ay + 1, bx, by + 1, w + 1, dark);
    line(img, ax, ay, bx, by, w, gold);
  };
  branch(cx, cy + 52, cx, cy - 10, 6);
  branch(cx, cy + 10, cx - 22, cy - 14, 4);
  branch(cx, cy + 10, cx + 22, cy - 14, 4);
  branch(cx, cy - 10, cx - 12, cy - 36, 3);
  branch(cx, cy - 10, cx + 12, cy - 36, 3);
  branch(cx, cy - 10, cx, cy - 44, 3);
  branch(cx - 14, cy + 52, cx + 14, cy + 52, 4);
  for (auto [x, y] :
       {std::pair{cx - 22, cy - 14}, std::pair{cx + 22, cy - 14}, std::pair{cx - 12, cy - 36},
        std::pair{cx + 12, cy - 36}, std::pair{cx, cy - 44}}) {
    circle(img, x, y, 6, dark);
    circle(img, x, y, 4.5, col(120, 200, 255));
    circle(img, x - 1.5, y - 1.5, 1.5, col(235, 250, 255));
  }
}

void side_column(GenContext& ctx, Image& img) {
  (void)ctx;
  // Level and points on a parchment label.
  rect(img, kSideX0 - 3, 67, kSideX1 + 3, 177, col(16, 10, 6), 8);
  parchment(
      img, [&](double x, double y) { return sd_box(x, y, kSideX0, 70, kSideX1, 174, 6); }, 29);
  line(img, kSideX0 + 12, 108, kSideX1 - 12, 108, 1.5, col(120, 80, 40, 0.55));
  // The stats on dark slate, a line between each two.
  plate(img, kSideX0 - 4, 190, kSideX1 + 4, 548, 8, 2,
        [&](double x, double y) { return shade(stone_at(x, y, kSlate, 47, 12), 0.75); });
  for (double y : {252.0, 313.0, 375.0, 437.0, 499.0})
    line(img, kSideX0 + 10, y, kSideX1 - 10, y, 1, col(226, 182, 84, 0.35));
  // The emblem on a dark recess.
  plate(img, kSideX0 - 4, kInfoY0 - 2, kSideX1 + 4, kInfoY1 + 2, 8, 2,
        [&](double x, double y) { return shade(stone_at(x, y, kSlate, 53, 12), 0.55); });
  tree_emblem(img, (kSideX0 + kSideX1) / 2, (kInfoY0 + kInfoY1) / 2 - 4);
}

void gen_skilltree_panel(GenContext& ctx, const SheetRow& r, const Args&, Frames& out) {
  Image img(r.w, r.h);
  plate(img, 0, 0, r.w, r.h, 16, 5,
        [&](double x, double y) { return wood_at(x, y, col(92, 58, 34), 17); });
  text_outlined(img, ctx.font("font1"), 24, "Skill tree", (kBoardX0 + kBoardX1) / 2 - 18, 18,
                col(255, 232, 180), col(40, 14, 6), 2);
  close_badge(img, kCloseX, kCloseY, 24);
  node_board(img);
  knob_track(img);
  info_parchment(img);
  side_column(ctx, img);
  out.push_back(img);
}

// Node plates, 100 px, centred: 0 opened (lit amber under a gold rim),
// 1 available (pale stone under a silver rim), 2 a dark spare, 3 the gold
// bezel laid over an opened skill's icon, 4 the reveal flash.
void gen_skill_node(GenContext&, const SheetRow& r, const Args&, Frames& out) {
  const double c = r.w / 2.0, half = kSocket + 1;
  for (int f = 0; f < r.frames; ++f) {
    Image img(r.w, r.h);
    if (f <= 2) {
      const Col top = f == 0 ? col(246, 178, 74) : f == 1 ? col(214, 216, 222) : col(60, 60, 70);
      const Col bottom = f == 0 ? col(150, 70, 22) : f == 1 ? col(132, 136, 150) : col(30, 30, 36);
      fill_sdf(
          img, [&](double x, double y) { return sd_node(x, y, c, c + 2, half + 1); },
          col(0, 0, 0, 0.55));
      fill_sdf(
          img, [&](double x, double y) { return sd_node(x, y, c, c, half); },
          [&](double x, double y) {
            const double t = (y - (c - half)) / (2 * half);
            const double d = std::hypot(x - c, y - c) / half;
            Col face = mix(top, bottom, t);
            face = shade(face, 1.08 - 0.22 * d + 0.08 * (fbm(x, y, 7, 2, 60 + f) - 0.5));
            return face;
          });
      if (f == 0) glow(img, c, c - 6, 30, col(255, 240, 190), 0.45);
      // Rim: gold on an opened node, silver on an available one.
      fill_sdf(
          img,
          [&](double x, double y) {
            const double d = sd_node(x, y, c, c, half);
            return std::max(d, -d - 4);
          },
          [&](double, double y) {
            const double t = (y - (c - half)) / (2 * half);
            if (f == 0) return mix(kGoldLight, kGoldDark, t);
            if (f == 1) return mix(col(250, 250, 255), col(96, 100, 116), t);
            return mix(col(90, 90, 100), col(30, 30, 36), t);
          });
      inner_shadow(img, c - half + 4, c - half + 4, c + half - 4, c + half - 4, 10, 8, 0.35);
    } else if (f == 3) {
      // Bezel over the icon's edge with a stud at each corner and a gloss.
      fill_sdf(
          img,
          [&](double x, double y) {
            const double d = sd_node(x, y, c, c, half, 14);
            return std::max(d, -d - 6);
          },
          [&](double, double y) {
            return mix(kGoldLight, kGoldDark, (y - (c - half)) / (2 * half));
          });
      for (double sx : {-1.0, 1.0})
        for (double sy : {-1.0, 1.0}) {
          circle(img, c + sx * (half - 6), c + sy * (half - 6), 4.5, kGoldDark);
          circle(img, c + sx * (half - 6), c + sy * (half - 6), 3, col(200, 40, 30));
          circle(img, c + sx * (half - 6) - 1, c + sy * (half - 6) - 1, 1, col(255, 200, 180));
        }
      fill_sdf(
          img, [&](double x, double y) { return sd_box(x, y, c - 30, c - 36, c + 30, c - 8, 10); },
          [&](double, double y) { return col(255, 255, 255, 0.16 * (1 - (y - (c - 36)) / 28)); });
    } else {
      // A warm light with a bright core and a white rim.
      fill_sdf(
          img, [&](double x, double y) { return sd_node(x, y, c, c, half + 4, 18); },
          [&](double x, double y) {
            const double d = std::clamp(std::hypot(x - c, y - c) / (half + 6), 0.0, 1.0);
            return mix(col(255, 255, 235, 1), col(255, 196, 80, 0.7), d);
          });
      glow(img, c, c, half, col(255, 255, 255), 0.8);
      fill_sdf(
          img, [&](double x, double y) { return std::abs(sd_node(x, y, c, c, half, 14)) - 1.5; },
          col(255, 255, 255));
    }
    out.push_back(img);
  }
}

// The selection: a bright band just inside a node's rim, 80 px.
void gen_select_cell(GenContext&, const SheetRow& r, const Args&, Frames& out) {
  Image img(r.w, r.h);
  const double c = r.w / 2.0, half = r.w / 2.0 - 1;
  fill_sdf(
      img,
      [&](double x, double y) {
        const double d = sd_node(x, y, c, c, half, 12);
        return std::max(d, -d - 9);
      },
      [&](double x, double y) {
        const double d = -sd_node(x, y, c, c, half, 12);  // 0 at the outside, 9 inside
        const double k = 1 - std::abs(d - 3) / 6;
        return col(140, 255, 250, std::clamp(k, 0.0, 1.0));
      });
  fill_sdf(
      img,
      [&](double x, double y) {
        const double d = sd_node(x, y, c, c, half - 2, 11);
        return std::abs(d) - 1;
      },
      col(240, 255, 255));
  out.push_back(img);
}

// More levels to buy: a green badge with an arrow up.
void gen_more_levels(GenContext&, const SheetRow& r, const Args&, Frames& out) {
  Image img(r.w, r.h);
  const double c = r.w / 2.0;
  circle(img, c, c + 1, c - 1, col(0, 0, 0, 0.5));
  circle(img, c, c, c - 1, col(20, 60, 16));
  fill_sdf(
      img, [&](double x, double y) { return sd_circle(x, y, c, c, c - 3); },
      [&](double, double y) { return mix(col(120, 230, 90), col(30, 120, 30), y / r.h); });
  polygon(img,
          {{c, c - 7},
           {c + 7, c + 1},
           {c + 3, c + 1},
           {c + 3, c + 7},
           {c - 3, c + 7},
           {c - 3, c + 1},
           {c - 7, c + 1}},
          col(255, 255, 235));
  out.push_back(img);
}

// The buy button: 0 while points are left, 1 when none are.
void gen_accept_button(GenContext& ctx, const SheetRow& r, const Args&, Frames& out) {
  for (int f = 0; f < r.frames; ++f) {
    Image img(r.w, r.h);
    const Col base = f == 0 ? col(40, 130, 50) : col(90, 90, 94);
    button_face(img, 0, 0, r.w, r.h, 14, base, false);
    text_outlined(img, ctx.font("font1"), 22, "Learn", r.w / 2.0, r.h / 2.0 - 15,
                  f == 0 ? col(255, 246, 214) : col(200, 200, 200), shade(base, 0.3), 2);
    out.push_back(img);
  }
}

// The page knob, centred on its place on the track.
void gen_page_knob(GenContext&, const SheetRow& r, const Args&, Frames& out) {
  Image img(r.w, r.h);
  const double c = r.w / 2.0;
  circle(img, c, c + 2, c - 1, col(0, 0, 0, 0.55));
  circle(img, c, c, c - 2, col(40, 24, 8));
  fill_sdf(
      img, [&](double x, double y) { return sd_circle(x, y, c, c, c - 4); },
      [&](double, double y) { return mix(kGoldLight, kGoldDark, y / r.h); });
  circle(img, c, c, c - 10, col(60, 10, 8));
  fill_sdf(
      img, [&](double x, double y) { return sd_circle(x, y, c, c, c - 11); },
      [&](double x, double y) {
        return mix(col(255, 90, 70), col(130, 10, 8), std::hypot(x - c + 3, y - c + 3) / (c - 8));
      });
  circle(img, c - 3, c - 3, 2, col(255, 220, 210));
  out.push_back(img);
}

}  // namespace

void add_progression_generators(GeneratorTable& t) {
  t["skilltree_panel"] = gen_skilltree_panel;
  t["skill_node"] = gen_skill_node;
  t["select_cell"] = gen_select_cell;
  t["more_levels"] = gen_more_levels;
  t["accept_button"] = gen_accept_button;
  t["page_knob"] = gen_page_knob;
}

}  // namespace ab
