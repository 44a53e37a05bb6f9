// A loot pick-up: appears 10 px above its source, rises, fades and, when it
// ends, hands its item to the record. One put back by the inventory-full
// box lies on the floor (`up` 1) until a press on it collects it.
#pragma once

#include "platform/instance.hpp"

namespace dungeon {

class obj_find : public plat::Kind<obj_find> {
 public:
  static constexpr const char* kind_name = "obj_find";
  double up = 0;      // 1: put back on the floor, waits for a press
  double go = 0;      // 1: fading
  double type = 0;    // item type code handed to the inventory, 0 none
  double sheet = -1;  // item sheet code; the frame is the item id

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_press() override;
  void on_draw() override;
  void on_destroy() override;
  void list_fields(std::vector<Field>& out) override;

  // Shows the item key: the sheet's picture, the id as its frame.
  void show_item(double item_sheet, double item_id);

 protected:
  // Vertical speed change per step while rising.
  virtual double rise() const { return 0.2; }
  // The kind's own item roll, at creation.
  virtual void roll() {}
  // What the end of the pick-up gives: by default the item, by the
  // add-an-item rule, or the inventory-full box when there is no room.
  virtual void collect();
};

}  // namespace dungeon
