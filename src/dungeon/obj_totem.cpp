#include "dungeon/obj_totem.hpp"

#include "dungeon/dungeon_globals.hpp"
#include "dungeon/obj_enemy.hpp"
#include "platform/assets.hpp"
#include "platform/random.hpp"
#include "platform/reals.hpp"
#include "platform/runtime.hpp"

namespace dungeon {

namespace {
constexpr double smashed = 0.9, fade = 0.05, gone_at = 0.1;

// One row a totem kind (its frame): the enemy's mark of this totem, the
// attribute it multiplies and the divisor that undoes it, its status code.
struct TotemBuff {
  double obj_enemy::*mark;
  double obj_enemy::*stat;
  double factor;
  int code;
};
// clang-format off
constexpr TotemBuff totem_buffs[] = {
    {&obj_enemy::totem1, &obj_enemy::hp, 1.5, 21},  // health
    {&obj_enemy::totem2, &obj_enemy::at, 2,   22},  // attack
    {&obj_enemy::totem3, &obj_enemy::df, 1.5, 23},  // defence
};
// clang-format on

// The first free status slot takes the code; with none free the buff
// comes all the same, without it.
void give_code(obj_enemy& e, int code) {
  for (double obj_enemy::*slot : {&obj_enemy::e1, &obj_enemy::e2, &obj_enemy::e3, &obj_enemy::e4})
    if (e.*slot == 0) {
      e.*slot = code;
      return;
    }
}
}  // namespace

void obj_totem::on_create() {
  sprite_index = plat::sprite_find("spr_totem");
  image_index = static_cast<double>(plat::irandom_range(0, frame_count() - 1));
  feature_setup();
  image_alpha = 1;
}

void obj_totem::buff(obj_enemy& e) {
  const int kind = static_cast<int>(image_index);
  if (kind < 0 || kind >= static_cast<int>(std::size(totem_buffs))) return;
  const TotemBuff& b = totem_buffs[kind];
  if (e.*b.mark != 0) return;
  e.*b.stat = plat::R(e.*b.stat * b.factor);
  e.*b.mark = static_cast<double>(id);
  give_code(e, b.code);
}

void obj_totem::on_step() {
  for (plat::Instance* inst : plat::instances_of(obj_enemy::kind_id()))
    if (plat::box_gap(bbox(), inst->bbox()) <= reveal_radius) buff(*static_cast<obj_enemy*>(inst));
  if (image_alpha < 1) image_alpha -= fade;
  if (plat::real_le(image_alpha, gone_at)) {
    plat::instance_destroy(this);
    return;
  }
  feature_step();
}

// A use while it already fades starts the fade again.
void obj_totem::use(bool /*armed*/) { image_alpha = smashed; }

void obj_totem::on_destroy() { grid_free_around(x, y, 40); }

void totem_buffs_end(obj_enemy& e) {
  for (const TotemBuff& b : totem_buffs) {
    const double mark = e.*b.mark;
    if (!(mark > 0) || plat::find<obj_totem>(static_cast<plat::InstanceId>(mark))) continue;
    e.*b.mark = 0;
    e.*b.stat = plat::R(e.*b.stat / b.factor);
  }
}

}  // namespace dungeon
