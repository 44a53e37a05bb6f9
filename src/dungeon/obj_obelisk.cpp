/*
 * Picks one of six frames at random, and the frame selects the row of `obelisk_rows` applied on
 * use. Use sets `a` to 1, which bars a second use and starts the fade in on_step; the end of the
 * fade destroys the obelisk, and on_destroy frees its place on the path grid.
 */
#include "dungeon/obj_obelisk.hpp"

#include "combat/fight_feedback.hpp"
#include "dungeon/dungeon_globals.hpp"
#include "dungeon/maze_ctrl.hpp"
#include "platform/assets.hpp"
#include "platform/random.hpp"
#include "platform/reals.hpp"
#include "platform/runtime.hpp"
#include "state/record_queries.hpp"

namespace dungeon {

namespace {
constexpr double fade = 0.05;
constexpr int sparks = 3;
constexpr double sparks_half = 21;
}  // namespace

void obj_obelisk::on_create() {
  sprite_index = plat::sprite_find("spr_obelisk");
  image_index = static_cast<double>(plat::irandom_range(0, 5));
  feature_setup();
  a = 0;
}

bool obj_obelisk::can_use() const {
  maze_ctrl* ctrl = plat::find<maze_ctrl>(ctrl_id);
  // Refused while the controller's `pth` is non-zero; a missing controller does not refuse.
  return a == 0 && !(ctrl && ctrl->pth != 0);
}

void obj_obelisk::use(bool /*armed*/) {
  a = 1;
  state::obj_global_controll* g = state::record();
  if (!g) return;
  for (const ObeliskRow& row : obelisk_rows) {
    if (row.frame != image_index) continue;
    // Raised before the maxima are recomputed, since those are worked out from the record: frame 2
    // adds 1 to `en`, then `maxhp` follows.
    g->*row.stat += 1;
    // A raised maximum does not refill health or mana.
    if (row.stat == &state::obj_global_controll::en) g->maxhp = state::max_health(*g);
    if (row.stat == &state::obj_global_controll::in) g->maxmana = state::max_mana(*g);
    combat::notice_text(*this, row.text);
  }
}

void obj_obelisk::on_step() {
  if (a == 1) {
    image_alpha -= fade;
    // 0.05 has no exact binary form, so repeated subtraction may not land on 0 exactly; real_le
    // makes the comparison.
    if (plat::real_le(image_alpha, 0)) {
      plat::instance_destroy(this);
      return;
    }
    if (state::obj_global_controll* g = state::record())
      burst_around(g->psmain, g->pt1, sparks, sparks_half, sparks_half);
  }
  feature_step();
}

void obj_obelisk::on_destroy() { grid_free_around(x, y, 40); }

void obj_obelisk::on_outside_view() { plat::instance_deactivate(this); }

void obj_obelisk::list_fields(std::vector<Field>& out) {
  obj_obj::list_fields(out);
  out.push_back({"a", &a});
}

}  // namespace dungeon
