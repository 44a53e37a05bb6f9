/*
 * Gives the boss its sprite and flag, then runs the shared enemy setup.
 */
#include "dungeon/obj_boss.hpp"

#include "platform/assets.hpp"

namespace dungeon {

void obj_boss::on_create() {
  sprite_index = plat::sprite_find("spr_boss");
  boss = 1;
  enemy_setup();
}

}  // namespace dungeon
