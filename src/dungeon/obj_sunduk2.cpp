#include "dungeon/obj_sunduk2.hpp"

#include "combat/fight_feedback.hpp"
#include "dungeon/loot.hpp"
#include "dungeon/obj_sunduk.hpp"
#include "platform/assets.hpp"
#include "platform/random.hpp"
#include "platform/sound.hpp"
#include "state/obj_global_controll.hpp"

namespace dungeon {

namespace {
// By the roll 0..5 kept in `i`.
constexpr Loot locked_chest_loot[] = {Loot::ring,   Loot::weapon, Loot::gloves,
                                      Loot::amulet, Loot::helmet, Loot::armor};
}  // namespace

void obj_sunduk2::on_create() {
  sprite_index = plat::sprite_find("spr_sunduk2");
  image_index = 0;
  feature_setup();
}

void obj_sunduk2::on_step() {
  if (chest_fade(*this)) return;
  feature_step();
}

void obj_sunduk2::use(bool /*armed*/) {
  state::obj_global_controll* g = state::record();
  if (!g || !(g->key > 0)) {
    // The frame stays 0, so the chest can be tried again once there is a key.
    combat::notice_text(*this, "CLOSE");
    return;
  }
  image_index = 1;
  tap_lock();
  g->key -= 1;
  plat::sound_play(plat::sound_find("snd_sunduk"));
  // The range must match the six entries of the table; a roll of 3 gives an amulet.
  i = static_cast<double>(plat::irandom_range(0, 5));
  drop_loot(locked_chest_loot[static_cast<int>(i)], x, y);
}

void obj_sunduk2::on_destroy() { leave_tile(); }

void obj_sunduk2::list_fields(std::vector<Field>& out) {
  obj_obj::list_fields(out);
  out.push_back({"i", &i});
}

}  // namespace dungeon
