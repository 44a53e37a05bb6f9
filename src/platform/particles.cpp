/*
 * Simulates and draws particles: one process-wide store holds types, systems with their emitters,
 * and a burst log, and callers reach them through integer ids. A type is a template; spawning
 * copies it into a particle and rolls its ranges, then each update moves, ages and erases
 * particles, and look_of turns the stored state into what is drawn or reported. Colour and alpha
 * ramps differ: they are read from the type for as long as it exists. Calls given an unknown or
 * destroyed id do nothing or return a neutral result. particles_reset drops everything at once,
 * and ids start again from 0 after it.
 */
#include "platform/particles.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>

#include "platform/angles.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/random.hpp"

namespace plat {
namespace {

// A wiggle swings once every this many steps (rolled per particle), so
// neighbours in one burst do not wobble in step with each other.
constexpr double wiggle_period_min = 8;
constexpr double wiggle_period_max = 24;

// A value rolled at birth that then changes each step and wobbles.
struct Range {
  double min = 0, max = 0, incr = 0, wiggle = 0;
};

// Only the first `stops` entries take part, and ramp_at chooses which two to mix. The setters
// repeat the last value in the unused entries. ColourRamp follows the same rule.
struct Ramp {
  int stops = 1;
  double v[3] = {1, 1, 1};
};

struct ColourRamp {
  int stops = 1;
  int c[3] = {c_white, c_white, c_white};
};

// A fresh type gives white pixels of size 1 that stand still for 100 steps. Direction 270 is down
// the screen, since update subtracts the sine from y, but gravity stays off while its amount is 0.
// Changes to a type reach only particles born later, apart from the two ramps.
struct PartType {
  ParticleShape shape = ParticleShape::pixel;
  bool use_sprite = false;
  int sprite = -1;
  bool animate = false, stretch = false, random_frame = false;
  Range size{1, 1, 0, 0};
  double xscale = 1, yscale = 1;
  Range angle;
  bool relative = false;
  Range direction;
  Range speed;
  double gravity = 0, gravity_dir = 270;
  ColourRamp colour;
  Ramp alpha;
  bool additive = false;
  int life_min = 100, life_max = 100;
};

// One wobble: amplitude, phase (0..1 of a swing) and period in steps.
struct Wobble {
  double amp = 0, phase = 0, period = 1;
  // The offset is worked out from the age alone, so nothing needs storing between steps. With amp
  // 2, phase 0.25 and period 8, age 0 gives 2 * sin(pi / 2) = 2 and age 4 gives 2 * sin(3 pi / 2)
  // = -2.
  double at(int age) const {
    if (amp == 0) return 0;
    return amp * std::sin(2 * std::numbers::pi * (phase + age / period));
  }
};

// Size, angle, direction and speed are kept without their wobble, which is added only where a
// value is used. Writing a wobbled value back would make the swings pile up from step to step.
struct Particle {
  ParticleTypeId type;
  // Read from the type at birth.
  ParticleShape shape;
  bool use_sprite;
  int sprite;
  bool animate, stretch;
  int frame;
  double xscale, yscale;
  bool relative;
  double size_incr, angle_incr, dir_incr, speed_incr;
  double gravity, gravity_dir;
  bool additive;
  // The ramps as they were at birth, for when the type is gone.
  ColourRamp colour;
  Ramp alpha;
  int fixed_colour;  // -1: the ramp
  // Evolving.
  double x, y, size, angle, direction, speed;
  Wobble wsize, wangle, wdir, wspeed;
  int age, life;
};

// The stream fields are read at each update: a count of 0 means no stream, a positive count is
// particles per step, and a negative one is a chance, as update explains.
struct Emitter {
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  EmitterShape shape = EmitterShape::rectangle;
  EmitterSpread spread = EmitterSpread::linear;
  ParticleTypeId stream_type = -1;
  int stream_count = 0;
};

class PartSystem;

struct Store {
  // Ids are indices here too: destroying a type empties its slot but keeps it, so the id is not
  // handed to another type before the reset.
  std::vector<std::optional<PartType>> types;
  // Ids are indices: a destroyed system stays as an empty shell until the
  // reset.
  std::vector<std::unique_ptr<PartSystem>> systems;
  std::vector<ParticleSystemId> live;  // creation order
  bool logging = false;
  std::vector<ParticleBurst> log;
};

Store& store() {
  static Store s;
  return s;
}

// The pointer leads into the vector itself, so it must not be held across part_type_create, which
// may move the elements.
PartType* type_get(ParticleTypeId id) {
  auto& types = store().types;
  if (id < 0 || id >= static_cast<int>(types.size()) || !types[id]) return nullptr;
  return &*types[id];
}

void log_burst(ParticleSystemId system, ParticleTypeId type, double x, double y, int count) {
  if (store().logging) store().log.push_back({system, type, x, y, count});
}

Wobble roll_wobble(double amp) {
  Wobble w;
  w.amp = amp;
  // Without a wiggle no random numbers are drawn, so how many rolls a spawn uses depends on its
  // type.
  if (amp == 0) return w;
  w.phase = random_range_unscripted(0, 1);
  w.period = random_range_unscripted(wiggle_period_min, wiggle_period_max);
  return w;
}

double lerp(double a, double b, double f) { return a + (b - a) * f; }

// Where on a ramp of `stops` values a particle `t` (0..1) through its life is.
template <class F>
auto ramp_at(int stops, double t, F&& mix) {
  // The mixer gets two stop indices and the fraction between them. With three stops each pair
  // covers half the life: t = 0.75 gives mix(1, 2, 0.5), halfway from the middle value to the
  // last.
  if (stops <= 1) return mix(0, 0, 0.0);
  if (stops == 2) return mix(0, 1, t);
  return t < 0.5 ? mix(0, 1, t * 2) : mix(1, 2, (t - 0.5) * 2);
}

int colour_at(const ColourRamp& r, double t) {
  return ramp_at(r.stops, t, [&](int a, int b, double f) {
    // Each channel is mixed by itself, because a packed colour mixed as one number would carry
    // between channels. Going from 0 to 255, the halfway value 127.5 rounds to 128.
    auto ch = [&](int (*get)(int)) {
      return static_cast<int>(std::lround(lerp(get(r.c[a]), get(r.c[b]), f)));
    };
    return make_colour(ch(colour_red), ch(colour_green), ch(colour_blue));
  });
}

double alpha_at(const Ramp& r, double t) {
  return ramp_at(r.stops, t, [&](int a, int b, double f) { return lerp(r.v[a], r.v[b], f); });
}

// What a particle looks like this step.
struct Look {
  int sprite, frame, colour;
  double size, angle, direction, speed, alpha;
};

// `shapes` is the shape sheet's id, looked up once per draw.
Look look_of(const Particle& p, int shapes) {
  Look k{};
  double t = std::clamp(static_cast<double>(p.age) / p.life, 0.0, 1.0);
  // While the type exists its present ramps are used, so recolouring a type also changes particles
  // already in flight. Once it is destroyed they fall back to the ramps copied at birth, which may
  // differ from the type's last ones.
  const PartType* live = type_get(p.type);
  const ColourRamp& cr = live ? live->colour : p.colour;
  const Ramp& ar = live ? live->alpha : p.alpha;
  k.colour = p.fixed_colour >= 0 ? p.fixed_colour : colour_at(cr, t);
  k.alpha = alpha_at(ar, t);
  // A negative size_incr or a wide wobble can take the sum below 0, and the particle is then shown
  // at size 0. The stored size is left as it is and keeps changing.
  k.size = std::max(0.0, p.size + p.wsize.at(p.age));
  k.direction = p.direction + p.wdir.at(p.age);
  k.speed = p.speed + p.wspeed.at(p.age);
  // A relative particle turns with its wobbled direction, so k.direction has to be set before this
  // line.
  k.angle = p.angle + p.wangle.at(p.age) + (p.relative ? k.direction : 0);
  if (p.use_sprite) {
    k.sprite = p.sprite;
    const SpriteInfo* info = sprite_info(p.sprite);
    int frames = info ? info->frames : 1;
    k.frame = p.frame;
    // Stretch spreads the frames over the whole life and wins over animate, which moves on one
    // frame per step. With 4 frames, halfway through life adds 2; from a random first frame of 3
    // that makes 5, which the remainder below wraps to 1.
    if (p.stretch)
      k.frame += static_cast<int>(t * frames);
    else if (p.animate)
      k.frame += p.age;
    k.frame %= frames;
  } else {
    k.sprite = shapes;
    // The shape's enum value serves as the frame number, so the sheet's frames must stand in the
    // order of ParticleShape.
    k.frame = static_cast<int>(p.shape);
  }
  return k;
}

struct Point {
  double x, y;
};

// A spread value in -1..1.
double spread_roll(EmitterSpread spread) {
  if (spread == EmitterSpread::linear) return random_range_unscripted(-1, 1);
  // Sum of three even rolls: a bell over the same span.
  return (random_range_unscripted(-1, 1) + random_range_unscripted(-1, 1) +
          random_range_unscripted(-1, 1)) /
         3;
}

Point region_point(const Emitter& e) {
  double cx = (e.xmin + e.xmax) / 2, cy = (e.ymin + e.ymax) / 2;
  // Half extents, scaled by a roll in -1..1: for x from 10 to 30 the centre is 20 and rx is 10, so
  // a roll of -0.5 lands at 15.
  double rx = (e.xmax - e.xmin) / 2, ry = (e.ymax - e.ymin) / 2;
  if (e.shape == EmitterShape::rectangle)
    return {cx + rx * spread_roll(e.spread), cy + ry * spread_roll(e.spread)};
  // An ellipse is rolled as an angle and a share r of the radius. In the linear case a roll of
  // 0.25 gives r = 0.5, so a quarter of the points fall within half the radius, which is a quarter
  // of the area. Any other spread folds the bell with abs and gathers points at the centre.
  double a = random_range_unscripted(0, 2 * std::numbers::pi);
  // The square root spreads points evenly over the area, not the radius.
  double r = e.spread == EmitterSpread::linear ? std::sqrt(random_range_unscripted(0, 1))
                                               : std::abs(spread_roll(e.spread));
  return {cx + rx * r * std::cos(a), cy + ry * r * std::sin(a)};
}

class PartSystem {
 public:
  double depth = 0;
  std::vector<Particle> particles;
  std::vector<std::optional<Emitter>> emitters;

  void update();
  void draw() const;

  ParticleSystemId id = -1;
  bool alive = true;

  void spawn(const PartType& t, ParticleTypeId type, double x, double y, int fixed_colour);
  void spawn_from(const Emitter& e, ParticleTypeId type, int count);
  // The pointer leads into the emitters vector, so adding an emitter to this system may invalidate
  // it.
  Emitter* emitter(ParticleEmitterId id) {
    if (id < 0 || id >= static_cast<int>(emitters.size()) || !emitters[id]) return nullptr;
    return &*emitters[id];
  }
};

// Destroyed systems keep their slot, so `alive` is tested as well as the range. Systems are held
// by unique_ptr, and the pointer returned stays good when more are created; particles_reset ends
// it.
PartSystem* system_get(ParticleSystemId id) {
  auto& systems = store().systems;
  if (id < 0 || id >= static_cast<int>(systems.size()) || !systems[id]->alive) return nullptr;
  return systems[id].get();
}

double roll(const Range& r) { return random_range_unscripted(r.min, r.max); }

void PartSystem::spawn(const PartType& t, ParticleTypeId type, double x, double y,
                       int fixed_colour) {
  Particle p{};
  p.type = type;
  p.shape = t.shape;
  p.use_sprite = t.use_sprite;
  p.sprite = t.sprite;
  p.animate = t.animate;
  p.stretch = t.stretch;
  p.xscale = t.xscale;
  p.yscale = t.yscale;
  p.relative = t.relative;
  p.size_incr = t.size.incr;
  p.angle_incr = t.angle.incr;
  p.dir_incr = t.direction.incr;
  p.speed_incr = t.speed.incr;
  p.gravity = t.gravity;
  p.gravity_dir = t.gravity_dir;
  p.additive = t.additive;
  p.colour = t.colour;
  p.alpha = t.alpha;
  p.fixed_colour = fixed_colour;
  p.x = x;
  p.y = y;
  // At least one step, whatever the type asks for, so look_of never divides by a life of 0.
  p.life = std::max(1, static_cast<int>(irandom_range_unscripted(t.life_min, t.life_max)));
  p.size = roll(t.size);
  p.angle = roll(t.angle);
  p.direction = roll(t.direction);
  p.speed = roll(t.speed);
  p.wsize = roll_wobble(t.size.wiggle);
  p.wangle = roll_wobble(t.angle.wiggle);
  p.wdir = roll_wobble(t.direction.wiggle);
  p.wspeed = roll_wobble(t.speed.wiggle);
  p.frame = 0;
  // The first frame is fixed at birth, and look_of counts on from it. If the sprite has no info,
  // the particle starts at frame 0.
  if (t.use_sprite && t.random_frame) {
    const SpriteInfo* info = sprite_info(t.sprite);
    if (info) p.frame = static_cast<int>(irandom_range_unscripted(0, info->frames - 1));
  }
  p.age = 0;
  particles.push_back(p);
}

// Bursts and streams both come through here. The log gets one entry for the whole group, placed at
// the centre of the region and not where the particles land. A destroyed type gives no particles
// and no entry, so a stream of it falls silent.
void PartSystem::spawn_from(const Emitter& e, ParticleTypeId type, int count) {
  const PartType* t = type_get(type);
  if (!t || count <= 0) return;
  log_burst(id, type, (e.xmin + e.xmax) / 2, (e.ymin + e.ymax) / 2, count);
  for (int i = 0; i < count; ++i) {
    Point at = region_point(e);
    spawn(*t, type, at.x, at.y, -1);
  }
}

void PartSystem::update() {
  // Streams first, so their particles move in the step they are born, as a
  // burst made by an instance's step does.
  for (size_t i = 0; i < emitters.size(); ++i) {
    if (!emitters[i] || emitters[i]->stream_count == 0) continue;
    int n = emitters[i]->stream_count;
    // A negative count is a chance of one particle per step: -5 rolls from 1 to 5 and spawns only
    // on a 1.
    if (n < 0) n = irandom_range_unscripted(1, -n) == 1 ? 1 : 0;
    Emitter e = *emitters[i];
    spawn_from(e, e.stream_type, n);
  }
  for (Particle& p : particles) {
    if (p.gravity != 0) {
      // Adds gravity to the velocity as horizontal and vertical parts, v growing down the screen.
      // Speed 3 in direction 0 with gravity 4 towards 270 gives h = 3 and v = 4, so speed 5 and a
      // direction of about -53 degrees. The parts come from the speed without wobble, so the
      // swings do not feed into it.
      double h = p.speed * std::cos(p.direction * deg) + p.gravity * std::cos(p.gravity_dir * deg);
      double v = -p.speed * std::sin(p.direction * deg) - p.gravity * std::sin(p.gravity_dir * deg);
      p.speed = std::hypot(h, v);
      // At a standstill there is no direction to work out, and the old one is kept instead of
      // being reset by atan2(0, 0).
      if (p.speed != 0) p.direction = std::atan2(-v, h) / deg;
    }
    double dir = p.direction + p.wdir.at(p.age);
    double spd = p.speed + p.wspeed.at(p.age);
    p.x += spd * std::cos(dir * deg);
    p.y -= spd * std::sin(dir * deg);
    // The increments follow the move, so the first step uses the speed and direction rolled at
    // birth, changed only by gravity and wobble.
    p.speed += p.speed_incr;
    p.direction += p.dir_incr;
    p.size += p.size_incr;
    p.angle += p.angle_incr;
    ++p.age;
  }
  // Runs after ageing, so a particle of life 1 goes in its first update; one born from a stream in
  // this same call is never drawn. erase_if keeps the rest in birth order, which is also the
  // drawing order.
  std::erase_if(particles, [](const Particle& p) { return p.age >= p.life; });
}

void PartSystem::draw() const {
  int shapes = sprite_find(particle_shape_sheet);
  // One batch for each run of particles that share a blend mode, so that
  // the drawing order stays the particles' own.
  static std::vector<SpriteDraw> batch;
  // The batch is static to reuse its memory from call to call, and is shared by all systems, so it
  // has to start empty.
  batch.clear();
  bool additive = false;
  auto flush = [&] {
    if (!batch.empty()) draw_sprite_batch(batch, additive ? Blend::additive : Blend::normal);
    batch.clear();
  };
  for (const Particle& p : particles) {
    if (!p.use_sprite && shapes < 0) continue;  // headless without the sheet
    Look k = look_of(p, shapes);
    if (k.sprite < 0) continue;
    // The pending batch must go out before `additive` changes, because flush reads the blend mode
    // at the moment it runs. Particles alternating between modes therefore cost one batch each.
    if (p.additive != additive) {
      flush();
      additive = p.additive;
    }
    batch.push_back({k.sprite, static_cast<double>(k.frame), p.x, p.y, k.size * p.xscale,
                     k.size * p.yscale, k.angle, k.colour, k.alpha});
  }
  // Sends the last run, which no change of blend mode has flushed.
  flush();
}

// The setters below go through this, so setting anything on an unknown or destroyed type does
// nothing.
template <class F>
void with_type(ParticleTypeId id, F&& f) {
  if (PartType* t = type_get(id)) f(*t);
}

}  // namespace

// ---- Types --------------------------------------------------------------

ParticleTypeId part_type_create() {
  store().types.emplace_back(PartType{});
  return static_cast<ParticleTypeId>(store().types.size()) - 1;
}

// Particles already born live on with what they copied at birth; only new spawns of this type
// stop.
void part_type_destroy(ParticleTypeId type) {
  if (type_get(type)) store().types[type].reset();
}

bool part_type_exists(ParticleTypeId type) { return type_get(type) != nullptr; }

void part_type_shape(ParticleTypeId type, ParticleShape shape) {
  with_type(type, [&](PartType& t) {
    t.shape = shape;
    t.use_sprite = false;
  });
}

void part_type_sprite(ParticleTypeId type, int sprite, bool animate, bool stretch, bool random) {
  with_type(type, [&](PartType& t) {
    t.use_sprite = true;
    t.sprite = sprite;
    t.animate = animate;
    t.stretch = stretch;
    t.random_frame = random;
  });
}

void part_type_size(ParticleTypeId type, double min, double max, double incr, double wiggle) {
  with_type(type, [&](PartType& t) { t.size = {min, max, incr, wiggle}; });
}

void part_type_scale(ParticleTypeId type, double xscale, double yscale) {
  with_type(type, [&](PartType& t) {
    t.xscale = xscale;
    t.yscale = yscale;
  });
}

void part_type_orientation(ParticleTypeId type, double min, double max, double incr, double wiggle,
                           bool relative) {
  with_type(type, [&](PartType& t) {
    t.angle = {min, max, incr, wiggle};
    t.relative = relative;
  });
}

void part_type_direction(ParticleTypeId type, double min, double max, double incr, double wiggle) {
  with_type(type, [&](PartType& t) { t.direction = {min, max, incr, wiggle}; });
}

void part_type_speed(ParticleTypeId type, double min, double max, double incr, double wiggle) {
  with_type(type, [&](PartType& t) { t.speed = {min, max, incr, wiggle}; });
}

void part_type_gravity(ParticleTypeId type, double amount, double direction) {
  with_type(type, [&](PartType& t) {
    t.gravity = amount;
    t.gravity_dir = direction;
  });
}

void part_type_colour1(ParticleTypeId type, int c) {
  with_type(type, [&](PartType& t) { t.colour = {1, {c, c, c}}; });
}

void part_type_colour2(ParticleTypeId type, int c1, int c2) {
  with_type(type, [&](PartType& t) { t.colour = {2, {c1, c2, c2}}; });
}

void part_type_colour3(ParticleTypeId type, int c1, int c2, int c3) {
  with_type(type, [&](PartType& t) { t.colour = {3, {c1, c2, c3}}; });
}

void part_type_alpha1(ParticleTypeId type, double a) {
  with_type(type, [&](PartType& t) { t.alpha = {1, {a, a, a}}; });
}

void part_type_alpha2(ParticleTypeId type, double a1, double a2) {
  with_type(type, [&](PartType& t) { t.alpha = {2, {a1, a2, a2}}; });
}

void part_type_alpha3(ParticleTypeId type, double a1, double a2, double a3) {
  with_type(type, [&](PartType& t) { t.alpha = {3, {a1, a2, a3}}; });
}

void part_type_blend(ParticleTypeId type, bool additive) {
  with_type(type, [&](PartType& t) { t.additive = additive; });
}

// Read once at birth, so particles in flight keep the life they rolled.
void part_type_life(ParticleTypeId type, int min, int max) {
  with_type(type, [&](PartType& t) {
    t.life_min = min;
    t.life_max = max;
  });
}

// ---- Systems ------------------------------------------------------------

ParticleSystemId part_system_create() {
  auto& systems = store().systems;
  auto sys = std::make_unique<PartSystem>();
  // The id is taken before the push, when the size equals the index the system is about to get.
  sys->id = static_cast<ParticleSystemId>(systems.size());
  store().live.push_back(sys->id);
  systems.push_back(std::move(sys));
  return systems.back()->id;
}

void part_system_destroy(ParticleSystemId system) {
  PartSystem* sys = system_get(system);
  if (!sys) return;
  // Leaving the live list stops updates at once, while the emptied shell stays in `systems` so
  // that later ids still match their index.
  std::erase(store().live, system);
  sys->alive = false;
  sys->particles = {};
  sys->emitters = {};
}

bool part_system_exists(ParticleSystemId system) { return system_get(system) != nullptr; }

void part_system_depth(ParticleSystemId system, double depth) {
  if (PartSystem* sys = system_get(system)) sys->depth = depth;
}

void part_system_clear(ParticleSystemId system) {
  if (PartSystem* sys = system_get(system)) sys->particles.clear();
}

int part_particles_count(ParticleSystemId system) {
  PartSystem* sys = system_get(system);
  return sys ? static_cast<int>(sys->particles.size()) : 0;
}

void part_particles_create(ParticleSystemId system, double x, double y, ParticleTypeId type,
                           int count) {
  part_particles_create_colour(system, x, y, type, -1, count);
}

void part_particles_create_colour(ParticleSystemId system, double x, double y, ParticleTypeId type,
                                  int colour, int count) {
  PartSystem* sys = system_get(system);
  const PartType* t = type_get(type);
  // Checked before logging, so a burst that makes nothing leaves no entry. Any colour from 0 up,
  // black included, overrides the type's ramp, and a negative one leaves the ramp in use.
  if (!sys || !t || count <= 0) return;
  log_burst(system, type, x, y, count);
  for (int i = 0; i < count; ++i) sys->spawn(*t, type, x, y, colour);
}

// ---- Emitters -----------------------------------------------------------

ParticleEmitterId part_emitter_create(ParticleSystemId system) {
  PartSystem* sys = system_get(system);
  if (!sys) return -1;
  // Emitter ids count from 0 within each system, so they mean nothing without the system's id.
  // Until a region is set, the emitter spawns at the point (0, 0).
  sys->emitters.emplace_back(Emitter{});
  return static_cast<ParticleEmitterId>(sys->emitters.size()) - 1;
}

void part_emitter_destroy(ParticleSystemId system, ParticleEmitterId emitter) {
  PartSystem* sys = system_get(system);
  if (sys && sys->emitter(emitter)) sys->emitters[emitter].reset();
}

bool part_emitter_exists(ParticleSystemId system, ParticleEmitterId emitter) {
  PartSystem* sys = system_get(system);
  return sys && sys->emitter(emitter);
}

void part_emitter_region(ParticleSystemId system, ParticleEmitterId emitter, double xmin,
                         double xmax, double ymin, double ymax, EmitterShape shape,
                         EmitterSpread spread) {
  PartSystem* sys = system_get(system);
  Emitter* e = sys ? sys->emitter(emitter) : nullptr;
  if (!e) return;
  // Bounds either way round make the same region: points are rolled
  // about the centre.
  e->xmin = xmin;
  e->xmax = xmax;
  e->ymin = ymin;
  e->ymax = ymax;
  e->shape = shape;
  e->spread = spread;
}

void part_emitter_burst(ParticleSystemId system, ParticleEmitterId emitter, ParticleTypeId type,
                        int count) {
  PartSystem* sys = system_get(system);
  Emitter* e = sys ? sys->emitter(emitter) : nullptr;
  if (e) sys->spawn_from(*e, type, count);
}

void part_emitter_stream(ParticleSystemId system, ParticleEmitterId emitter, ParticleTypeId type,
                         int count) {
  PartSystem* sys = system_get(system);
  Emitter* e = sys ? sys->emitter(emitter) : nullptr;
  if (!e) return;
  // Nothing is spawned here: the stream starts at the system's next update and runs until the
  // count is set to 0 or the emitter or system is destroyed. The type is looked up again at each
  // step.
  e->stream_type = type;
  e->stream_count = count;
}

// ---- The frame loop's side ----------------------------------------------

void particles_update() {
  Store& s = store();
  for (ParticleSystemId id : s.live) s.systems[static_cast<size_t>(id)]->update();
}

// This is the store's own list, in creation order, so creating or destroying a system while
// walking it breaks the walk.
const std::vector<ParticleSystemId>& part_systems_live() { return store().live; }

double part_system_get_depth(ParticleSystemId system) {
  const PartSystem* sys = system_get(system);
  return sys ? sys->depth : 0;
}

void part_system_draw(ParticleSystemId system) {
  if (const PartSystem* sys = system_get(system)) sys->draw();
}

// Types and systems must go together: particles and streams hold type ids, which would otherwise
// come to mean new types. Whether logging is on is left unchanged.
void particles_reset() {
  Store& s = store();
  s.systems.clear();
  s.live.clear();
  s.types.clear();
  s.log.clear();
}

// ---- Recording ----------------------------------------------------------

void particle_log_enable(bool on) { store().logging = on; }
const std::vector<ParticleBurst>& particle_log() { return store().log; }
void particle_log_clear() { store().log.clear(); }

std::vector<ParticleView> part_particles(ParticleSystemId system) {
  std::vector<ParticleView> out;
  PartSystem* sys = system_get(system);
  if (!sys) return out;
  out.reserve(sys->particles.size());
  int shapes = sprite_find(particle_shape_sheet);
  for (const Particle& p : sys->particles) {
    // Uses the same look_of as drawing, so the values match what is drawn. Particles that draw
    // would skip are listed too, with a negative sprite.
    Look k = look_of(p, shapes);
    out.push_back({p.x, p.y, k.size, k.angle, k.direction, k.speed, p.xscale, p.yscale, p.age,
                   p.life, k.colour, k.alpha, p.use_sprite ? -1 : static_cast<int>(p.shape),
                   k.sprite, k.frame, p.additive});
  }
  return out;
}

}  // namespace plat
