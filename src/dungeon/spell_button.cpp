/*
 * Turns the record's filled spell slots into buttons and lets a press arm the hero with a skill.
 * make_spell_buttons picks the button kind by class and copies each slot's code and cost; on_press
 * checks those copies before writing them to the player. Since they are copies, a change in the
 * record reaches the panel only through rebuild_spell_buttons.
 */
#include "dungeon/spell_button.hpp"

#include <cmath>

#include "combat/obj_effect_brain.hpp"
#include "combat/skills/skill_rules.hpp"
#include "combat/skills/skill_table.hpp"
#include "dungeon/dungeon_globals.hpp"
#include "dungeon/hud_button.hpp"
#include "dungeon/obj_GUI.hpp"
#include "dungeon/obj_mag_spell.hpp"
#include "dungeon/obj_paladin_spell.hpp"
#include "dungeon/obj_voin_spell.hpp"
#include "dungeon/obj_vor_spell.hpp"
#include "dungeon/player.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/runtime.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"
#include "state/sizes.hpp"
#include "ui/modal.hpp"
#include "ui/obj_message.hpp"
#include "ui/screen_kit.hpp"

namespace dungeon {

namespace {

// Slot 1 starts at 4 and slot 2 at 82; with buttons 74 wide this leaves 4 pixels between them.
constexpr double slot_step = 78, slot_first = -74, row_y = 54;

// Brings the class kinds' creation to one signature, so that button_rows can hold them as plain
// function pointers.
template <class T>
spell_button* make(double x, double y) {
  return plat::instance_create<T>(x, y);
}

struct ButtonRow {
  int hero_class;
  spell_button* (*create)(double x, double y);
};
constexpr ButtonRow button_rows[] = {
    {state::class_thief, make<obj_vor_spell>},
    {state::class_mage, make<obj_mag_spell>},
    {state::class_warrior, make<obj_voin_spell>},
    {state::class_paladin, make<obj_paladin_spell>},
};

// A slot's button arms only a skill code of its class with a level the
// skill tree could have given, at a cost that is a number.
bool armable(int hero_class, double code, double cost) {
  // The cast to int waits until active_skill has found the code. A NaN cost would pass the mana
  // comparison in on_press, because comparing with NaN is false, so isfinite has to stop it here.
  return combat::active_skill(hero_class, code) != nullptr &&
         combat::level_in_table(static_cast<int>(code)) && std::isfinite(cost);
}

}  // namespace

void spell_button::button_setup(const char* sheet, int hero_class) {
  sprite_index = plat::sprite_find(sheet);
  image_speed = 0;
  depth = hud_button_depth;
  set_box(0, 0, size, size);
  hero_class_ = hero_class;
}

void spell_button::on_press() {
  if (ui::dimmer_exists()) return;
  state::obj_global_controll* g = state::record();
  player* hero = plat::find<player>(hero_id);
  if (!g || !hero) return;
  // Mana equal to the cost is enough. Nothing is taken from the record here; the press only hands
  // the skill and its cost to the hero.
  if (g->mana < cena) {
    ui::ok_box_open(x, y, "Not enough mana.");
    ui::click_sound();
    return;
  }
  if (state::skill_passive(hero_class_, type) || !armable(hero_class_, type, cena)) return;
  hero->spell = type;
  // While an obj_effect_brain exists the hero is given twice the cost: 10 becomes 20.
  hero->spellcena = plat::instance_exists<combat::obj_effect_brain>() ? 2 * cena : cena;
  // Clearing every button before marking this one keeps a single marker on the panel.
  spell_buttons_unmark();
  click = 1;
  ui::click_sound();
}

void spell_button::on_draw() {
  hud_follow_panel(*this, x1, y1);
  // Drawn by its code, not by its frame, which the runtime wraps into the
  // sheet: a slot code outside the sheet draws nothing rather than another
  // skill.
  const double frame = type - 1;
  if (!ui::frame_ok(sprite_index, frame)) return;
  plat::draw_sprite(sprite_index, frame, x, y);
  if (click == 1) plat::draw_sprite(plat::sprite_find("spr_spell_effect"), 0, x, y);
}

void spell_button::list_fields(std::vector<Field>& out) {
  out.insert(out.end(),
             {{"x1", &x1}, {"y1", &y1}, {"type", &type}, {"cena", &cena}, {"click", &click}});
}

void make_spell_buttons(const obj_GUI& panel) {
  state::obj_global_controll* g = state::record();
  if (!g) return;
  const int hero_class = state::whole_in(g->char_, state::class_thief, state::class_paladin);
  const ButtonRow* row = nullptr;
  for (const ButtonRow& r : button_rows)
    if (r.hero_class == hero_class) row = &r;
  if (!row) return;
  for (int n = 1; n <= state::spell_slots; ++n) {
    // An empty slot leaves its gap: slot 3 stays at 160 even if slot 2 is empty.
    if (g->spell[n] == 0) continue;
    const double dx = slot_step * n + slot_first;
    spell_button* b = row->create(panel.x + dx, panel.y + row_y);
    b->x1 = dx;
    b->y1 = row_y;
    b->type = g->spell[n];
    b->cena = g->spellcena[n];
    b->image_index = g->spell[n] - 1;
  }
}

void rebuild_spell_buttons() {
  // The old buttons go first, or the new ones would stand on top of them. The panel is placed
  // before its position is read for the offsets; without a panel none are made.
  plat::instance_destroy_all<spell_button>();
  if (obj_GUI* panel = plat::instance_first<obj_GUI>()) {
    panel->place();
    make_spell_buttons(*panel);
  }
}

void spell_buttons_unmark() {
  for (plat::Instance* b : plat::instances_of(spell_button::kind_id()))
    static_cast<spell_button*>(b)->click = 0;
}

}  // namespace dungeon
