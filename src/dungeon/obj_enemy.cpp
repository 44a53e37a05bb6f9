/*
 * Holds what enemies share: setup, map marking, grid blocking and the list of fields. A derived
 * kind sets its sprite and calls enemy_setup from its own on_create, as that isn't done here.
 * After that on_step marks the enemy on the map and ends totem buffs.
 */
#include "dungeon/obj_enemy.hpp"

#include "dungeon/dungeon_globals.hpp"
#include "dungeon/obj_totem.hpp"
#include "platform/runtime.hpp"
#include "state/code_tables.hpp"

namespace dungeon {

void obj_enemy::enemy_setup() {
  depth = -y;
  image_speed = 0;
  x1 = x;
  y1 = y;
  // The box spans 84 px, one whole tile, and is set before the grid takes the instance.
  set_box(-42, -42, 42, 42);
  grid.add_instance(*this);
}

void obj_enemy::on_step() {
  // Marks only a living enemy that still stands exactly where it was created, and only with the
  // hero near; one that has moved leaves no new marks.
  if (dead == 0 && x == xstart && y == ystart && near_hero(*this))
    dmap_mark_centre(x, y, state::map_enemy);
  totem_buffs_end(*this);
}

void obj_enemy::on_timer(int n) {
  if (n == 5) grid.add_instance(*this);  // re-block after an approach tap
}

// Deactivated out of view, so its steps don't run there.
void obj_enemy::on_outside_view() { plat::instance_deactivate(this); }

void obj_enemy::list_fields(std::vector<Field>& out) {
  out.insert(out.end(), {{"hp", &hp},           {"maxhp", &maxhp},
                         {"at", &at},           {"df", &df},
                         {"ag", &ag},           {"re", &re},
                         {"ex", &ex},           {"type", &type},
                         {"special", &special}, {"specialver", &specialver},
                         {"eff", &eff},         {"e1", &e1},
                         {"e2", &e2},           {"e3", &e3},
                         {"e4", &e4},           {"dead", &dead},
                         {"al", &al},           {"item", &item},
                         {"key", &key},         {"boss", &boss},
                         {"x1", &x1},           {"y1", &y1},
                         {"flash", &flash},     {"ud", &ud},
                         {"totem1", &totem1},   {"totem2", &totem2},
                         {"totem3", &totem3},   {"level", &level},
                         {"miss", &miss},       {"uron", &uron},
                         {"krit", &krit},       {"obj", &obj}});
}

}  // namespace dungeon
