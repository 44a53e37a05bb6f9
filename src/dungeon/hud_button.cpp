#include "dungeon/hud_button.hpp"

#include "dungeon/dungeon_globals.hpp"
#include "dungeon/maze_ctrl.hpp"
#include "dungeon/modal.hpp"
#include "dungeon/obj_GUI.hpp"
#include "dungeon/player.hpp"
#include "platform/runtime.hpp"

namespace dungeon {

bool hud_buttons_ready() {
  player* hero = plat::find<player>(hero_id);
  maze_ctrl* ctrl = plat::find<maze_ctrl>(ctrl_id);
  return hero && ctrl && hero->boy == 0 && ctrl->pth == 0 && !dimmer_exists();
}

void hud_follow_panel(plat::Instance& button, double dx, double dy) {
  if (obj_GUI* panel = plat::instance_first<obj_GUI>()) {
    panel->place();
    button.x = panel->x + dx;
    button.y = panel->y + dy;
  }
}

}  // namespace dungeon
