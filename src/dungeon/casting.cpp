#include "dungeon/casting.hpp"

#include "combat/obj_effect_web.hpp"
#include "combat/obj_enemy.hpp"
#include "combat/skills/skill_rules.hpp"
#include "combat/skills/skill_table.hpp"
#include "dungeon/dungeon_globals.hpp"
#include "dungeon/obj_GUI.hpp"
#include "dungeon/obj_obj.hpp"
#include "dungeon/obj_slot.hpp"
#include "dungeon/path.hpp"
#include "dungeon/player.hpp"
#include "dungeon/spell_button.hpp"
#include "dungeon/wall.hpp"
#include "platform/runtime.hpp"
#include "state/obj_global_controll.hpp"

namespace dungeon {

using combat::Target;

namespace {
// Where two enemies overlap, the press means the living one rather than
// one fading out after its death.
combat::obj_enemy* enemy_at(double x, double y) {
  combat::obj_enemy* first = nullptr;
  for (plat::Instance* i : plat::instances_of(combat::obj_enemy::kind_id())) {
    if (!i->bbox().contains(x, y)) continue;
    auto* e = static_cast<combat::obj_enemy*>(i);
    if (e->dead == 0) return e;
    if (!first) first = e;
  }
  return first;
}

// The armed skill is cleared: none armed, no button marked.
void spell_clear() {
  if (player* hero = plat::find<player>(hero_id)) hero->spell = 0;
  spell_buttons_unmark();
}
}  // namespace

void casting_press() {
  player* hero = plat::find<player>(hero_id);
  state::obj_global_controll* g = state::record();
  // A web, stun or paralysis holding the hero suspends casting, armed or not.
  if (!hero || !g || plat::instance_exists<combat::obj_effect_web>()) return;
  const combat::SkillRow* skill = combat::active_skill(g->char_, hero->spell);
  if (!skill) return;
  const double mx = plat::mouse_x(), my = plat::mouse_y();
  auto under = [&](plat::KindId k) { return plat::instance_position(mx, my, k) != nullptr; };
  // The bottom panel, with its spell buttons, never casts and never cancels.
  if (under(obj_GUI::kind_id())) return;
  combat::obj_enemy* enemy = enemy_at(mx, my);
  const bool on_hero = under(player::kind_id());
  bool cast = false;
  switch (skill->target) {
    case Target::hero:
      cast = on_hero;
      break;
    case Target::enemy:
      cast = enemy != nullptr;
      break;
    case Target::free_point:
      if (on_hero) break;
      // Ignored: the skill stays armed for a press on a free floor tile.
      // He lands on the tile's centre, so a press beside an enemy on its
      // tile is a press on that enemy.
      if (enemy || combat::enemy_on_cell(mx, my) || under(obj_slot::kind_id()) ||
          under(wall::kind_id()) || under(obj_obj::kind_id()) || !under(path::kind_id()))
        return;
      cast = true;
      break;
    case Target::meditation:
      if (enemy || under(obj_slot::kind_id()) || under(wall::kind_id())) return;
      cast = !under(obj_obj::kind_id());
      break;
    case Target::none:
      break;
  }
  if (cast && skill->cast) skill->cast(combat::Cast{*hero, *g, enemy, mx, my});
  spell_clear();
}

}  // namespace dungeon
