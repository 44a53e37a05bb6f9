// The potion icon: a potion stack on the inventory screen's grid or in one
// of the three quick slots. On the HUD a press drinks one; on the screen it
// moves between the grid and the quick slots. It draws itself, its count and
// its tooltip.
#pragma once

#include "inventory/obj_inv.hpp"
#include "state/code_tables.hpp"

namespace inventory {

class obj_zeliy_inv : public plat::Kind<obj_zeliy_inv, obj_inv> {
 public:
  static constexpr const char* kind_name = "obj_zeliy_inv";
  obj_zeliy_inv() { type = state::type_potion; }

  double t = 0;  // kind of the icon a swap pushed out of a quick slot

  void on_press() override;
  void on_release() override;
  void on_draw() override;
  void list_fields(std::vector<Field>& out) override;

 protected:
  void release_rules(obj_gui_inv& screen) override;

 private:
  void drink();
  bool in_quick_slot(const obj_gui_inv& screen) const;
  void to_quick_slot(obj_gui_inv& screen, int k);
  void to_grid(obj_gui_inv& screen);
  void discard(obj_gui_inv& screen);
  void draw_tooltip(double panel_x) const;
};

// The potion icon of quick slot k (1..3), nullptr when none stands there
// (the slot is empty, or the screen is sliding in and has not built it).
obj_zeliy_inv* quick_slot_icon(int k);
// One icon for each quick slot holding a potion, on the top HUD panel's
// quick slots (the screen's too, once its panel is in); the last one made.
obj_inv* quick_slot_icons_create();

}  // namespace inventory
