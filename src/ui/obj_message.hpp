// The message box: a Yes/No question by message type, or an OK notice.
#pragma once

#include <functional>
#include <string>

#include "platform/instance.hpp"

namespace ui {

constexpr int message_inventory_full = 1, message_descend = 2, message_quit = 3;

class obj_message : public plat::Kind<obj_message> {
 public:
  static constexpr const char* kind_name = "obj_message";
  std::string text = "Inventory is full.#Free up space?";
  double type = message_inventory_full;
  // Re-drop record of a refused pick-up.
  double ok = 0;  // 1: an OK notice (spr_message2)
  double obj = -1, objindex = -1, objspr = -1, x1 = 0, y1 = 0;
  // Puts the refused pick-up back from the record; both answers of the
  // inventory-full box run it.
  std::function<void(obj_message&)> redrop;

  void on_create() override;
  void on_step() override;
  void on_press() override;
  void on_draw() override;
  void on_destroy() override;
  void list_fields(std::vector<Field>& out) override;

  // Makes this an OK box.
  void make_ok();
  bool is_ok() const;

 private:
  void place();
  void put_back();
};

// What a Yes starts beyond the screens; the flow sets it at start-up.
struct MessageHooks {
  // The descend box's Yes, the box already gone: (x, y) is where it stood.
  void (*descend)(double x, double y) = nullptr;
  // The inventory-full box's Yes, the pick-up put back and the dimmers gone.
  void (*open_inventory)() = nullptr;
};
MessageHooks& message_hooks();

}  // namespace ui
