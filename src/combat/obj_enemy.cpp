/*
 * Carries an enemy from setup to its death. Other code mostly just lowers hp or sets eff, ud or
 * flash; the step notices this and starts the matching timer, effect or flight. Timers then bring
 * the enemy home, end the flight, or fade it out and destroy it, and the destruction itself pays
 * out the kill. The point x1, y1 is the home that recoils return to, so whatever moves an enemy
 * for good must update it.
 */
#include "combat/obj_enemy.hpp"

#include <cmath>
#include <iterator>

#include "combat/arena.hpp"
#include "combat/combat_rules.hpp"
#include "combat/drop_table.hpp"
#include "combat/enemy_roster.hpp"
#include "combat/fight_feedback.hpp"
#include "combat/hero_fight.hpp"
#include "combat/hero_status.hpp"
#include "combat/hero_strike.hpp"
#include "combat/kill_rewards.hpp"
#include "combat/obj_effect_dead.hpp"
#include "combat/obj_effect_exp.hpp"
#include "combat/obj_effect_web.hpp"
#include "combat/obj_enemy1.hpp"
#include "combat/obj_tryaska.hpp"
#include "combat/status_icon.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/particles.hpp"
#include "platform/reals.hpp"
#include "platform/runtime.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"
#include "state/record_queries.hpp"
#include "ui/obj_text_up.hpp"
#include "ui/screen_kit.hpp"
#include "ui/text_style.hpp"

namespace combat {

namespace {

using G = state::obj_global_controll;
constexpr double reveal_radius = 252;
constexpr double fade_step = 0.1;
// A flash of 1 lasts about 100 steps.
constexpr double flash_fall = 0.01;
constexpr double death_cell_half = 10;
constexpr double hp_text_rise = 72;

void smash2_at(double x, double y) { burst(&G::smash2main, &G::smash2, x, y, 10); }

// Where the frame of the enemy's sheet covers; empty for an unknown sheet.
plat::Box picture_box(const obj_enemy& e) {
  const plat::SpriteInfo* s = plat::sprite_info(e.sprite_index);
  if (!s) return {};
  const int left = static_cast<int>(std::lround(e.x)) - s->xorig;
  const int top = static_cast<int>(std::lround(e.y)) - s->yorig;
  return {left, top, left + s->w, top + s->h};
}

// The caller must keep n within 0 to 3; it is not checked. The pointer leads into the enemy
// itself, so it outlives the local array.
double* slot(obj_enemy& e, int n) {
  double* slots[] = {&e.e1, &e.e2, &e.e3, &e.e4};
  return slots[n];
}

}  // namespace

void obj_enemy::take_attributes(const Attributes& a) {
  hp = maxhp = a.hp;
  at = a.at;
  df = a.df;
  ag = a.ag;
  re = a.re;
  ex = a.ex;
  special = a.special;
  specialver = a.specialver;
}

void obj_enemy::enemy_setup(const char* sheet, const char* flash_sheet, const char* ice_sheet,
                            const char* dead_sheet) {
  sprite_index = plat::sprite_find(sheet);
  flash_sheet_ = plat::sprite_find(flash_sheet);
  ice_sheet_ = plat::sprite_find(ice_sheet);
  dead_sheet_ = plat::sprite_find(dead_sheet);
  depth = -y;
  image_speed = 0;
  x1 = x;
  y1 = y;
  // The box must be set before block_cell, which blocks the cells under it.
  set_box(-box_half, -box_half, box_half, box_half);
  block_cell(*this);
}

bool obj_enemy::under_hud() const { return hud_hides(picture_box(*this)); }

bool obj_enemy::has_status(int code) const {
  return e1 == code || e2 == code || e3 == code || e4 == code;
}

// Does not look for duplicates; give_status does that first. Totem buffs come here directly, so
// one code can fill two slots.
bool obj_enemy::put_status(int code) {
  for (int n = 0; n < 4; ++n)
    if (*slot(*this, n) == status_free) {
      *slot(*this, n) = code;
      return true;
    }
  return false;
}

bool obj_enemy::give_status(int code) {
  if (has_status(code) || !put_status(code)) return false;
  status_icon_create(code, *this);
  return true;
}

// Goes through all four slots, as a code may stand in more than one.
void obj_enemy::clear_status(int code) {
  for (int n = 0; n < 4; ++n)
    if (*slot(*this, n) == code) *slot(*this, n) = status_free;
}

void obj_enemy::on_step() {
  // dead works as a latch: without it the alarm would be set again on each step and never run out.
  if (hp <= 0 && dead == 0) {
    dead = 1;
    alarm[2] = enemy_fade_steps;
  }
  if (dead == 0) {
    hero_fight* h = hero();
    // Marked only on its creation point, so an enemy in recoil or flight leaves no mark on the
    // cells it crosses.
    if (h && x == xstart && y == ystart && plat::box_gap(bbox(), h->bbox()) <= reveal_radius)
      mark_map(x, y, state::map_enemy);
  } else {
    mark_map(x, y, state::map_unseen);
  }
  if (flash > 0) flash -= flash_fall;
  if (ud == 1) burst(&G::smash1main, &G::smash1, x + 20, y - 20, 10);
  if (eff == control_knocked_back) {
    speed = flight_speed;
    // Set only when idle, so the flight can end: 15 steps at 8 px carry it about 120 px. If timer
    // 4 is already running, the flight ends with that instead.
    if (alarm[4] < 0) alarm[4] = enemy_flight_steps;
    // The list is filled once per flight and emptied by land(). Kinds the level has not set are
    // left out.
    if (collide_with.empty()) {
      const Arena& hooks = arena();
      collide_with = {obj_enemy1::kind_id()};
      if (hooks.feature_kind != plat::no_kind) collide_with.push_back(hooks.feature_kind);
      if (hooks.wall_kind != plat::no_kind) collide_with.push_back(hooks.wall_kind);
    }
  }
  undo_totem_buffs();
}

void obj_enemy::take_totem_buff(int kind, plat::InstanceId totem) {
  if (kind < 0 || kind >= static_cast<int>(std::size(totem_buffs))) return;
  const TotemBuff& b = totem_buffs[kind];
  // A nonzero mark is the id of the totem now buffing this stat, so a second totem of the same
  // kind has no effect until the first is gone.
  if (this->*b.mark != 0) return;
  status_icon_create(b.code, *this);
  this->*b.stat = plat::R(this->*b.stat * b.factor);
  this->*b.mark = static_cast<double>(totem);
  // With no free slot the buff and its icon still hold; only the code is missing.
  put_status(b.code);
}

void obj_enemy::undo_totem_buffs() {
  for (const TotemBuff& b : totem_buffs) {
    double& totem = this->*b.mark;
    if (totem == 0) continue;
    if (plat::instance_get(plat::id_from_field(totem))) continue;
    totem = 0;
    // Divides the present value, not the one before the buff: hp 40 becomes 60, a loss of 30
    // leaves 30, and the totem's end leaves 20. maxhp is not touched.
    this->*b.stat = plat::R(this->*b.stat / b.factor);
    status_icons_end(b.code);  // the code stays in its slot
  }
}

void obj_enemy::on_timer(int n) {
  hero_fight* h = hero();
  switch (n) {
    case 0:
      if (h) h->hod = 0;
      break;
    case 1:
      x = x1;
      y = y1;
      // A stunned, frozen or flying enemy still goes home, but does not set the hero's attack.
      if (eff == control_none && h) h->attack = 1;
      break;
    case 2:
      // Starting from al 0, ten ticks raise it and the next one destroys the enemy, about 44 steps
      // after death. Ten additions of 0.1 end just under 1 in a double, so a plain < would add a
      // tick.
      if (plat::real_lt(al, 1)) {
        al += fade_step;
        alarm[2] = enemy_fade_steps;
      } else {
        plat::instance_destroy(this);
      }
      break;
    case 3:
      // Stars repeat every 5 steps for a stun and every step for a freeze; the chain stops at the
      // first tick after eff changes.
      if (eff == control_stunned || eff == control_frozen) {
        burst(&G::oglushenmain, &G::oglushen, x, y - 30, 1);
        alarm[3] = eff == control_stunned ? enemy_star_steps : 1;
      }
      break;
    case 4:
      // The slash and the flight share this timer. After an impact it still runs out, but finds
      // eff cleared and only resets ud.
      ud = 0;
      if (eff == control_knocked_back) land();
      break;
    case 5:
      block_cell(*this);  // after an approach tap freed the cell
      break;
    default:
      break;
  }
}

void obj_enemy::on_press() { hero_strike(*this); }

void obj_enemy::land() {
  speed = 0;
  x = tile_centre(x);
  y = tile_centre(y);
  // The landing cell becomes home, or timer 1 would carry the enemy back to its old place.
  x1 = x;
  y1 = y;
  block_cell(*this);
  // Must be cleared, or the next step would set the speed again.
  eff = control_none;
  collide_with.clear();
}

void obj_enemy::on_collision(plat::Instance& other) {
  if (eff == control_knocked_back) impact(other);
}

void obj_enemy::impact(plat::Instance& other) {
  state::obj_global_controll* g = state::record();
  if (!g) return;
  const Arena& hooks = arena();
  const double strength = g->at + g->atp;
  const bool feature =
      hooks.feature_kind != plat::no_kind && plat::kind_is(other.kind, hooks.feature_kind);
  auto hurt = [&](obj_enemy& who, double u) {
    who.hp -= u;
    damage_text(who, u);
  };
  // Landing first clears eff, so a further contact is ignored and one flight hurts once. It also
  // settles the box that the other enemy recoils from.
  land();
  smash2_at(x, y);
  if (feature) {
    hurt(*this, plat::R(strength / 2));
    return;
  }
  level = state::skill_level(state::skill_furious_kick);
  // With strength 20 and level 2 the kick is 20 + 6.25 = 26.25: half, 13.125, for the flyer and a
  // third, 8.75, for the enemy it hits, before plat::R. Level 0 still adds 1. A flying boss takes
  // the skill bonus out of both.
  const double kick = strength + std::pow(2.5, level);
  if (plat::kind_is(other.kind, obj_enemy1::kind_id())) {
    auto& e = static_cast<obj_enemy&>(other);
    hurt(*this, plat::R((is_boss() ? strength : kick) / 2));
    e.recoil_from(bbox(), tile);
    smash2_at(e.x, e.y);
    hurt(e, plat::R(is_boss() ? strength / 2 : kick / 3));
    return;
  }
  hurt(*this, plat::R((is_boss() ? strength : kick) / 2));  // a wall
}

void obj_enemy::recoil_from(const plat::Box& from, double probe) {
  // The first side that matches wins: a box on the right pushes left, and so on. With no match the
  // enemy stays put.
  if (from.contains(x + probe, y))
    x -= hero_fight::recoil;
  else if (from.contains(x - probe, y))
    x += hero_fight::recoil;
  else if (from.contains(x, y + probe))
    y -= hero_fight::recoil;
  else if (from.contains(x, y - probe))
    y += hero_fight::recoil;
  // Started even without a push, because timer 1 also sets the hero's attack.
  alarm[1] = handoff_home_steps;
}

void obj_enemy::on_draw() {
  auto draw = [&](int sheet, double alpha) {
    // A kind past the sheet draws nothing rather than another kind.
    if (ui::frame_ok(sheet, image_index))
      plat::draw_sprite_ext(sheet, image_index, x, y, 1, 1, 0, plat::c_white, alpha);
  };
  draw(sprite_index, image_alpha);
  if (flash > 0) draw(flash_sheet_, ui::opacity(flash));
  if (eff == control_frozen) draw(ice_sheet_, 1);
  // The number stands above the picture, so an enemy hidden under a HUD
  // panel would show it beside or over the panel.
  if (hp > 0 && !under_hud()) {
    ui::TextStyle style("font2", plat::HAlign::center);
    // Rounded down, so an enemy with 0.4 health left shows 0 while still alive.
    plat::draw_text_colour(x, y - hp_text_rise, ui::number_text(std::floor(hp)), plat::c_white, 1);
  }
  // Drawn last, over the picture, and grows more opaque as al rises.
  if (dead == 1) draw(dead_sheet_, ui::opacity(al));
}

void obj_enemy::on_outside_view() { plat::instance_deactivate(this); }

// Any destruction counts as a kill, whichever code asks for it.
void obj_enemy::on_destroy() { kill_handling(); }

void obj_enemy::kill_handling() {
  state::obj_global_controll* g = state::record();
  hero_fight* h = hero();
  Arena& hooks = arena();
  plat::instance_create<obj_effect_dead>(x, y);
  free_cell(x, y, death_cell_half);
  if (is_boss() && hooks.open_exit) hooks.open_exit();
  if (special == ability_death_blast && ability_fires(specialver)) {
    plat::instance_create<obj_tryaska>(x, y);
    plat::instance_create<obj_effect_exp>(x, y);
    // The full attack value is lost, with no regard to defence or distance.
    if (g) g->hp -= at;
    if (h) damage_text(*h, at);
  }
  if (special == ability_death_spawn) {
    // The successor rolls its own kind and attributes, then shows this one's.
    obj_enemy1* next = plat::instance_create<obj_enemy1>(x, y);
    // Here specialver is the successor's frame, while for the death blast it is the chance
    // parameter.
    next->image_index = specialver;
    if (hooks.enemies_left_add) hooks.enemies_left_add(1);
  }
  // After a spawn the two calls cancel out, so the count stays the same until the successor dies.
  if (hooks.enemies_left_add) hooks.enemies_left_add(-1);
  if (h) {
    h->hod = 0;
    h->stop = 0;
    h->go = 0;
  }
  // The hero may be null here; only the record is required.
  if (g) grant_kill(*g, h, Kill{ex, is_boss()});
  hero_status_kill_countdown();
  obj_effect_web::end_all();
  mark_map(x, y, state::map_unseen);
  if (g) g->killer += 1;
  const Loot loot = enemy_loot(key, item);
  if (loot != Loot::none && hooks.drop) hooks.drop(loot, x, y);
}

void obj_enemy::list_fields(std::vector<Field>& out) {
  // The three private sheet numbers are not listed; enemy_setup looks them up by name.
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

}  // namespace combat
