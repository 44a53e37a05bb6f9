/*
 * Turns rows of a constant table into live particle systems and types and hands their numbers back
 * through double references. preset_row finds a row by name, preset_setup creates the pair, and
 * preset_release destroys it and resets the handles to -1. The shared presets sit in the record
 * and are made and dropped together, the drain bursts give theirs to a burst_keeper, and
 * scr_light_udar leaves its pair and emitter to the caller. Since preset_setup overwrites the
 * handles it is given, live ones must be released or saved first.
 */
#include "ui/particle_presets.hpp"

#include <cstring>

#include "platform/draw.hpp"
#include "platform/runtime.hpp"
#include "state/obj_global_controll.hpp"
#include "ui/burst_keeper.hpp"

namespace ui {
namespace {

using S = plat::ParticleShape;
// A one-letter name keeps the table's colour columns narrow, and constexpr lets the rows be built
// at compile time.
constexpr int C(int r, int g, int b) { return plat::make_colour(r, g, b); }
// For the aim column: `none` keeps the row's angles, `dir` takes the travel direction from the
// runner, `both` takes the orientation from it as well.
constexpr auto none = PresetRow::aim_none, dir = PresetRow::aim_direction,
               both = PresetRow::aim_both;
// Words for the blend and depth-from columns; the underscore keeps `abs_` apart from the library
// function.
constexpr bool add = true, nrm = false, rel = true, abs_ = false;

// clang-format off
constexpr PresetRow preset_rows[] = {
    // name           shape         pic    size min max incr wig   scale x y  orient min max incr wig rel    dir min max incr wig   speed min max incr wig  grav dir  colours                                         alpha             blend life     aim   depth from
    // Shared presets, on the record.
    {"prevr",        S::circle,    false, 1,   1,   0.01, 0,     1, 1,      0,   0,   0,  0,  false, 90,  90,  0,  0,         1,  2,  0,   0,       0,   0,   C(255,255,255), C(255,255,255), C(255,255,255), 0.1, 0.16, 0.48, add, 10, 40, none, abs_, -10000},
    {"smash1",       S::line,      false, 0.4, 0.4, 0,    0.1,   1, 1,      220, 220, -2, 0,  false, 220, 220, -2, 0,         1,  4,  0,   0,       0,   0,   C(192,192,192), C(255,255,196), C(255,255,0),   0.1, 0.05, 0.01, add, 1,  20, none, abs_, -10000},
    {"smash2",       S::star,      false, 0.3, 0.6, 0,    0,     1, 1,      0,   360, 0,  0,  false, 0,   360, 0,  0,         2,  4,  0,   0,       0,   0,   C(255,255,255), C(255,255,128), C(255,255,0),   0.5, 1,    0.5,  add, 10, 30, none, abs_, -10000},
    {"oglushen",     S::star,      false, 0.1, 0.3, 0,    0.2,   1, 1,      0,   0,   0,  0,  false, 180, 180, 4,  0,         2,  2,  0,   0,       0,   0,   C(255,255,255), C(255,255,0),   C(255,255,255), 0.5, 0.5,  0.5,  add, 100,100,none, abs_, -9000},
    {"poison",       S::ring,      false, 0.2, 0.5, 0,    0.1,   1, 1,      0,   0,   0,  0,  false, 60,  120, 0,  10,        1,  4,  0,   0,       0,   0,   C(0,128,64),    C(0,255,0),     C(0,255,128),   0.4, 0.3,  0.2,  nrm, 10, 30, none, rel,  -200},
    {"fireballudar", S::pixel,     false, 5,   5,   -0.2, 0,     1, 1,      0,   0,   0,  0,  false, 0,   360, 0,  30,        3,  3,  0,   0,       0,   0,   C(255,255,128), C(255,128,0),   C(255,128,0),   1,   1,    1,    add, 10, 20, none, rel,  -100000},
    {"sunduk",       S::star,      false, 0.1, 0.2, 0,    0,     1, 1,      0,   360, 0,  0,  false, 90,  90,  0,  5,         3,  5,  0,   0,       0,   0,   C(255,255,255), C(255,255,0),   C(255,0,0),     0.6, 0.4,  0.2,  add, 10, 20, none, abs_, -10000},
    {"cubokhp",      S::line,      false, 0.1, 0.4, 0,    0,     1, 1,      90,  90,  0,  0,  false, 90,  90,  0,  10,        5,  5,  0,   0,       0,   0,   C(128,0,0),     C(128,64,64),   C(255,128,128), 0.5, 0.2,  0.05, nrm, 5,  20, none, abs_, -10000},
    {"pt1",          S::spark,     false, 0.1, 0.1, 0,    0.2,   1, 1,      0,   0,   0,  0,  false, 80,  100, 0,  10,        2,  5,  0,   1,       0,   0,   C(192,192,192), C(128,128,128), C(255,255,255), 0.3, 1,    0.2,  nrm, 30, 30, none, rel,  -1},
    {"levelup",      S::line,      false, 0.2, 0.3, 0,    0.1,   1, 1,      90,  90,  0,  0,  false, 90,  90,  0,  10,        4,  4,  0,   0,       0,   0,   C(255,255,255), C(255,255,196), C(255,255,0),   0.3, 0.2,  0.1,  add, 20, 30, none, abs_, -10000},
    {"manaup",       S::star,      false, 0.2, 0.3, 0,    0.1,   1, 1,      0,   0,   0,  0,  false, 90,  90,  0,  100,       1,  4,  0,   0,       0,   0,   C(128,128,192), C(67,139,188),  C(128,128,255), 0.2, 0.4,  0.2,  add, 20, 50, none, abs_, -10000},
    {"hpup",         S::spark,     false, 0.2, 0.3, 0,    0.1,   1, 1,      0,   0,   0,  0,  false, 90,  90,  0,  100,       1,  4,  0,   0,       0,   0,   C(255,0,0),     C(255,128,128), C(255,0,0),     0.2, 0.4,  0.2,  add, 20, 50, none, abs_, -10000},
    {"magshit",      S::disk,      true,  0.2, 1,   0.1,  0,     1, 1,      0,   0,   0,  0,  false, 270, 270, 0,  0,         0,  0,  0,   0,       0,   0,   C(255,255,255), C(0,0,255),     C(0,0,160),     0.5, 0.5,  0.5,  add, 10, 10, none, abs_, -10000},
    {"firebomb",     S::circle,    false, 0.9, 1,   0.02, 0,     1, 0.7,    0,   0,   0,  0,  false, 270, 270, 0,  30,        5,  5,  0,   0,       0,   0,   C(255,255,255), C(255,255,0),   C(255,128,0),   0.5, 0.5,  0.5,  nrm, 25, 25, none, abs_, -10000},
    {"strah",        S::ring,      false, 1,   1,   0.3,  0,     1, 1,      0,   0,   0,  0,  true,  0,   360, 0,  0,         0,  0,  0,   0,       0,   0,   C(192,192,192), C(0,0,0),       C(255,128,128), 0.5, 0.2,  0.05, nrm, 30, 30, none, abs_, -10000},
    {"fireball",     S::pixel,     false, 5,   5,   -0.2, 0,     1, 1,      0,   0,   0,  0,  false, 0,   0,   0,  30,        3,  3,  0,   0,       0,   0,   C(255,255,128), C(255,128,0),   C(255,128,0),   1,   1,    1,    add, 10, 20, dir,  rel,  -10000},
    {"coldudar",     S::pixel,     false, 5,   5,   -0.2, 0,     1, 1,      0,   0,   0,  0,  false, 0,   360, 0,  30,        3,  3,  0,   0,       0,   0,   C(128,255,255), C(128,128,255), C(0,0,255),     1,   1,    1,    add, 10, 20, none, rel,  -100000},
    {"zamoroz",      S::snow,      false, 0.2, 0.3, 0.01, 0,     1, 1,      0,   360, 0,  0,  false, 0,   0,   0,  30,        2,  5,  0,   0,       0,   0,   C(128,255,255), C(128,128,255), C(0,0,255),     0.4, 0.3,  0.2,  add, 30, 30, dir,  rel,  -10000},
    {"boss",         S::ring,      false, 1,   1,   0.3,  0.2,   1, 0.9,    0,   0,   0,  0,  false, 0,   360, 50, 50,        0,  0,  0,   0,       0,   0,   C(128,64,64),   C(192,192,192), C(128,128,128), 0.2, 0.5,  0.2,  add, 30, 30, none, abs_, -10000},
    {"vihr",         S::line,      false, 1,   1,   0,    1,     1, 1,      0,   0,   20, 0,  false, 0,   0,   20, 0,         30, 30, 0,   0,       0,   0,   C(192,192,192), C(128,128,128), C(192,192,192), 0.4, 1,    0.2,  add, 30, 30, none, abs_, -10000},
    {"luch",         S::line,      false, 1,   2,   -0.03,0,     1, 1,      0,   0,   0,  20, false, 0,   0,   0,  0,         10, 10, 0.5, 0,       0,   0,   C(255,255,128), C(192,192,192), C(255,255,0),   0.1, 0.2,  0.1,  add, 30, 30, none, abs_, -10000},
    // Private presets, on the effect object that uses them.
    {"teleport",     S::circle,    false, 1,   1,   0,    0,     1, 0.5,    0,   0,   0,  0,  false, 90,  90,  0,  0,         2,  5,  0,   0,       0,   0,   C(128,128,255), C(192,192,192), C(255,255,255), 0.5, 0.5,  0.5,  nrm, 10, 30, none, abs_, -10000},
    {"molniya",      S::line,      false, 0.3, 0.7, 0,    0,     1, 0.3,    0,   0,   0,  0,  false, 0,   0,   0,  0,         -55,-55,0,   0,       0,   0,   C(255,255,255), C(128,255,255), C(255,255,255), 0.5, 0.5,  0.8,  add, 40, 40, both, abs_, -10000},
    {"oskolki",      S::square,    false, 0.05,0.1, 0,    0,     1, 1,      180, 180, 0,  0,  true,  60,  120, 0,  10,        3,  5,  0,   0,       0.1, 270, C(27,27,27),    C(96,96,96),    C(87,87,87),    1,   0.6,  0.3,  nrm, 30, 60, none, abs_, -10000},
    {"saveclose",    S::explosion, false, 0.2, 0.6, -0.01,0,     1, 1,      0,   360, 2,  0,  false, 0,   360, 0,  10,        1,  3,  0,   0,       0,   0,   C(255,255,255), C(213,183,128), C(192,192,192), 0.3, 0.4,  0.1,  add, 20, 40, none, abs_, -4100000},
    {"saveudar",     S::ring,      false, 1,   1,   0.3,  0.2,   1, 0.9,    0,   0,   0,  0,  false, 0,   360, 50, 50,        0,  0,  0,   0,       0,   0,   C(192,192,192), C(255,255,255), C(0,0,0),       0,   0.1,  0.2,  nrm, 30, 30, none, abs_, -4000004},
    {"hpdrain",      S::disk,      false, 0.1, 0.1, 0,    0,     1, 1,      0,   0,   0,  0,  false, 90,  90,  0,  10,        1,  4,  0,   0,       0,   0,   C(128,0,0),     C(128,64,64),   C(255,0,0),     1,   1,    1,    nrm, 30, 40, none, rel,  0},
    {"manadrain",    S::disk,      false, 0.1, 0.1, 0,    0,     1, 1,      0,   0,   0,  0,  false, 90,  90,  0,  10,        1,  4,  0,   0,       0,   0,   C(0,0,255),     C(0,128,192),   C(128,128,255), 0.5, 1,    0.5,  nrm, 30, 40, none, rel,  0},
    {"lightudar",    S::line,      false, 0.1, 0.4, 0,    0,     2, 1,      90,  90,  0,  1,  false, 270, 270, 0,  1,         4,  6,  0,   1,       0,   0,   C(255,255,0),   C(255,160,64),  C(255,255,0),   0.4, 0.4,  0.1,  add, 15, 15, none, abs_, 0},
};
// clang-format on

void drain_burst(const char* preset, const plat::Instance& caller, double x, double y) {
  // The burst's own system and type go once its particles have died.
  auto* keeper = plat::instance_create<burst_keeper>(x, y);
  // References into the keeper, so preset_setup stores the handles right where the keeper will
  // release them.
  double& system = keeper->system;
  double& type = keeper->type;
  // The lookup is dereferenced unchecked, so `preset` must name a row of the table. Both drain
  // rows have a relative depth of 0, which puts the burst at the caller's own depth.
  preset_setup(*preset_row(preset), caller, system, type);
  int emitter = plat::part_emitter_create(static_cast<int>(system));
  // A 40 by 40 square centred on (x, y): for x 100 the particles start between 80 and 120.
  plat::part_emitter_region(static_cast<int>(system), emitter, x - 20, x + 20, y - 20, y + 20,
                            plat::EmitterShape::rectangle, plat::EmitterSpread::linear);
  // The 20 particles have to exist before the keeper's first step, which would otherwise count 0
  // and destroy it.
  plat::part_emitter_burst(static_cast<int>(system), emitter, static_cast<int>(type), 20);
  // The emitter serves this one burst only; the particles belong to the system and live on without
  // it.
  plat::part_emitter_destroy(static_cast<int>(system), emitter);
}

}  // namespace

// Linear search by exact, case-sensitive name, nullptr when no row matches. The pointer leads into
// the constant table, so it stays valid and nobody frees it.
const PresetRow* preset_row(const char* name) {
  for (const PresetRow& row : preset_rows)
    if (std::strcmp(row.name, name) == 0) return &row;
  return nullptr;
}

// Creates one type and one system from `row`. The runner's sprite, direction and depth are read
// once here, so later changes to the runner do not reach the preset. Old values in `system` and
// `type` are overwritten, not released.
void preset_setup(const PresetRow& row, const plat::Instance& runner, double& system,
                  double& type) {
  int t = plat::part_type_create();
  // The runner's sprite is used only if the row asks for it and the runner has one; a negative
  // index falls back to the row's shape, a disk for magshit.
  if (row.picture && runner.sprite_index >= 0)
    plat::part_type_sprite(t, runner.sprite_index, false, false, false);
  else
    plat::part_type_shape(t, row.shape);
  plat::part_type_size(t, row.size_min, row.size_max, row.size_incr, row.size_wiggle);
  plat::part_type_scale(t, row.xscale, row.yscale);
  double ori_min = row.ori_min, ori_max = row.ori_max;
  double dir_min = row.dir_min, dir_max = row.dir_max;
  // An aimed row's range collapses to the runner's heading: at direction 30 the fireball's 0..0
  // becomes 30..30, with the row's wiggle of 30 still passed on.
  if (row.aim != PresetRow::aim_none) dir_min = dir_max = runner.direction;
  // Orientation follows only for `both`: at direction 30 molniya is also turned to 30, while
  // fireball keeps its 0.
  if (row.aim == PresetRow::aim_both) ori_min = ori_max = runner.direction;
  plat::part_type_orientation(t, ori_min, ori_max, row.ori_incr, row.ori_wiggle, row.ori_relative);
  plat::part_type_direction(t, dir_min, dir_max, row.dir_incr, row.dir_wiggle);
  plat::part_type_speed(t, row.speed_min, row.speed_max, row.speed_incr, row.speed_wiggle);
  plat::part_type_gravity(t, row.gravity, row.gravity_dir);
  plat::part_type_colour3(t, row.colour1, row.colour2, row.colour3);
  plat::part_type_alpha3(t, row.alpha1, row.alpha2, row.alpha3);
  plat::part_type_blend(t, row.additive);
  plat::part_type_life(t, row.life_min, row.life_max);

  int s = plat::part_system_create();
  // With poison's relative -200, a runner at depth -500 gives -700; an absolute row ignores the
  // runner's depth.
  plat::part_system_depth(s, row.depth_relative ? runner.depth + row.depth : row.depth);
  system = s;
  type = t;
}

// Can run twice on the same pair: the first call leaves both at -1, and the checks then skip them.
void preset_release(double& system, double& type) {
  // 0 counts as a live handle; only negative numbers mean there is none.
  if (system >= 0) plat::part_system_destroy(static_cast<int>(system));
  if (type >= 0) plat::part_type_destroy(static_cast<int>(type));
  system = type = -1;
}

// Fills the record's handle pairs in the order of the field list. The record itself is the runner,
// so relative depths and aimed directions come from its own depth and direction. Each type_name
// must match a row of the table, and pairs from an earlier set-up must be released before this
// runs again.
void setup_shared_presets(state::obj_global_controll& g) {
  double first_system = -1, first_type = -1;
  for (const state::SharedPresetFields& p : state::shared_preset_fields()) {
    preset_setup(*preset_row(p.type_name), g, g.*p.system, g.*p.type);
    // The fire impact is set up once more right after the fireball; its
    // first handles are never used again and go once all are set up.
    if (p.type == &state::obj_global_controll::fireball) {
      // Saved before the second set-up overwrites them. This relies on `fireballudar` standing
      // before `fireball` in the list: otherwise its handles are not in the record yet, and the
      // loop would later replace the second pair.
      first_system = g.fireballudarmain;
      first_type = g.fireballudar;
      preset_setup(*preset_row("fireballudar"), g, g.fireballudarmain, g.fireballudar);
    }
  }
  // If the loop never met the fireball, both are still -1 and nothing is destroyed.
  preset_release(first_system, first_type);
}

// Leaves the listed pairs at -1, so a repeated call does nothing and setup_shared_presets may fill
// them again.
void release_shared_presets(state::obj_global_controll& g) {
  for (const auto& p : state::shared_preset_fields()) preset_release(g.*p.system, g.*p.type);
}

// Hands nothing back: the keeper made in drain_burst owns the burst and frees it.
void scr_hp_visosal(const plat::Instance& caller, double x, double y) {
  drain_burst("hpdrain", caller, x, y);
}
// Same path as hpdrain; the two rows differ only in name, colours and opacity.
void scr_mana_visosal(const plat::Instance& caller, double x, double y) {
  drain_burst("manadrain", caller, x, y);
}

// Starts a lasting stream where the drains emit once. No keeper watches it, so the caller owns
// system and type and has to release them, and gets the emitter's number for handling the stream.
void scr_light_udar(const plat::Instance& caller, double depth, double& system, double& type,
                    double& emitter) {
  preset_setup(*preset_row("lightudar"), caller, system, type);
  // Replaces the row's absolute depth of 0 with the one the caller asks for.
  plat::part_system_depth(static_cast<int>(system), depth);
  int e = plat::part_emitter_create(static_cast<int>(system));
  // An ellipse 40 px across, set around the caller's present position; it does not follow a caller
  // that moves later.
  plat::part_emitter_region(static_cast<int>(system), e, caller.x - 20, caller.x + 20,
                            caller.y - 20, caller.y + 20, plat::EmitterShape::ellipse,
                            plat::EmitterSpread::linear);
  // A stream emits 5 particles every step until it is stopped, so unlike a burst it does not run
  // out by itself.
  plat::part_emitter_stream(static_cast<int>(system), e, static_cast<int>(type), 5);
  emitter = e;
}

}  // namespace ui
