// The particle presets: each shared preset is wired to its own pair of
// record fields and its particles are born with the settings of the
// preset; the private ones fill the fields of the object that runs them.
#include "ui/particle_presets.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/draw.hpp"
#include "platform/particles.hpp"
#include "platform/runtime.hpp"
#include "state/obj_global_controll.hpp"
#include "support/harness.hpp"

namespace {

using plat::ParticleShape;
using state::obj_global_controll;
constexpr int C(int r, int g, int b) { return plat::make_colour(r, g, b); }

// What a fresh particle of a preset looks like at birth.
struct Birth {
  // Field names as text: the harness looks the handles up in the record by name, so one test body
  // serves all presets.
  const char* system_field;
  const char* type_field;
  ParticleShape shape;
  double size_lo, size_hi;  // wiggle included
  // Degrees, with 90 pointing up. The bounds may lie below 0 or above 360, because wiggle is added
  // to the direction and the sum is compared as it is, without being wrapped.
  double dir_lo, dir_hi;
  double speed_lo, speed_hi;
  // Counted in steps.
  int life_lo, life_hi;
  int colour;  // the first colour of the ramp
  double alpha;
  bool additive;
  double xscale, yscale;
};

// clang-format off
const Birth births[] = {
    // system            type            shape                    size         direction     speed     life      first colour      alpha blend  scale
    {"prevrmain",        "prevr",        ParticleShape::circle,    1, 1,        90, 90,       1, 2,     10, 40,   C(255,255,255),   0.1,  true,  1, 1},
    {"smash1main",       "smash1",       ParticleShape::line,      0.3, 0.5,    220, 220,     1, 4,     1, 20,    C(192,192,192),   0.1,  true,  1, 1},
    {"smash2main",       "smash2",       ParticleShape::star,      0.3, 0.6,    0, 360,       2, 4,     10, 30,   C(255,255,255),   0.5,  true,  1, 1},
    {"oglushenmain",     "oglushen",     ParticleShape::star,      0, 0.5,      180, 180,     2, 2,     100, 100, C(255,255,255),   0.5,  true,  1, 1},
    {"poisonmain",       "poison",       ParticleShape::ring,      0.1, 0.6,    50, 130,      1, 4,     10, 30,   C(0,128,64),      0.4,  false, 1, 1},
    {"fireballudarmain", "fireballudar", ParticleShape::pixel,     5, 5,        -30, 390,     3, 3,     10, 20,   C(255,255,128),   1,    true,  1, 1},
    {"sundukmain",       "sunduk",       ParticleShape::star,      0.1, 0.2,    85, 95,       3, 5,     10, 20,   C(255,255,255),   0.6,  true,  1, 1},
    {"cubokhpmain",      "cubokhp",      ParticleShape::line,      0.1, 0.4,    80, 100,      5, 5,     5, 20,    C(128,0,0),       0.5,  false, 1, 1},
    {"psmain",           "pt1",          ParticleShape::spark,     0, 0.3,      70, 110,      1, 6,     30, 30,   C(192,192,192),   0.3,  false, 1, 1},
    {"levelupmain",      "levelup",      ParticleShape::line,      0.1, 0.4,    80, 100,      4, 4,     20, 30,   C(255,255,255),   0.3,  true,  1, 1},
    {"manaupmain",       "manaup",       ParticleShape::star,      0.1, 0.4,    -10, 190,     1, 4,     20, 50,   C(128,128,192),   0.2,  true,  1, 1},
    {"hpupmain",         "hpup",         ParticleShape::spark,     0.1, 0.4,    -10, 190,     1, 4,     20, 50,   C(255,0,0),       0.2,  true,  1, 1},
    {"magshitmain",      "magshit",      ParticleShape::disk,      0.2, 1,      270, 270,     0, 0,     10, 10,   C(255,255,255),   0.5,  true,  1, 1},
    {"firebombmain",     "firebomb",     ParticleShape::circle,    0.9, 1,      240, 300,     5, 5,     25, 25,   C(255,255,255),   0.5,  false, 1, 0.7},
    {"strahmain",        "strah",        ParticleShape::ring,      1, 1,        0, 360,       0, 0,     30, 30,   C(192,192,192),   0.5,  false, 1, 1},
    {"fireballmain",     "fireball",     ParticleShape::pixel,     5, 5,        -30, 30,      3, 3,     10, 20,   C(255,255,128),   1,    true,  1, 1},
    {"coldudarmain",     "coldudar",     ParticleShape::pixel,     5, 5,        -30, 390,     3, 3,     10, 20,   C(128,255,255),   1,    true,  1, 1},
    {"zamorozmain",      "zamoroz",      ParticleShape::snow,      0.2, 0.3,    -30, 30,      2, 5,     30, 30,   C(128,255,255),   0.4,  true,  1, 1},
    {"bossmain",         "boss",         ParticleShape::ring,      0.8, 1.2,    -50, 410,     0, 0,     30, 30,   C(128,64,64),     0.2,  true,  1, 0.9},
    {"vihrmain",         "vihr",         ParticleShape::line,      0, 2,        0, 0,         30, 30,   30, 30,   C(192,192,192),   0.4,  true,  1, 1},
    {"luchmain",         "luch",         ParticleShape::line,      1, 2,        0, 0,         10, 10,   30, 30,   C(255,255,128),   0.1,  true,  1, 1},
};
// clang-format on

class SharedPreset : public ::testing::TestWithParam<Birth> {};

TEST_P(SharedPreset, ParticlesAreBornWithItsSettings) {
  const Birth& b = GetParam();
  test::Harness h(17);
  // Creating the record runs the set-ups, so its fields already hold live handles here. They are
  // stored as doubles and cast back to int for the particle calls.
  obj_global_controll& g = *state::create_record();
  int system = static_cast<int>(h.get(g, b.system_field));
  int type = static_cast<int>(h.get(g, b.type_field));
  ASSERT_TRUE(plat::part_system_exists(system));
  ASSERT_TRUE(plat::part_type_exists(type));
  // All sixty are born at one point, and no step is run before they are read, so what comes back
  // is their state at birth, before any growth, fading or motion. A single particle would say
  // little about a range.
  plat::part_particles_create(system, 100, 200, type, 60);
  auto born = plat::part_particles(system);
  ASSERT_EQ(born.size(), 60u);
  // Starting values that any real life replaces: a huge minimum and a zero maximum. The count
  // checked just before ensures that the loop runs.
  int life_lo = 1 << 30, life_hi = 0;
  for (const auto& p : born) {
    EXPECT_EQ(p.shape, static_cast<int>(b.shape));
    // The tiny margin absorbs rounding when a value falls on the edge of its range, or when low
    // and high are equal.
    EXPECT_GE(p.size, b.size_lo - 1e-9);
    EXPECT_LE(p.size, b.size_hi + 1e-9);
    EXPECT_GE(p.direction, b.dir_lo - 1e-9);
    EXPECT_LE(p.direction, b.dir_hi + 1e-9);
    EXPECT_GE(p.speed, b.speed_lo - 1e-9);
    EXPECT_LE(p.speed, b.speed_hi + 1e-9);
    EXPECT_EQ(p.colour, b.colour);
    EXPECT_DOUBLE_EQ(p.alpha, b.alpha);
    EXPECT_EQ(p.additive, b.additive);
    EXPECT_DOUBLE_EQ(p.xscale, b.xscale);
    EXPECT_DOUBLE_EQ(p.yscale, b.yscale);
    life_lo = std::min(life_lo, p.life);
    life_hi = std::max(life_hi, p.life);
  }
  // Checks that the shortest and longest lives stay inside the range; a random burst need not
  // reach either end.
  EXPECT_GE(life_lo, b.life_lo);
  EXPECT_LE(life_hi, b.life_hi);
}

// Runs the test once per row and names each run after its type field, so these names have to be
// unique and usable as identifiers.
INSTANTIATE_TEST_SUITE_P(TwentyOne, SharedPreset, ::testing::ValuesIn(births),
                         [](const auto& info) { return std::string(info.param.type_field); });

TEST(SharedPresets, TheFireImpactIsSetUpTwiceAndTheFirstIsLetGo) {
  test::Harness h;
  obj_global_controll& g = *state::create_record();
  // The second set-up comes after the fireball's: its handles are newer.
  EXPECT_GT(g.fireballudarmain, g.fireballmain);
  EXPECT_GT(g.fireballudar, g.fireball);
  // Twenty-two set-ups made 22 systems; the first fire impact's is gone.
  int live = 0;
  // Goes through the handles from 0 to that of the last preset, counting those that still exist:
  // 22 were made and one was let go.
  for (int s = 0; s <= static_cast<int>(g.luchmain); ++s) live += plat::part_system_exists(s);
  EXPECT_EQ(live, 21);
}

TEST(SharedPresets, StrahOrientationFollowsTheMotion) {
  test::Harness h;
  obj_global_controll& g = *state::create_record();
  plat::part_particles_create(int(g.strahmain), 0, 0, int(g.strah), 20);
  // Strah flies in any direction, so an angle fixed at one value would fail for nearly all of the
  // twenty.
  for (const auto& p : plat::part_particles(int(g.strahmain)))
    EXPECT_NEAR(p.angle, p.direction, 1e-9);
}

TEST(SharedPresets, AUsersChangeToASharedTypeStaysForLaterBursts) {
  test::Harness h;
  obj_global_controll& g = *state::create_record();
  // A chalice of mana recolours the preset; every later burst shows it.
  plat::part_type_colour3(int(g.cubokhp), C(0, 0, 128), C(0, 0, 255), C(0, 255, 255));
  plat::part_particles_create(int(g.cubokhpmain), 0, 0, int(g.cubokhp), 3);
  for (const auto& p : plat::part_particles(int(g.cubokhpmain))) EXPECT_EQ(p.colour, C(0, 0, 128));
}

// An effect object with its own preset fields, as the bolts and the
// transition's objects have.
class obj_test_effect : public plat::Kind<obj_test_effect> {
 public:
  static constexpr const char* kind_name = "obj_test_effect";
  // Each pair is a system handle and a type handle, at -1 until a preset writes to it. The presets
  // reach these members by name, so the names must stay as the presets spell them.
  double teleportmain = -1, teleport = -1;
  double molniyamain = -1, molniya = -1;
  double oskolkimain = -1, oskolki = -1;
  double saveclosemain = -1, saveclose = -1;
  double saveudarmain = -1, saveudar = -1;
  // The light preset has a third handle, for the emitter that keeps its stream going.
  double lightmain = -1, light = -1, lightemit = -1;
};

TEST(PrivatePresets, FillTheRunnersOwnFields) {
  test::Harness h;
  // The test only borrows the pointer; it never deletes the object.
  auto* e = plat::instance_create<obj_test_effect>(50, 60);
  ui::scr_effect_teleport(*e);
  ui::scr_effect_molniya(*e);
  ui::scr_effect_oskolki(*e);
  ui::scr_effect_save_close(*e);
  ui::scr_effect_save_udar(*e);
  for (double handle :
       {e->teleportmain, e->molniyamain, e->oskolkimain, e->saveclosemain, e->saveudarmain})
    EXPECT_TRUE(plat::part_system_exists(static_cast<int>(handle)));
  for (double handle : {e->teleport, e->molniya, e->oskolki, e->saveclose, e->saveudar})
    EXPECT_TRUE(plat::part_type_exists(static_cast<int>(handle)));

  // Running it again makes a fresh pair.
  double first = e->teleportmain;
  // The fields are overwritten with new handles, so the earlier pair can no longer be reached
  // through the object.
  ui::scr_effect_teleport(*e);
  EXPECT_NE(e->teleportmain, first);
}

TEST(PrivatePresets, TheLightningIsAimedAlongItsBolt) {
  test::Harness h;
  auto* bolt = plat::instance_create<obj_test_effect>(0, 0);
  // Has to be set before the preset runs, since the direction is taken from the object at that
  // moment.
  bolt->direction = 135;
  ui::scr_effect_molniya(*bolt);
  plat::part_particles_create(int(bolt->molniyamain), 0, 0, int(bolt->molniya), 10);
  for (const auto& p : plat::part_particles(int(bolt->molniyamain))) {
    EXPECT_DOUBLE_EQ(p.direction, 135);
    EXPECT_DOUBLE_EQ(p.angle, 135);
    // A negative speed moves the particles backwards: they point along 135 degrees but travel the
    // opposite way.
    EXPECT_DOUBLE_EQ(p.speed, -55);
    EXPECT_DOUBLE_EQ(p.yscale, 0.3);
  }
}

TEST(PrivatePresets, ShardsFallUnderGravity) {
  test::Harness h;
  // The tests that run steps start the runtime first; those that only look at newborn particles do
  // without it.
  plat::runtime_start();
  auto* e = plat::instance_create<obj_test_effect>(0, 0);
  ui::scr_effect_oskolki(*e);
  plat::part_particles_create(int(e->oskolkimain), 0, 0, int(e->oskolki), 10);
  // A copy taken before any step, to hold against the same shards after twenty.
  auto first = plat::part_particles(int(e->oskolkimain));
  h.step(20);
  auto later = plat::part_particles(int(e->oskolkimain));
  // No shard may have died in between, or the two averages would be over different particles.
  ASSERT_EQ(first.size(), later.size());
  // Thrown upward at 3..5 px a step, 0.1 px a step a step pulls them down:
  // 20 steps later they rise about 2 px a step slower on average.
  auto rise = [](const std::vector<plat::ParticleView>& ps) {
    double sum = 0;
    // The upward part of the motion: speed 4 at 90 degrees counts as 4, and at 0 degrees as 0. The
    // angle is turned into radians for the sine.
    for (const auto& p : ps) sum += p.speed * std::sin(p.direction * 3.14159265358979 / 180);
    return sum / static_cast<double>(ps.size());
  };
  // Twenty steps at 0.1 should take off 2; the limit of 1.5 leaves some room.
  EXPECT_LT(rise(later), rise(first) - 1.5);
}

TEST(PrivatePresets, DrainBurstsTwentyOverTheSquareAndIsReleasedWhenSpent) {
  test::Harness h;
  plat::runtime_start();
  auto* enemy = plat::instance_create<obj_test_effect>(300, 400);
  enemy->depth = -400;
  // The drain call does not hand back its particle system, so the log is how the test finds it. It
  // is cleared first, so that the single entry expected afterwards is this burst.
  plat::particle_log_enable(true);
  plat::particle_log_clear();
  ui::scr_hp_visosal(*enemy, 300, 400);
  ASSERT_EQ(plat::particle_log().size(), 1u);
  int system = plat::particle_log()[0].system;
  auto born = plat::part_particles(system);
  ASSERT_EQ(born.size(), 20u);
  for (const auto& p : born) {
    // The burst is centred on 300, 400 and reaches 20 px to each side.
    EXPECT_GE(p.x, 280);
    EXPECT_LE(p.x, 320);
    EXPECT_GE(p.y, 380);
    EXPECT_LE(p.y, 420);
    EXPECT_EQ(p.colour, C(128, 0, 0));
  }
  h.step(30);  // the shortest life: some may still fly
  EXPECT_TRUE(plat::part_system_exists(system));
  // Makes 42 steps in all. The system must outlast the first particles to die and go only once the
  // last one has.
  h.step(12);  // longer than any of them lives
  EXPECT_FALSE(plat::part_system_exists(system)) << "a spent burst is released";
  ui::scr_mana_visosal(*enemy, 300, 400);
  // The newest entry, since the log still holds the first burst.
  int mana_system = plat::particle_log().back().system;
  for (const auto& p : plat::part_particles(mana_system)) EXPECT_EQ(p.colour, C(0, 0, 255));
}

TEST(PrivatePresets, HolyStrikeStreamsFiveAStepUntilItsEmitterGoes) {
  test::Harness h;
  plat::runtime_start();
  auto* e = plat::instance_create<obj_test_effect>(200, 300);
  // The three fields are passed one by one and filled in by the call, so the handles used below
  // are read after it.
  ui::scr_light_udar(*e, -2117, e->lightmain, e->light, e->lightemit);
  h.step();
  // The stream starts with the first step, not with the call. Two more steps bring the count to
  // 15, as no particle is old enough to die yet.
  EXPECT_EQ(plat::part_particles_count(int(e->lightmain)), 5);
  h.step(2);
  EXPECT_EQ(plat::part_particles_count(int(e->lightmain)), 15);
  // Ends the stream but leaves the system, so particles already in flight live out their time.
  // Twenty steps are more than their life of 15, and the count falls to 0.
  plat::part_emitter_destroy(int(e->lightmain), int(e->lightemit));
  h.step(20);
  EXPECT_EQ(plat::part_particles_count(int(e->lightmain)), 0) << "life 15: all gone";
}

}  // namespace
