#include "combat/skills/projectile.hpp"

#include "combat/arena.hpp"
#include "combat/obj_enemy.hpp"
#include "platform/assets.hpp"
#include "platform/runtime.hpp"

namespace combat {

void projectile::projectile_setup(const char* sheet, int box_half, double spd) {
  sprite_index = plat::sprite_find(sheet);
  image_speed = 0;
  set_box(-box_half, -box_half, box_half, box_half);
  speed = spd;
  depth = -y - 1;
  collide_with = {obj_enemy::kind_id()};
  if (arena().wall_kind != plat::no_kind) collide_with.push_back(arena().wall_kind);
}

void projectile::on_collision(plat::Instance& other) {
  // Two things touched in one step: whatever came first may have ended it.
  if (!alive) return;
  if (plat::kind_is(other.kind, obj_enemy::kind_id()))
    touch_enemy(static_cast<obj_enemy&>(other));
  else
    plat::instance_destroy(this);  // a wall
}

void projectile::on_outside_view() { plat::instance_destroy(this); }

}  // namespace combat
