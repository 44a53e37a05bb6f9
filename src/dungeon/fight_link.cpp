/*
 * Fills the fight's hook table with small callbacks into the level. The callbacks capture nothing
 * and look up the controller, button or hatch by id or kind at each call, so they hold no pointer
 * that could go stale when a level ends. When that instance is absent, a change is skipped and a
 * question answers false.
 */
#include "dungeon/fight_link.hpp"

#include "combat/level_hooks.hpp"
#include "dungeon/compute.hpp"
#include "dungeon/dungeon_globals.hpp"
#include "dungeon/maze_ctrl.hpp"
#include "dungeon/obj_cell.hpp"
#include "dungeon/obj_gui_prokachbutton.hpp"
#include "dungeon/obj_luck.hpp"
#include "dungeon/obj_obj.hpp"
#include "dungeon/wall.hpp"
#include "platform/runtime.hpp"

namespace dungeon {

void link_fight_to_level() {
  combat::LevelHooks& h = combat::level_hooks();
  h.block_cell = [](plat::Instance& inst) { grid.add_instance(inst); };
  h.free_cell = [](double x, double y, double half) { grid_free_around(x, y, half); };
  h.mark_map = [](double x, double y, double code) { dmap_mark_centre(x, y, code); };
  // The target must move first, since the path search reads its position.
  h.walk_hero_to = [](double x, double y) {
    cell_replace(x, y);
    compute();
  };
  h.hero_walking = [] {
    maze_ctrl* ctrl = plat::find<maze_ctrl>(ctrl_id);
    return ctrl && ctrl->pth == 1;
  };
  h.enemies_left_add = [](double delta) {
    if (maze_ctrl* ctrl = plat::find<maze_ctrl>(ctrl_id)) ctrl->enemycol += delta;
  };
  h.portrait = [](double n) {
    if (auto* button = plat::instance_first<obj_gui_prokachbutton>()) button->n = n;
  };
  h.open_exit = [] {
    if (obj_luck* hatch = plat::instance_first<obj_luck>()) hatch->image_index = 0;
  };
  h.tile_taken = [](double x, double y) {
    return plat::instance_position(x, y, wall::kind_id()) ||
           plat::instance_position(x, y, obj_obj::kind_id());
  };
  // Kind ids are stored as plain values, unlike the callbacks, and so are fixed when this runs.
  h.wall_kind = wall::kind_id();
  h.feature_kind = obj_obj::kind_id();
  // The loot pick-ups are the features' own; until they stand, a drop
  // leaves nothing.
  h.drop = [](combat::Pickup, double, double) {};
}

}  // namespace dungeon
