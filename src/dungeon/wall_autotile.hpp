// Wall autotiling: each wall's frame from the walls around it and the room
// border it stands on.
#pragma once

namespace dungeon {

// Border flags, joined to the neighbour test of the same side.
enum BorderFlag { flag_east = 1, flag_south = 2, flag_north = 4, flag_west = 8 };

struct WallSurroundings {
  bool r = false, d = false, u = false, l = false;  // a wall on that neighbouring tile
  int flags = 0;                                    // BorderFlag bits
};

constexpr int frame_isolated = -1;  // 27 or 28 by a coin

// One rule: every listed condition must hold; `want` is 1 (a wall there) or
// 0 (none), and `flag` joins the side's condition when set.
struct AutotileRule {
  int rule;
  int r, d, u, l;
  int flags;
  int frame;
};

// The order matters: every rule that holds sets the frame, the last wins.
inline constexpr AutotileRule autotile_rules[] = {
    // rule  R  D  U  L  flags                    frame
    {1, 1, 1, 1, 1, 0, 25},
    {2, 0, 1, 0, 1, 0, 23},
    {3, 0, 0, 1, 1, 0, 22},
    {4, 0, 1, 1, 1, 0, 21},
    {5, 1, 1, 1, 0, 0, 20},
    {6, 1, 0, 1, 1, 0, 16},
    {7, 1, 1, 0, 1, 0, 15},
    {8, 0, 0, 0, 1, 0, 11},
    {9, 1, 0, 0, 0, 0, 10},
    {10, 0, 1, 0, 0, 0, 8},
    {11, 0, 0, 1, 0, 0, 7},
    {12, 1, 1, 0, 0, 0, 6},
    {13, 1, 0, 1, 0, 0, 5},
    {14, 1, 0, 0, 1, 0, 4},
    {15, 0, 1, 1, 0, 0, 3},
    {16, 0, 1, 1, 0, flag_west, 2},
    {17, 1, 1, 0, 0, flag_north | flag_west, 1},
    {18, 1, 0, 0, 1, flag_north, 0},
    {19, 1, 1, 0, 1, flag_north, 9},
    {20, 0, 1, 0, 1, flag_east | flag_north, 12},
    {21, 0, 0, 1, 1, flag_east | flag_south, 13},
    {22, 1, 0, 1, 0, flag_south | flag_west, 14},
    {23, 1, 0, 1, 1, flag_south, 17},
    {24, 1, 1, 1, 0, flag_west, 18},
    {25, 0, 1, 1, 1, flag_east, 19},
    {26, 1, 0, 0, 1, flag_south, 24},
    {27, 0, 1, 1, 0, flag_east, 26},
    {28, 0, 0, 0, 0, 0, frame_isolated},
};

// Pieces only the border flags produce; the re-tiling and hidden chests
// leave these walls alone.
bool is_border_frame(int frame);
// Pieces with no wall below, which may carry a decoration or a torch.
bool is_south_face(int frame);

// The frame for one wall; `coin` (0 or 1) decides 27 or 28.
int wall_frame(const WallSurroundings& s, int coin);
// Border flags of a wall centred at (x, y) in a room of the given size.
int border_flags(double x, double y, int room_width, int room_height);

// Gives every active wall of the level its frame afresh.
void walls_autotile();
// Opens the non-border walls on the eight tiles around (x, y), then
// re-tiles every wall; run by the chalice and the merchant at creation.
void walls_retile_around(double x, double y);

}  // namespace dungeon
