// The item icon: one instance for each item shown on the inventory screen
// or standing in a quick slot. Every kind of icon shares the drag protocol
// here: a press selects it and shows its tooltip, a drag of more than 5 px
// lifts it, and the release decides by where it ends what becomes of the
// item. The six equipment kinds and the ingredient follow the rules here;
// the potion has its own (obj_zeliy_inv).
#pragma once

#include "platform/instance.hpp"

namespace state {
class obj_global_controll;
}

namespace inventory {

class obj_gui_inv;

class obj_inv : public plat::Kind<obj_inv> {
 public:
  static constexpr const char* kind_name = "obj_inv";

  // The item key is the picture: the frame (image_index) is the item id,
  // `spr` the item sheet code (state::sheet_*), from which the picture comes.
  double spr = -1;
  double type = 0;      // item type code of the kind, fixed at creation
  double i = 0, j = 0;  // grid row and column, or slot (quick slot) with j 0
  double col = 0;       // stack count of potions and ingredients
  double step = 0;      // 0 idle, 1 pressed, 2 dragged
  double select = 0;    // 1: the selected icon
  double scr = 0;       // frame of the tooltip scroll: 0, 0.5, then 1
  double obj = 0;       // id of the worn icon a swap displaces

  void on_create() override;
  void on_step() override;
  void on_press() override;
  void on_release() override;
  void on_draw() override;
  void list_fields(std::vector<Field>& out) override;

  // The item key and count, set by the creator right after creating it.
  void set_item(double id, double sheet, double count, double row, double column);
  double item_id() const { return image_index; }
  // At its home, and that home is `centre`.
  bool rests_on(double centre_x, double centre_y) const {
    return !moved() && xstart == centre_x && ystart == centre_y;
  }

 protected:
  // The kind's own part of a release, the screen's `drop` already cleared.
  virtual void release_rules(obj_gui_inv& screen);

  // Selects this icon alone, with the scroll's sound when it was not yet.
  void take_selection();
  bool moved() const { return x != xstart || y != ystart; }
  void snap_back();
  // Position and home from the screen's panel corner.
  double rel_x(const obj_gui_inv& s) const;
  double rel_y(const obj_gui_inv& s) const;
  double home_rel_y(const obj_gui_inv& s) const;
  bool pointer_in_trash(const obj_gui_inv& s) const;
  // The light of a place that takes the held item, drawn over this icon when
  // it rests there: its opaque plate hides the screen's light.
  void draw_drop_light(const obj_gui_inv* screen) const;

 private:
  void equip_or_swap(obj_gui_inv& screen, int slot);
  void unequip(obj_gui_inv& screen);
  void discard(obj_gui_inv& screen);
};

// The screen when one is open, else nullptr.
obj_gui_inv* screen_find();

// Whether an item icon rests on its home at (x, y).
bool icon_resting_at(double x, double y);

// The first empty cell of the whole grid in row-major order (rows 1..10,
// columns 1..3); false when every cell holds an item.
bool first_empty_cell(const state::obj_global_controll& g, int& row, int& column);

// Creates the icon an item type code names at (x, y) with its item; nullptr
// (and nothing made) when the code names no kind or the key names no
// picture of its sheet.
obj_inv* icon_create(double item_type, double x, double y, double id, double sheet, double count,
                     double row, double column);
// Every item icon, the HUD's quick-slot icons included.
void icons_destroy_all();

}  // namespace inventory
