// Particle presets: one particle system and one particle type set up in
// two fields of the instance that runs the routine (the type in a field
// named after the preset, the system in the same name with main appended).
// The record runs the 21 shared ones at its creation; effect objects run
// their private ones each time they start.
#pragma once

#include "platform/instance.hpp"
#include "platform/particles.hpp"

namespace state {
class obj_global_controll;
}

namespace ui {

// One row of preset settings; the tables in the .cpp hold every preset.
struct PresetRow {
  const char* name;
  plat::ParticleShape shape;
  bool picture;  // one frame of the runner's picture sheet instead of the shape
  double size_min, size_max, size_incr, size_wiggle;
  double xscale, yscale;
  double ori_min, ori_max, ori_incr, ori_wiggle;
  bool ori_relative;
  double dir_min, dir_max, dir_incr, dir_wiggle;
  double speed_min, speed_max, speed_incr, speed_wiggle;
  double gravity, gravity_dir;
  int colour1, colour2, colour3;
  double alpha1, alpha2, alpha3;
  bool additive;
  int life_min, life_max;
  // Where the numbers come from the runner: its direction (aim) for the
  // direction, and also for the orientation (aim_both); its depth plus
  // `depth` when depth_relative, else `depth` as is.
  enum Aim { aim_none, aim_direction, aim_both } aim;
  bool depth_relative;
  double depth;
};

// The preset table row by name, nullptr when unknown.
const PresetRow* preset_row(const char* name);

// Sets up the preset `row` as run by `runner`: a new type and system whose
// handles go to `type` and `system` (old handles are simply replaced).
void preset_setup(const PresetRow& row, const plat::Instance& runner, double& system, double& type);
// Ends a preset's system and type and sets both handles to -1.
void preset_release(double& system, double& type);

// ---- Shared presets, run by the record ----------------------------------
// All of them in the record's order (state::shared_preset_fields; the fire
// impact twice, the second set-up replacing the first): 22 set-ups, 21
// presets.
void setup_shared_presets(state::obj_global_controll& g);
// Ends every shared preset of a record that goes away.
void release_shared_presets(state::obj_global_controll& g);

// ---- Private presets, run by the effect object that uses them ----------
// Each fills the runner's own two fields of its name; the runner lets them
// go with preset_release when it ends.
template <class T>
void scr_effect_teleport(T& self) {
  preset_setup(*preset_row("teleport"), self, self.teleportmain, self.teleport);
}
// Aimed along the bolt's own direction.
template <class T>
void scr_effect_molniya(T& self) {
  preset_setup(*preset_row("molniya"), self, self.molniyamain, self.molniya);
}
template <class T>
void scr_effect_oskolki(T& self) {
  preset_setup(*preset_row("oskolki"), self, self.oskolkimain, self.oskolki);
}
template <class T>
void scr_effect_save_close(T& self) {
  preset_setup(*preset_row("saveclose"), self, self.saveclosemain, self.saveclose);
}
template <class T>
void scr_effect_save_udar(T& self) {
  preset_setup(*preset_row("saveudar"), self, self.saveudarmain, self.saveudar);
}

// A burst of 20 health (or mana) drain particles over the square +-20 px
// around (x, y), in a system of its own at the caller's depth, released
// once its particles have died.
void scr_hp_visosal(const plat::Instance& caller, double x, double y);
void scr_mana_visosal(const plat::Instance& caller, double x, double y);

// The holy strike stream: a system at `depth`, a type and an emitter over
// the ellipse +-20 px around the caller streaming 5 particles a step. The
// caller stops it by destroying the emitter.
void scr_light_udar(const plat::Instance& caller, double depth, double& system, double& type,
                    double& emitter);

}  // namespace ui
