// The drawing of an item icon on the inventory screen, for the equipment
// and ingredient icons: the plate under a resting icon, its picture, an
// ingredient stack's count and, while the icon is held, the tooltip scroll
// with the item's name and stat text from the catalogue. The icon kinds
// call it from their drawing; it reads what it is given and the record's
// `lang`, and changes nothing.
#pragma once

namespace catalogue {

// What the drawing reads of one item icon.
struct IconLook {
  double item_type = 0;           // state::type_*: picks the catalogue and whether a count shows
  double sheet = -1;              // item sheet code (state::sheet_*), the icon's picture sheet
  double id = -1;                 // item id, the frame
  double x = 0, y = 0;            // where the icon is now
  double home_x = 0, home_y = 0;  // where it was created
  double alpha = 1;
  double select = 0;  // 1: the selected item icon
  double scr = 0;     // scroll frame: 0 unrolling, from 1 open
  double count = 0;   // an ingredient stack's count (`col`)
};

// What it reads of the inventory screen `obj_gui_inv`.
struct ScreenLook {
  bool open = false;  // the screen exists
  double x = 0;       // its left edge
  double drop = 0;    // item type code of the icon being held, 0 none
};

// Plate, picture, count (ingredients) and, while held, the tooltip.
void draw_item_icon(const IconLook& icon, const ScreenLook& screen);

}  // namespace catalogue
