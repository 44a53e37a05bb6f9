// Places of the inventory screen, from its panel's top-left corner (the
// play view's corner once the panel has slid in); the quick slots from the
// top HUD panel's corner, the same point. Every area excludes its borders.
#pragma once

#include "ui/modal.hpp"
#include "ui/screen_kit.hpp"

namespace inventory {

struct Point {
  double x, y;
};

using ui::Area;

constexpr int grid_rows = 10, grid_columns = 3;
constexpr int quick_slot_count = 3;
constexpr int first_page_row = 1, last_page_row = 9;  // `page`: the upper row shown
constexpr int page_count = 5;

// Centre of the grid cell of row r (r = page or page + 1) and column m.
constexpr Point cell_centre(int r, int m, int page) {
  return {108.0 * m - 25, 417.0 + 108.0 * (r - page + 1)};
}
constexpr bool row_on_page(int r, int page) { return r >= page && r <= page + 1; }

// Equipment slots 1..6: weapon, helmet, gloves, amulet, armor, ring.
constexpr Point slot_centres[7] = {{0, 0},    {84, 250},  {192, 250}, {300, 250},
                                   {84, 360}, {192, 360}, {300, 360}};
// The plate of a filled slot and its highlight stand on its top-left corner.
constexpr Point slot_corner(int slot) {
  return {slot_centres[slot].x - 40, slot_centres[slot].y - 40};
}
// Homes above this line (relative to the panel) are equipment slots; the
// grid rows of a page lie below it.
constexpr double worn_home_below = 410;

// Quick slot k (1..3): its centre, and where a dragged potion drops into it.
constexpr Point quick_centre(int k) { return {114.0 * k - 53, 59}; }
constexpr Area quick_drop[4] = {
    {0, 0, 0, 0}, {20, 18, 102, 100}, {136, 18, 218, 100}, {250, 18, 332, 100}};
// The highlight of a quick slot stands 39 px up and left of its centre.
constexpr Point quick_corner(int k) { return {quick_centre(k).x - 39, quick_centre(k).y - 39}; }

constexpr Area grid_area{34, 476, 348, 682};
constexpr Area trash_zone{390, 624, 466, 700};
constexpr Point trash_corner{374, 610};
constexpr Point trash_centre{428, 662};
constexpr Area next_page_button{296, 424, 348, 458};
constexpr Area previous_page_button{35, 424, 86, 458};
constexpr Area close_button{324, 112, 388, 176};

// The page indicator of page p (1..5), by its top-left corner.
constexpr Point page_mark(int p) { return {54.0 + 40 * p, 424}; }

// The stat column: one line each, centred on x 416.
constexpr double stat_x = 416;

// Drawing depths: lower is in front. The panel lies over its dimmer and
// under every icon.
constexpr double dimmer_depth = ui::dimmer_depth_inventory;
constexpr double panel_depth = -10005;
constexpr double icon_depth = -300000, held_icon_depth = -400000;

}  // namespace inventory
