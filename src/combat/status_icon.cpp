/*
 * Ties each status code to the icon object that shows it, and runs that icon's life: creation at
 * an enemy, fade or animation, placing, removal. An icon keeps its enemy as an id in `obj` and
 * looks it up again in each event that needs it, so an enemy that is gone comes back as null
 * instead of a stale pointer. The step decides whether the icon lives on and which frame it shows,
 * and the end step then picks its corner. Creation by code and removal by code read the same
 * table.
 */
#include "combat/status_icon.hpp"

#include "combat/obj_effect_attack_hero.hpp"
#include "combat/obj_effect_defenc_hero.hpp"
#include "combat/obj_effect_dfdown_hero.hpp"
#include "combat/obj_effect_fire_hero.hpp"
#include "combat/obj_effect_health_hero.hpp"
#include "combat/obj_effect_nemota_hero.hpp"
#include "combat/obj_effect_poison_hero.hpp"
#include "combat/obj_effect_strah_hero.hpp"
#include "combat/obj_enemy.hpp"
#include "platform/assets.hpp"
#include "platform/runtime.hpp"

namespace combat {

namespace {

constexpr double fade_in = 0.1;
constexpr double animation = 0.2;

// Corners around the enemy, tried in order: upper left, upper right, lower
// left, lower right.
constexpr double corners[4][2] = {{-36, -50}, {36, -50}, {-36, -10}, {36, -10}};

obj_enemy* enemy_of(const status_icon& icon) { return plat::find_by_field<obj_enemy>(icon.obj); }

template <class T>
status_icon* make(obj_enemy& e) {
  T* icon = plat::instance_create<T>(e.x, e.y);
  icon->obj = static_cast<double>(e.id);
  return icon;
}

// One status: `create` makes its icon for an enemy, and `kind` names the instances to remove when
// the status ends everywhere.
struct IconRow {
  int code;
  status_icon* (*create)(obj_enemy&);
  plat::KindId (*kind)();
};
constexpr IconRow icon_rows[] = {
    {status_poisoned, make<obj_effect_poison_hero>, obj_effect_poison_hero::kind_id},
    {status_burning, make<obj_effect_fire_hero>, obj_effect_fire_hero::kind_id},
    {status_defence_broken, make<obj_effect_dfdown_hero>, obj_effect_dfdown_hero::kind_id},
    {status_afraid, make<obj_effect_strah_hero>, obj_effect_strah_hero::kind_id},
    {status_silenced, make<obj_effect_nemota_hero>, obj_effect_nemota_hero::kind_id},
    {status_totem_health, make<obj_effect_health_hero>, obj_effect_health_hero::kind_id},
    {status_totem_attack, make<obj_effect_attack_hero>, obj_effect_attack_hero::kind_id},
    {status_totem_defence, make<obj_effect_defenc_hero>, obj_effect_defenc_hero::kind_id},
};

}  // namespace

void status_icon::icon_setup(const char* sheet, Look look) {
  sprite_index = plat::sprite_find(sheet);
  // 22 px: an icon of the next enemy never covers a corner of this one.
  set_box(-box_half, -box_half, box_half, box_half);
  look_ = look;
  image_speed = look == Look::animated ? animation : 0;
  image_alpha = look == Look::fades_in ? 0 : 1;
}

void status_icon::on_step() {
  obj_enemy* e = enemy_of(*this);
  // Health is tested as well as existence, because a dead enemy may still stand while it fades
  // out; its icon goes at once.
  if (!e || e->hp <= 0 || !still_shown(*e)) {
    plat::instance_destroy(this);
    return;
  }
  if (look_ != Look::fades_in) return;
  // Ten additions of 0.1 to a double starting at 0 end just under 1, so an exact test would run an
  // eleventh step. The tolerance ends the fade after ten.
  if (image_alpha < 1 - 1e-9) {
    image_alpha += fade_in;
    image_index = 0;
    return;
  }
  // Once opaque it never shows its first frame again.
  image_speed = animation;
  // A sheet with a single frame is left at 0, since it has no frame 1 to move to.
  if (static_cast<int>(image_index) == 0 && frame_count() > 1) image_index = 1;
}

void status_icon::on_animation_end() {
  if (look_ == Look::fades_in && image_alpha >= 1 - 1e-9 && frame_count() > 1) image_index = 1;
}

void status_icon::on_end_step() {
  depth = -y - 5;
  obj_enemy* e = enemy_of(*this);
  if (!e || !e->active) return;  // an icon of a switched-off enemy stays put
  int n = 0;
  // The search stops at n = 3, so the last corner is taken without a test and further icons pile
  // up there. For an enemy at (100, 200) the points tried are (64, 150), (136, 150) and (64, 190);
  // if all three are occupied the icon goes to (136, 190).
  while (n < 3 && plat::instance_position(e->x + corners[n][0], e->y + corners[n][1],
                                          status_icon::kind_id(), this))
    ++n;
  x = e->x + corners[n][0];
  y = e->y + corners[n][1];
}

void status_icon::on_draw() {
  if (const obj_enemy* e = enemy_of(*this); e && e->under_hud()) return;
  Instance::on_draw();
}

void status_icon::list_fields(std::vector<Field>& out) { out.push_back({"obj", &obj}); }

status_icon* status_icon_create(int code, obj_enemy& e) {
  for (const IconRow& r : icon_rows)
    if (r.code == code) return r.create(e);
  return nullptr;
}

// Ends the status's icons on all enemies at once, not on a single one; a code without a row does
// nothing.
void status_icons_end(int code) {
  for (const IconRow& r : icon_rows)
    if (r.code == code)
      for (plat::Instance* icon : plat::instances_of(r.kind())) plat::instance_destroy(icon);
}

}  // namespace combat
