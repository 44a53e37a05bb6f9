// Particle types, systems and emitters. A system is drawn among the
// instances at its depth and updates once a step. Types are shared by
// handle and stay changeable: a burst reads its type's settings when the
// particle is born, and colour and alpha ramps are read live each draw.
#pragma once

#include <cstdint>
#include <vector>

namespace plat {

enum class ParticleShape {
  pixel,
  disk,
  square,
  line,
  star,
  circle,
  ring,
  spark,
  explosion,
  snow,
  smoke
};
constexpr int particle_shape_count = 11;

using ParticleTypeId = int;     // -1 none
using ParticleSystemId = int;   // -1 none
using ParticleEmitterId = int;  // -1 none

enum class EmitterShape { rectangle, ellipse };
// linear: even over the region; gaussian: thicker towards its centre.
enum class EmitterSpread { linear, gaussian };

// ---- Types --------------------------------------------------------------
ParticleTypeId part_type_create();
void part_type_destroy(ParticleTypeId type);
bool part_type_exists(ParticleTypeId type);
void part_type_shape(ParticleTypeId type, ParticleShape shape);
// A sheet instead of a shape: frame 0, or a random start frame; `animate`
// steps one frame a step, `stretch` spreads the frames over the life.
// An unknown sheet draws nothing.
void part_type_sprite(ParticleTypeId type, int sprite, bool animate, bool stretch, bool random);
// Every start value is rolled in min..max at birth, then changes by `incr`
// each step; `wiggle` is the amplitude of a wobble around it. Sizes are
// multiples of the picture; a size below 0 draws as 0.
void part_type_size(ParticleTypeId type, double min, double max, double incr, double wiggle);
void part_type_scale(ParticleTypeId type, double xscale, double yscale);
// `relative`: the angle is counted from the direction of motion.
void part_type_orientation(ParticleTypeId type, double min, double max, double incr, double wiggle,
                           bool relative);
// Degrees counter-clockwise from the right (90 up).
void part_type_direction(ParticleTypeId type, double min, double max, double incr, double wiggle);
// px a step; a negative speed moves against the direction.
void part_type_speed(ParticleTypeId type, double min, double max, double incr, double wiggle);
// px a step a step toward `direction`, folded into speed and direction.
void part_type_gravity(ParticleTypeId type, double amount, double direction);
// Ramps over the life: start, middle, end (one value: constant; two: start
// to end).
void part_type_colour1(ParticleTypeId type, int c);
void part_type_colour2(ParticleTypeId type, int c1, int c2);
void part_type_colour3(ParticleTypeId type, int c1, int c2, int c3);
void part_type_alpha1(ParticleTypeId type, double a);
void part_type_alpha2(ParticleTypeId type, double a1, double a2);
void part_type_alpha3(ParticleTypeId type, double a1, double a2, double a3);
void part_type_blend(ParticleTypeId type, bool additive);
// Steps a particle lives, rolled min..max at birth (at least 1).
void part_type_life(ParticleTypeId type, int min, int max);

// ---- Systems ------------------------------------------------------------
ParticleSystemId part_system_create();
void part_system_destroy(ParticleSystemId system);
bool part_system_exists(ParticleSystemId system);
void part_system_depth(ParticleSystemId system, double depth);
void part_system_clear(ParticleSystemId system);  // removes its particles
int part_particles_count(ParticleSystemId system);
// Bursts `count` particles of `type` at (x, y).
void part_particles_create(ParticleSystemId system, double x, double y, ParticleTypeId type,
                           int count);
// As above with the colour of the burst's particles fixed to `colour`.
void part_particles_create_colour(ParticleSystemId system, double x, double y, ParticleTypeId type,
                                  int colour, int count);

// ---- Emitters -----------------------------------------------------------
ParticleEmitterId part_emitter_create(ParticleSystemId system);
void part_emitter_destroy(ParticleSystemId system, ParticleEmitterId emitter);
bool part_emitter_exists(ParticleSystemId system, ParticleEmitterId emitter);
void part_emitter_region(ParticleSystemId system, ParticleEmitterId emitter, double xmin,
                         double xmax, double ymin, double ymax, EmitterShape shape,
                         EmitterSpread spread);
// One-off burst of `count` particles over the emitter's region.
void part_emitter_burst(ParticleSystemId system, ParticleEmitterId emitter, ParticleTypeId type,
                        int count);
// A stream of `count` particles every step (0 stops it; negative: one
// particle with a chance of 1 in -count each step).
void part_emitter_stream(ParticleSystemId system, ParticleEmitterId emitter, ParticleTypeId type,
                         int count);

// ---- The frame loop's side ----------------------------------------------
// The runtime owns the frame loop and calls these; particles know nothing
// of instances or rooms.
// Every live system once, in creation order (after the end-step handlers).
void particles_update();
// The live systems in creation order, drawn among the instances by depth.
const std::vector<ParticleSystemId>& part_systems_live();
double part_system_get_depth(ParticleSystemId system);
// Draws a system's particles as they look now; a gone system draws nothing.
void part_system_draw(ParticleSystemId system);
// Ends every system, type and emitter (runtime reset, game restart).
void particles_reset();

// ---- Recording ----------------------------------------------------------
struct ParticleBurst {
  ParticleSystemId system;
  ParticleTypeId type;
  double x, y;  // the point, or the emitter region's centre
  int count;
};
void particle_log_enable(bool on);
const std::vector<ParticleBurst>& particle_log();
void particle_log_clear();

// A live particle as it would draw now (wiggles applied), for tests.
struct ParticleView {
  double x, y, size, angle, direction, speed, xscale, yscale;
  int age, life, colour;
  double alpha;
  int shape;          // ParticleShape index, -1 when it shows a sheet
  int sprite, frame;  // the sheet and frame it draws with
  bool additive;
};
std::vector<ParticleView> part_particles(ParticleSystemId system);

// Pictures of the built-in shapes, drawn by code: `size` x `size` RGBA
// pixels (0xAABBGGRR byte order R, G, B, A in memory), white on clear.
void particle_shape_pixels(ParticleShape shape, int size, std::vector<std::uint32_t>& rgba);
constexpr const char* particle_shape_sheet = "pt_shapes";  // its sheet, one frame a shape
constexpr int particle_shape_size = 64;

}  // namespace plat
