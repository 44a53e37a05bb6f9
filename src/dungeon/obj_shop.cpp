#include "dungeon/obj_shop.hpp"

#include "dungeon/dungeon_globals.hpp"
#include "dungeon/dungeon_record.hpp"
#include "dungeon/maze_ctrl.hpp"
#include "dungeon/wall_autotile.hpp"
#include "platform/assets.hpp"
#include "platform/random.hpp"
#include "platform/runtime.hpp"
#include "state/code_tables.hpp"

namespace dungeon {

namespace {
// Map cell code by merchant kind, while near and (with Seeing eye) at creation.
constexpr int near_codes[5] = {state::map_seller, state::map_seller, state::map_card_player,
                               state::map_weaponsmith, state::map_alchemist};
constexpr int seeing_eye_codes[5] = {state::map_seller, state::map_seller, state::map_card_player,
                                     state::map_weaponsmith, 0};
}  // namespace

void obj_shop::on_create() {
  sprite_index = plat::sprite_find("spr_shop");
  int kind = static_cast<int>(plat::irandom_range(0, 4));
  // Card player, weaponsmith and alchemist come at most once a level.
  if (kind >= 2) {
    maze_ctrl* ctrl = plat::find<maze_ctrl>(ctrl_id);
    if (ctrl && ctrl->npc == 1)
      kind = static_cast<int>(plat::irandom_range(0, 1));
    else if (ctrl)
      ctrl->npc = 1;
  }
  image_index = kind;
  if (hero_has_skill(state::class_thief, state::skill_seeing_eye) && seeing_eye_codes[kind] != 0)
    dmap_mark_centre(x, y, seeing_eye_codes[kind]);
  feature_setup();
  walls_retile_around(x, y);
}

void obj_shop::on_step() { feature_step(); }

int obj_shop::map_code() const { return near_codes[static_cast<int>(image_index) % 5]; }

void obj_shop::on_timer(int n) {
  if (n == 0) grid.add_instance(*this);  // no armed state
}

void obj_shop::on_outside_view() { plat::instance_deactivate(this); }

}  // namespace dungeon
