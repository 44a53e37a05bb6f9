// The inventory screen: the grid two rows a page, the six equipment slots,
// the three quick slots and the hero's six attributes, over a dimmer. It
// slides in from the left, then builds an item icon for every item it
// shows; the icons move the items.
#pragma once

#include <vector>

#include "inventory/inventory_layout.hpp"
#include "platform/instance.hpp"

namespace inventory {

// A place that takes the held item: the centre an icon resting there stands
// on, and the top-left corner of the place's light; both in the room.
struct DropLight {
  Point centre, corner;
};

class obj_gui_inv : public plat::Kind<obj_gui_inv> {
 public:
  static constexpr const char* kind_name = "obj_gui_inv";

  // x, y: the panel's top-left corner, (view left - sdvig, view top).
  double page = 1;   // the upper grid row shown: 1, 3, 5, 7, 9
  double page2 = 1;  // the page number shown, (page + 1) / 2
  double drop = 0;   // item type code of the icon being held, 0 none
  double sdvig = 480;
  double c = 0;    // 1 once the first build is due
  double obj = 0;  // id of the icon made last

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_press() override;
  void on_draw() override;
  void on_destroy() override;
  void list_fields(std::vector<Field>& out) override;

  void place();
  // The places lit for the held item's type, none while nothing is held.
  std::vector<DropLight> drop_lights() const;

 private:
  // Every icon of the page, the quick slots and the worn items, after the
  // icons it replaces are gone.
  void build_icons();
  void turn_page(int by);
  void draw_stats() const;
  void draw_highlights() const;
};

// Opens the screen (the HUD's inventory button, the inventory-full box's
// Yes); with one already open, nothing: there is never a second screen.
void inventory_open();

}  // namespace inventory
