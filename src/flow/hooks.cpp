/*
 * Fills the hooks folder by folder; the flow's two assignments come last, so no folder's own
 * install can overwrite the arrival at a dungeon start or the descent.
 */
#include "flow/hooks.hpp"

#include "combat/hooks.hpp"
#include "dungeon/hooks.hpp"
#include "flow/descent.hpp"
#include "flow/obj_perehod_controll.hpp"
#include "inventory/hooks.hpp"
#include "progression/hooks.hpp"
#include "state/record_hooks.hpp"
#include "ui/hooks.hpp"
#include "ui/obj_message.hpp"

namespace flow {

void install_hooks() {
  ui::install_hooks();
  progression::install_hooks();
  inventory::install_hooks();
  combat::install_hooks();
  dungeon::install_hooks();
  state::record_hooks().dungeon_start = flow_start_arrival;
  ui::message_hooks().descend = descend;
}

}  // namespace flow
