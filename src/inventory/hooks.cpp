/*
 * Fills the hook slots of the state and ui folders with inventory functions; the add hook reports
 * success only when add_item returns Added::placed.
 */
#include "inventory/hooks.hpp"

#include "inventory/add_item.hpp"
#include "inventory/obj_gui_inv.hpp"
#include "state/record_hooks.hpp"
#include "ui/obj_message.hpp"

namespace inventory {

namespace {
bool add(state::obj_global_controll& g, double type, double id, double sheet) {
  return add_item(g, type, id, sheet) == Added::placed;
}
}  // namespace

void install_hooks() {
  state::record_hooks().add_item = add;
  ui::message_hooks().open_inventory = inventory_open;
}

}  // namespace inventory
