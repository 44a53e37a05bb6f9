/*
 * Picks wall frames from the four neighbours and the room border. walls_autotile first records
 * where all walls stand, then passes each wall's surroundings to wall_frame, which runs through
 * the rule table. walls_retile_around reads the present frames to recognise border walls, so the
 * level must have been tiled before it is called.
 */
#include "dungeon/wall_autotile.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "dungeon/dungeon_globals.hpp"
#include "dungeon/path.hpp"
#include "dungeon/wall.hpp"
#include "platform/random.hpp"
#include "platform/runtime.hpp"

namespace dungeon {

namespace {
constexpr int border_frames[] = {0, 1, 2, 9, 12, 13, 14, 17, 18, 19, 24, 26};
// Of the two isolated frames only 28 is listed, so a lone wall can carry something only when its
// coin was 1.
constexpr int south_faces[] = {0, 4, 5, 7, 10, 11, 16, 22, 28};

// The neighbour must match exactly, while a flag of 0 passes on a border too; that is why general
// rules also hold there.
bool side_holds(int want, bool wall, int flags, int flag) {
  if (want != (wall ? 1 : 0)) return false;
  return (flag & flags) == flag;
}
}  // namespace

bool is_border_frame(int frame) {
  return std::find(std::begin(border_frames), std::end(border_frames), frame) !=
         std::end(border_frames);
}

bool is_south_face(int frame) {
  return std::find(std::begin(south_faces), std::end(south_faces), frame) != std::end(south_faces);
}

int wall_frame(const WallSurroundings& s, int coin) {
  // The sixteen rules without flags cover every neighbour pattern, so this 0 is always replaced.
  int frame = 0;
  for (const AutotileRule& rule : autotile_rules) {
    bool holds = side_holds(rule.r, s.r, s.flags, rule.flags & flag_east) &&
                 side_holds(rule.d, s.d, s.flags, rule.flags & flag_south) &&
                 side_holds(rule.u, s.u, s.flags, rule.flags & flag_north) &&
                 side_holds(rule.l, s.l, s.flags, rule.flags & flag_west);
    // With walls left and right on the north border, rule 14 sets 4 and rule 18 then replaces it
    // with 0.
    if (holds) frame = rule.frame == frame_isolated ? 27 + coin : rule.frame;
  }
  return frame;
}

int border_flags(double x, double y, int room_width, int room_height) {
  int flags = 0;
  if (x < 84) flags |= flag_west;
  // The north margin is two tile rows deep: centres 126 and 210 count, 294 does not. In the rule
  // table flags appear only on sides without a wall, so a neighbour there makes the flag
  // irrelevant.
  if (y < 252) flags |= flag_north;
  if (x + 84 > room_width) flags |= flag_east;
  if (y + 336 > room_height) flags |= flag_south;
  return flags;
}

void walls_autotile() {
  // Walls stand on tile centres, so "another wall covers the point one tile
  // over" is a lookup in a tile-sized table (one tile of margin all round).
  constexpr int span = tiles + 2;
  std::vector<unsigned char> at(span * span, 0);
  auto slot = [&](double x, double y) -> int {
    // The first tile's centre (42, 126) gives column 1, row 1. Index 0 is margin, so looking left
    // of it finds an empty slot, not the end of another row.
    int c = static_cast<int>(std::floor(x / tile)) + 1;
    int r = static_cast<int>(std::floor((y - tile) / tile)) + 1;
    if (c < 0 || r < 0 || c >= span || r >= span) return -1;
    return r * span + c;
  };
  std::vector<wall*> walls;
  plat::with_each<wall>([&](wall& w) {
    walls.push_back(&w);
    int i = slot(w.x, w.y);
    if (i >= 0) at[i] = 1;
  });
  auto has = [&](double x, double y) {
    int i = slot(x, y);
    return i >= 0 && at[i] != 0;
  };
  const int rw = plat::room_width(), rh = plat::room_height();
  for (wall* w : walls) {
    WallSurroundings s;
    s.r = has(w->x + tile, w->y);
    s.d = has(w->x, w->y + tile);
    s.u = has(w->x, w->y - tile);
    s.l = has(w->x - tile, w->y);
    s.flags = border_flags(w->x, w->y, rw, rh);
    // Only isolated walls draw a coin, so the others use up no number of the generator.
    int coin = (!s.r && !s.d && !s.u && !s.l) ? static_cast<int>(plat::irandom_range(0, 1)) : 0;
    w->image_index = wall_frame(s, coin);
  }
}

void walls_retile_around(double x, double y) {
  constexpr int probes[8][2] = {{0, 1},  {-1, 1}, {-1, 0}, {-1, -1},
                                {0, -1}, {1, -1}, {1, 0},  {1, 1}};
  for (const auto& p : probes) {
    auto* w = static_cast<wall*>(
        plat::instance_position(x + tile * p[0], y + tile * p[1], wall::kind_id()));
    // No frame changes during this loop, so opening one wall cannot alter the border test of the
    // next.
    if (!w || is_border_frame(static_cast<int>(w->image_index))) continue;
    double wx = w->x, wy = w->y;
    plat::instance_create<path>(wx - 42, wy - 42);
    plat::instance_destroy(w);
  }
  walls_autotile();
}

}  // namespace dungeon
