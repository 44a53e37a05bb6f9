// Maze carving and tile layout over many seeds: a perfect maze, a closed
// border, braiding only on interior posts and never a sealed pocket.
#include <gtest/gtest.h>

#include <queue>

#include "dungeon/dungeon_globals.hpp"
#include "dungeon/maze_create.hpp"
#include "dungeon/maze_draw.hpp"
#include "platform/random.hpp"

using namespace dungeon;

namespace {

// Counts the separate areas of floor by flood filling from each floor tile not reached yet. Steps
// go in four directions only, so two floor tiles that touch at a corner do not connect. A result
// of 1 means no pocket is sealed off.
int floor_regions(const TileMap& m) {
  std::vector<bool> seen(m.size(), false);
  int regions = 0;
  for (int start = 0; start < tiles * tiles; ++start) {
    if (m[start] || seen[start]) continue;
    ++regions;
    std::queue<int> q;
    q.push(start);
    // A tile is marked when it is queued, not when it is taken out. Otherwise two neighbours could
    // both queue it.
    seen[start] = true;
    while (!q.empty()) {
      int i = q.front();
      q.pop();
      int c = i % tiles, r = i / tiles;
      const int nc[4] = {c + 1, c - 1, c, c}, nr[4] = {r, r, r + 1, r - 1};
      for (int k = 0; k < 4; ++k) {
        // Column and row are checked before they are joined into one index. A column equal to
        // tiles would otherwise pass as column 0 of the next row.
        if (nc[k] < 0 || nr[k] < 0 || nc[k] >= tiles || nr[k] >= tiles) continue;
        int j = nr[k] * tiles + nc[k];
        if (!m[j] && !seen[j]) {
          seen[j] = true;
          q.push(j);
        }
      }
    }
  }
  return regions;
}

// One counter walks all four edges at once, so the corners are simply tested twice.
bool border_closed(const TileMap& m) {
  for (int k = 0; k < tiles; ++k)
    if (!tile_at(m, k, 0) || !tile_at(m, k, tiles - 1) || !tile_at(m, 0, k) ||
        !tile_at(m, tiles - 1, k))
      return false;
  return true;
}

}  // namespace

TEST(MazeCarving, EverySeedGivesASpanningTreeWithMatchingSides) {
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    plat::random_set_seed(seed);
    maze_create(maze_w, maze_h);
    int passages = 0;
    for (int cell = 0; cell < maze_w * maze_h; ++cell) {
      const int v = maze[cell];
      // A cell with no open side is cut off from the maze, so there is no point in going on with
      // this seed.
      ASSERT_NE(v, 0) << "seed " << seed << " cell " << cell;
      const int mx = cell % maze_w, my = cell / maze_w;
      // Sides never open out of the maze, and each open side is open from both ends.
      if (my == 0) {
        EXPECT_EQ(getbit(v, bit_up), 0);
      }
      if (my == maze_h - 1) {
        EXPECT_EQ(getbit(v, bit_down), 0);
      }
      if (mx == 0) {
        EXPECT_EQ(getbit(v, bit_left), 0);
      }
      if (mx == maze_w - 1) {
        EXPECT_EQ(getbit(v, bit_right), 0);
      }
      // Only right and down are counted, so a passage shared by two cells adds one and not two.
      // The left and up bits are checked from the neighbour's side.
      if (getbit(v, bit_right)) {
        EXPECT_EQ(getbit(maze[cell + 1], bit_left), 1);
        ++passages;
      }
      if (getbit(v, bit_down)) {
        EXPECT_EQ(getbit(maze[cell + maze_w], bit_up), 1);
        ++passages;
      }
    }
    EXPECT_EQ(passages, maze_w * maze_h - 1) << "seed " << seed;
    // The entry just past the last cell belongs to no cell, and carving has to leave it at 0.
    EXPECT_EQ(maze[maze_w * maze_h], 0);
    // A tree with 99 passages that is connected reaches every cell.
    TileMap m = maze_layout();
    // Together with the passage count this proves a tree: a connected maze with one passage fewer
    // than cells has no loops.
    EXPECT_EQ(floor_regions(m), 1) << "seed " << seed;
    EXPECT_TRUE(border_closed(m)) << "seed " << seed;
  }
}

TEST(MazeBraiding, OpensOnlyInteriorPostsAndKeepsOneRegion) {
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    plat::random_set_seed(seed);
    maze_create(maze_w, maze_h);
    TileMap before = maze_layout();
    // maze_braid changes the map it is given, so it works on a copy and the untouched layout stays
    // for comparison.
    TileMap after = before;
    int opened = maze_braid(after);
    EXPECT_LE(opened, 40);
    int changed = 0;
    for (int r = 0; r < tiles; ++r)
      for (int c = 0; c < tiles; ++c) {
        if (tile_at(before, c, r) == tile_at(after, c, r)) continue;
        ++changed;
        EXPECT_TRUE(tile_at(before, c, r)) << "braiding only opens walls";
        // Posts are the tiles with both coordinates even. One even and one odd coordinate is the
        // wall or passage between two cells, and both odd is a cell.
        EXPECT_TRUE(c % 2 == 0 && r % 2 == 0 && c >= 2 && c <= 18 && r >= 2 && r <= 18)
            << "seed " << seed << " opened (" << c << ", " << r << ")";
      }
    EXPECT_EQ(changed, opened) << "a post picked twice opens once";
    EXPECT_TRUE(border_closed(after));
    // A post opened with walls on all four sides would be a region of its own and raise this to 2.
    EXPECT_EQ(floor_regions(after), 1) << "seed " << seed;
  }
}

TEST(MazeLayout, CellOpenOnAllSidesOpensItsCornerPost) {
  // The maze array is shared by all tests and still holds the last carving, while the bits below
  // are only added with |=.
  for (int& v : maze) v = 0;
  // A hand-carved maze: a snake through every row, then cell (3, 3) opened
  // on all four sides.
  for (int my = 0; my < maze_h; ++my)
    for (int mx = 0; mx < maze_w; ++mx) {
      int& v = maze[my * maze_w + mx];
      if (mx > 0) v |= 1 << bit_left;
      if (mx < maze_w - 1) v |= 1 << bit_right;
    }
  // Rows are joined in column 0 only. The loop stops one row early because each pass also writes
  // the row below.
  for (int my = 0; my + 1 < maze_h; ++my) {
    maze[my * maze_w] |= 1 << bit_down;
    maze[(my + 1) * maze_w] |= 1 << bit_up;
  }
  // 15 sets the four lowest bits. The cells above and below get no matching bit, so the north
  // passage has to open from this cell's own value.
  maze[3 * maze_w + 3] = 15;
  TileMap m = maze_layout();
  // Cell (mx, my) lies on tile (2 * mx + 1, 2 * my + 1), so cell (3, 3) is tile (7, 7) and its
  // north-west post is one tile back in each direction.
  EXPECT_FALSE(tile_at(m, 6, 6)) << "north-west post";
  EXPECT_FALSE(tile_at(m, 7, 6)) << "north passage";
  EXPECT_FALSE(tile_at(m, 6, 7)) << "west passage";
  EXPECT_FALSE(tile_at(m, 7, 7)) << "the cell";
  // Tile (8, 6) is the north-west post of cell (4, 3), which is open to the left and right only.
  EXPECT_TRUE(tile_at(m, 8, 6)) << "a post of a cell not open all round stays";
}

TEST(MazeBits, GetbitAndFlipbit) {
  // Bits count from 0 at the low end, so 0b1010 has bits 1 and 3 set. flipbit returns the changed
  // value: flipping bit 0 sets it, flipping bit 3 clears it.
  EXPECT_EQ(getbit(0b1010, 1), 1);
  EXPECT_EQ(getbit(0b1010, 2), 0);
  EXPECT_EQ(flipbit(0b1010, 0), 0b1011);
  EXPECT_EQ(flipbit(0b1010, 3), 0b0010);
}
