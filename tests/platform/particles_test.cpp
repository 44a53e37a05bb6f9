// Particle types, systems and emitters driven through the real frame loop.
#include "platform/particles.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/runtime.hpp"
#include "support/harness.hpp"

namespace {

using plat::ParticleShape;

constexpr int kRed = plat::make_colour(255, 0, 0);

// A bare instance with no handlers. Tests give it a sheet and a depth so that its draw call shows
// where a system falls in the drawing order.
class obj_marker : public plat::Kind<obj_marker> {
 public:
  static constexpr const char* kind_name = "test_particle_marker";
};

// Registers the sheet that shape particles draw from, one frame for each ParticleShape, with the
// origin in the middle so they turn and scale about their own position. Tests that leave this out
// get particles that move but draw no sprites.
int add_shape_sheet() {
  plat::SpriteInfo s;
  s.name = plat::particle_shape_sheet;
  s.frames = plat::particle_shape_count;
  s.w = s.h = plat::particle_shape_size;
  s.xorig = s.yorig = plat::particle_shape_size / 2;
  return plat::sprite_add(s);
}

int add_sheet(const std::string& name, int frames) {
  plat::SpriteInfo s;
  s.name = name;
  s.frames = frames;
  s.w = s.h = 16;
  return plat::sprite_add(s);
}

// A type that stands still for `life` steps, so only what a test sets moves.
plat::ParticleTypeId still_type(int life = 100) {
  auto t = plat::part_type_create();
  // Equal lower and upper bounds take the roll out of a range; the tests use the same trick for
  // speed, direction, size and orientation.
  plat::part_type_life(t, life, life);
  return t;
}

// Returns copies, so the result outlives a later draw_log_clear. A test that counts calls for one
// frame has to clear the log before that step, or step only once.
std::vector<plat::DrawCall> sprite_calls(int sheet) {
  std::vector<plat::DrawCall> out;
  for (const auto& c : plat::draw_log())
    if (c.type == plat::DrawKind::sprite && c.sheet == sheet) out.push_back(c);
  return out;
}

class Particles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The room has to exist before the runtime starts. The particle log is emptied last, so each
    // test counts only its own bursts.
    plat::room_add({"r", 480, 800, {}});
    plat::runtime_start();
    plat::particle_log_enable(true);
    plat::particle_log_clear();
  }
  void TearDown() override {
    plat::particle_log_enable(false);
    // Detaches any backend still set, since a test's recorder is a local that is gone by now.
    plat::render_set_backend(nullptr);
  }
  test::Harness h;
  test::CatalogueScope catalogue_{test::CatalogueScope::With::none};
};

// ---- Determinism and life -------------------------------------------------

std::vector<plat::ParticleView> seeded_run(std::uint64_t seed) {
  // Each run builds its own harness from the seed, so nothing carries over from the run before.
  // The type then uses wide ranges and wiggles, giving the seed many values to affect.
  test::Harness h(seed);
  plat::room_add({"r", 480, 800, {}});
  plat::runtime_start();
  auto sys = plat::part_system_create();
  auto t = plat::part_type_create();
  plat::part_type_size(t, 0.2, 0.6, 0.01, 0.1);
  plat::part_type_orientation(t, 0, 360, 2, 5, false);
  plat::part_type_direction(t, 0, 360, 1, 10);
  plat::part_type_speed(t, 1, 3, 0, 1);
  plat::part_type_gravity(t, 0.1, 270);
  plat::part_type_life(t, 20, 40);
  plat::part_particles_create(sys, 240, 400, t, 25);
  h.step(10);
  return plat::part_particles(sys);
}

// Compares doubles with exact equality on purpose: a replay from one seed must give the same bits,
// not merely close values. Particles are matched by position in the list, so their order counts
// too.
bool same(const std::vector<plat::ParticleView>& a, const std::vector<plat::ParticleView>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].size != b[i].size ||
        a[i].angle != b[i].angle || a[i].life != b[i].life)
      return false;
  return true;
}

TEST(ParticlesSeeded, SameSeedRepeatsTheBurstExactlyAndAnotherSeedDoesNot) {
  auto first = seeded_run(7);
  auto again = seeded_run(7);
  auto other = seeded_run(8);
  // Two empty lists would compare as the same, so the count is settled first.
  ASSERT_EQ(first.size(), 25u);
  EXPECT_TRUE(same(first, again));
  EXPECT_FALSE(same(first, other));
}

TEST_F(Particles, EveryParticleLivesWithinTheLifeRange) {
  auto sys = plat::part_system_create();
  auto t = plat::part_type_create();
  plat::part_type_life(t, 5, 12);
  plat::part_particles_create(sys, 0, 0, t, 60);
  std::set<int> lives;
  for (const auto& p : plat::part_particles(sys)) lives.insert(p.life);
  // The set is sorted, so its first and last entries are the shortest and longest life rolled.
  EXPECT_GE(*lives.begin(), 5);
  EXPECT_LE(*lives.rbegin(), 12);
  EXPECT_GT(lives.size(), 3u);  // rolled, not one value for all
  h.step(4);
  EXPECT_EQ(plat::part_particles_count(sys), 60);  // none dies before the shortest life
  h.step(7);
  // After 11 steps only particles that rolled the full 12 are left. With 60 rolls over eight
  // values, at least one such roll is all but certain.
  EXPECT_GT(plat::part_particles_count(sys), 0);
  h.step(1);
  EXPECT_EQ(plat::part_particles_count(sys), 0);  // all gone after the longest life
}

TEST_F(Particles, ALifeBelowOneStillLivesOneStep) {
  auto sys = plat::part_system_create();
  // A life of 0 is raised to one step, so the particles exist until the first step has run instead
  // of dying at birth.
  auto t = still_type(0);
  plat::part_particles_create(sys, 0, 0, t, 3);
  EXPECT_EQ(plat::part_particles_count(sys), 3);
  h.step();
  EXPECT_EQ(plat::part_particles_count(sys), 0);
}

// ---- Motion -------------------------------------------------------------------

struct MotionCase {
  const char* name;
  double speed, speed_incr, dir, dir_incr, gravity, gravity_dir;
  int steps;
  double dx, dy;
};

TEST_F(Particles, SpeedDirectionAndGravityMoveAsComputed) {
  // The expected offsets fix the order within a step. Gravity joins the motion before the move:
  // 0.5 from rest gives 0.5 + 1 + 1.5 = 3. The changes to speed and direction come after it: speed
  // 1 with 0.5 a step gives 1 + 1.5 + 2 = 4.5, and a 90 degree turn goes right first, then up.
  const MotionCase cases[] = {
      {"right", 2, 0, 0, 0, 0, 0, 3, 6, 0},
      {"up is minus y", 2, 0, 90, 0, 0, 0, 3, 0, -6},
      {"down", 1.5, 0, 270, 0, 0, 0, 2, 0, 3},
      {"negative speed goes backwards", -2, 0, 0, 0, 0, 0, 3, -6, 0},
      {"speed change per step", 1, 0.5, 0, 0, 0, 0, 3, 4.5, 0},
      {"turning", 1, 0, 0, 90, 0, 0, 2, 1, -1},
      {"gravity from rest", 0, 0, 0, 0, 0.5, 270, 3, 0, 3},
      {"gravity on a sideways throw", 2, 0, 0, 0, 0.1, 270, 2, 4, 0.3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the previous case's system and type, so only one particle is alive in each case.
    plat::particles_reset();
    auto sys = plat::part_system_create();
    auto t = still_type();
    plat::part_type_speed(t, c.speed, c.speed, c.speed_incr, 0);
    plat::part_type_direction(t, c.dir, c.dir, c.dir_incr, 0);
    plat::part_type_gravity(t, c.gravity, c.gravity_dir);
    plat::part_particles_create(sys, 100, 200, t, 1);
    h.step(c.steps);
    auto ps = plat::part_particles(sys);
    ASSERT_EQ(ps.size(), 1u);
    EXPECT_NEAR(ps[0].x, 100 + c.dx, 1e-9);
    EXPECT_NEAR(ps[0].y, 200 + c.dy, 1e-9);
  }
}

TEST_F(Particles, SizeAndOrientationChangeEachStep) {
  auto sys = plat::part_system_create();
  auto t = still_type();
  plat::part_type_size(t, 1, 1, 0.1, 0);
  plat::part_type_orientation(t, 10, 10, 5, 0, false);
  plat::part_particles_create(sys, 0, 0, t, 1);
  // Both values change by a fixed amount a step: 1 + 3 * 0.1 = 1.3 and 10 + 3 * 5 = 25.
  h.step(3);
  auto p = plat::part_particles(sys).at(0);
  EXPECT_NEAR(p.size, 1.3, 1e-9);
  EXPECT_NEAR(p.angle, 25, 1e-9);
}

TEST_F(Particles, AShrinkingParticleStopsAtSizeZeroInsteadOfTurningInsideOut) {
  int sheet = add_shape_sheet();
  auto sys = plat::part_system_create();
  auto t = still_type();
  plat::part_type_size(t, 0.2, 0.2, -0.1, 0);
  plat::part_particles_create(sys, 0, 0, t, 1);
  // Four steps of -0.1 from 0.2 would reach -0.2, and a negative scale would mirror the picture.
  // The size is held at exactly 0, and the particle lives on and still issues its draw call.
  h.step(4);
  EXPECT_EQ(plat::part_particles(sys).at(0).size, 0);
  auto calls = sprite_calls(sheet);
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back().xscale, 0);
  EXPECT_EQ(calls.back().yscale, 0);
}

TEST_F(Particles, RelativeOrientationFollowsTheDirectionOfMotion) {
  auto sys = plat::part_system_create();
  auto t = still_type();
  // With the last argument true the orientation is added to the current direction. Two steps of 10
  // bring the direction from 60 to 80, so the angle is 180 + 80 = 260.
  plat::part_type_orientation(t, 180, 180, 0, 0, true);
  plat::part_type_direction(t, 60, 60, 10, 0);
  plat::part_particles_create(sys, 0, 0, t, 1);
  h.step(2);
  auto p = plat::part_particles(sys).at(0);
  EXPECT_NEAR(p.direction, 80, 1e-9);
  EXPECT_NEAR(p.angle, 260, 1e-9);
}

// Each wiggled value wobbles within its amplitude and does not sit still.
TEST_F(Particles, WigglesWobbleWithinTheirAmplitude) {
  struct Case {
    const char* name;
    // A pointer to member lets one loop read whichever value the case wiggles. The setup lambdas
    // capture nothing, which is what lets them convert to plain function pointers.
    double plat::ParticleView::*field;
    void (*setup)(plat::ParticleTypeId);
    double base, amp;
  };
  // Each case pins its range to one value and sets the step change to 0, so the wiggle is the only
  // thing that can move the value.
  const Case cases[] = {
      {"size", &plat::ParticleView::size,
       [](plat::ParticleTypeId t) { plat::part_type_size(t, 1, 1, 0, 0.2); }, 1, 0.2},
      {"orientation", &plat::ParticleView::angle,
       [](plat::ParticleTypeId t) { plat::part_type_orientation(t, 90, 90, 0, 20, false); }, 90,
       20},
      {"direction", &plat::ParticleView::direction,
       [](plat::ParticleTypeId t) { plat::part_type_direction(t, 90, 90, 0, 10); }, 90, 10},
      {"speed", &plat::ParticleView::speed,
       [](plat::ParticleTypeId t) { plat::part_type_speed(t, 3, 3, 0, 1); }, 3, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    plat::particles_reset();
    auto sys = plat::part_system_create();
    auto t = still_type();
    c.setup(t);
    plat::part_particles_create(sys, 0, 0, t, 1);
    // Starting bounds far outside any real value, so the first sample replaces both.
    double lo = 1e9, hi = -1e9;
    for (int i = 0; i < 40; ++i) {
      h.step();
      double v = plat::part_particles(sys).at(0).*c.field;
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
    EXPECT_GE(lo, c.base - c.amp - 1e-9);
    EXPECT_LE(hi, c.base + c.amp + 1e-9);
    // The full swing is twice the amplitude, so this asks for more than half of it. Size with 0.2
    // may run from 0.8 to 1.2 and must cover more than 0.2.
    EXPECT_GT(hi - lo, c.amp);  // swings through most of its range
  }
}

TEST_F(Particles, WiggledDirectionBendsTheActualPath) {
  auto sys = plat::part_system_create();
  auto t = still_type();
  plat::part_type_speed(t, 2, 2, 0, 0);
  plat::part_type_direction(t, 0, 0, 0, 30);
  plat::part_particles_create(sys, 100, 100, t, 1);
  bool off_axis = false;
  for (int i = 0; i < 20; ++i) {
    h.step();
    // Without the wiggle, direction 0 would hold y at exactly 100. The result is latched because
    // the path may swing back across the axis before the last step.
    off_axis = off_axis || std::abs(plat::part_particles(sys).at(0).y - 100) > 1;
  }
  EXPECT_TRUE(off_axis);
}

// ---- Colour and opacity ramps --------------------------------------------------

struct RampCase {
  const char* name;
  int stops;
  int steps;  // of a 10-step life
  int colour;
  double alpha;
};

TEST_F(Particles, ColourAndAlphaRampsRunStartMiddleEnd) {
  // Blue stops at 250 so that its half is exactly 125; red's half, 127.5, shows that blends round
  // to the nearest value.
  const int red = plat::make_colour(255, 0, 0), green = plat::make_colour(0, 255, 0),
            blue = plat::make_colour(0, 0, 250);
  // Progress is steps over the life of 10. With three stops the middle one sits at half life: step
  // 2 is 0.4 of the way through the first half, giving red 255 * 0.6 = 153, green 102 and alpha
  // 0.2 + 0.4 * 0.8 = 0.52. Step 9 is 0.8 through the second half. Two stops blend straight across
  // the life.
  const RampCase cases[] = {
      {"three: start", 3, 0, red, 0.2},
      {"three: halfway into the first half", 3, 2, plat::make_colour(153, 102, 0), 0.52},
      {"three: middle of life", 3, 5, green, 1.0},
      {"three: near the end", 3, 9, plat::make_colour(0, 51, 200), 0.52},
      {"two: start", 2, 0, red, 0.2},
      {"two: middle is the blend", 2, 5, plat::make_colour(128, 0, 125), 0.3},
      {"one: constant", 1, 7, red, 0.2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    plat::particles_reset();
    auto sys = plat::part_system_create();
    auto t = still_type(10);
    if (c.stops == 3) {
      plat::part_type_colour3(t, red, green, blue);
      plat::part_type_alpha3(t, 0.2, 1.0, 0.4);
    } else if (c.stops == 2) {
      plat::part_type_colour2(t, red, blue);
      plat::part_type_alpha2(t, 0.2, 0.4);
    } else {
      plat::part_type_colour1(t, red);
      plat::part_type_alpha1(t, 0.2);
    }
    plat::part_particles_create(sys, 0, 0, t, 1);
    // Zero steps reads the particle as it was born. Nine is the most a life of 10 allows, since
    // the tenth step removes it and at(0) would throw.
    h.step(c.steps);
    auto p = plat::part_particles(sys).at(0);
    EXPECT_EQ(p.colour, c.colour);
    EXPECT_NEAR(p.alpha, c.alpha, 1e-9);
  }
}

TEST_F(Particles, AChangedColourShowsOnParticlesAlreadyBorn) {
  int sheet = add_shape_sheet();
  auto sys = plat::part_system_create();
  auto t = still_type();
  plat::part_type_colour3(t, kRed, kRed, kRed);
  plat::part_particles_create(sys, 0, 0, t, 1);
  h.step();
  ASSERT_EQ(sprite_calls(sheet).back().colour, kRed);
  // Colour and alpha are looked up from the type as the particle is shown, not stored at birth, so
  // this change reaches the particle created above.
  plat::part_type_colour3(t, plat::c_white, plat::c_white, plat::c_white);
  plat::part_type_alpha1(t, 0.25);
  // Drops the red call from the first step, so the count of one covers only the frame after the
  // change.
  plat::draw_log_clear();
  h.step();
  auto calls = sprite_calls(sheet);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].colour, plat::c_white);
  EXPECT_EQ(calls[0].alpha, 0.25);
}

TEST_F(Particles, AChangedDirectionAimsOnlyLaterBursts) {
  auto sys = plat::part_system_create();
  auto t = still_type();
  plat::part_type_speed(t, 1, 1, 0, 0);
  plat::part_type_direction(t, 0, 0, 0, 0);
  plat::part_particles_create(sys, 100, 100, t, 1);
  // Direction, unlike colour, is taken at birth. The first particle keeps moving right to 102 and
  // only the second moves left to 98; the list keeps them in creation order.
  plat::part_type_direction(t, 180, 180, 0, 0);
  plat::part_particles_create(sys, 100, 100, t, 1);
  h.step(2);
  auto ps = plat::part_particles(sys);
  ASSERT_EQ(ps.size(), 2u);
  EXPECT_NEAR(ps[0].x, 102, 1e-9);
  EXPECT_NEAR(ps[1].x, 98, 1e-9);
}

TEST_F(Particles, AFixedBurstColourOverridesTheRampButNotTheAlpha) {
  auto sys = plat::part_system_create();
  auto t = still_type(10);
  // The ramp is black at half life, so a particle that still followed it could not be taken for
  // the fixed red one. The alpha runs from 1 to 0 and is 0.5 there.
  plat::part_type_colour3(t, plat::c_white, plat::c_black, plat::c_white);
  plat::part_type_alpha2(t, 1, 0);
  plat::part_particles_create_colour(sys, 0, 0, t, kRed, 1);
  h.step(5);
  auto p = plat::part_particles(sys).at(0);
  EXPECT_EQ(p.colour, kRed);
  EXPECT_NEAR(p.alpha, 0.5, 1e-9);
}

// ---- Drawing -------------------------------------------------------------------

TEST_F(Particles, ShapeParticlesDrawTheirFrameScaledTurnedAndTinted) {
  int sheet = add_shape_sheet();
  auto sys = plat::part_system_create();
  auto t = still_type(10);
  plat::part_type_shape(t, ParticleShape::ring);
  plat::part_type_size(t, 0.5, 0.5, 0, 0);
  // The type's scale multiplies the size on each axis separately: 0.5 * 1 across and 0.5 * 0.9 =
  // 0.45 down.
  plat::part_type_scale(t, 1, 0.9);
  plat::part_type_orientation(t, 30, 30, 0, 0, false);
  plat::part_type_colour1(t, plat::make_colour(10, 20, 30));
  plat::part_type_alpha1(t, 0.4);
  plat::part_particles_create(sys, 50, 60, t, 1);
  h.step();
  auto calls = sprite_calls(sheet);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].frame, static_cast<int>(ParticleShape::ring));
  EXPECT_EQ(calls[0].x, 50);
  EXPECT_EQ(calls[0].y, 60);
  EXPECT_NEAR(calls[0].xscale, 0.5, 1e-9);
  EXPECT_NEAR(calls[0].yscale, 0.45, 1e-9);
  EXPECT_EQ(calls[0].angle, 30);
  EXPECT_EQ(calls[0].colour, plat::make_colour(10, 20, 30));
  EXPECT_NEAR(calls[0].alpha, 0.4, 1e-9);
}

TEST_F(Particles, SheetParticlesDrawTheirOwnFrames) {
  add_shape_sheet();
  int sheet = add_sheet("spr_test_frames", 4);
  struct Case {
    const char* name;
    bool animate, stretch;
    int steps;
    int frame;
  };
  // Animation moves on one frame a step and wraps at the sheet's 4 frames, so step 5 shows frame
  // 1. Stretching spreads the 4 frames over the life of 10 instead, so step 5 shows 5 / 10 * 4 =
  // 2.
  const Case cases[] = {
      {"first frame", false, false, 3, 0},
      {"animated: one frame a step", true, false, 3, 3},
      {"animated wraps", true, false, 5, 1},
      {"stretched over the life", false, true, 5, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    plat::particles_reset();
    auto sys = plat::part_system_create();
    auto t = still_type(10);
    plat::part_type_sprite(t, sheet, c.animate, c.stretch, false);
    plat::part_particles_create(sys, 0, 0, t, 1);
    plat::draw_log_clear();
    h.step(c.steps);
    auto calls = sprite_calls(sheet);
    ASSERT_FALSE(calls.empty());
    // The last call belongs to the newest step; earlier steps may have logged calls with other
    // frames.
    EXPECT_EQ(calls.back().frame, c.frame);
  }
}

TEST_F(Particles, RandomStartFramesStayOnTheSheet) {
  int sheet = add_sheet("spr_test_frames", 4);
  auto sys = plat::part_system_create();
  auto t = still_type();
  plat::part_type_sprite(t, sheet, false, false, true);
  // With 40 rolls over 4 frames, the chance of missing one is about 4 in 100,000. The frames are
  // read before any step, so they are the starting ones.
  plat::part_particles_create(sys, 0, 0, t, 40);
  std::set<int> frames;
  for (const auto& p : plat::part_particles(sys)) frames.insert(p.frame);
  EXPECT_EQ(frames, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(Particles, ASheetSetAfterTheShapeReplacesItAndAShapeSetAfterReplacesTheSheet) {
  int shapes = add_shape_sheet();
  int sheet = add_sheet("spr_test_frames", 4);
  auto sys = plat::part_system_create();
  auto t = still_type();
  plat::part_type_shape(t, ParticleShape::circle);
  plat::part_type_sprite(t, sheet, false, false, false);
  plat::part_particles_create(sys, 0, 0, t, 1);
  // Changing the type does not touch the particle already born: it keeps the sheet it was created
  // with, and only the next one takes the star.
  plat::part_type_shape(t, ParticleShape::star);
  plat::part_particles_create(sys, 0, 0, t, 1);
  auto ps = plat::part_particles(sys);
  EXPECT_EQ(ps[0].sprite, sheet);
  // A shape of -1 marks a particle that draws from an ordinary sheet. For a shape particle, the
  // frame is the shape's own number on the shared sheet.
  EXPECT_EQ(ps[0].shape, -1);
  EXPECT_EQ(ps[1].sprite, shapes);
  EXPECT_EQ(ps[1].frame, static_cast<int>(ParticleShape::star));
}

// A backend that notes only the blend of each sprite, in drawing order, and ignores all other
// drawing.
class BlendRecorder : public plat::RenderBackend {
 public:
  std::vector<plat::Blend> blends;
  void frame_begin(int, int) override {}
  void set_clip(int, int, int, int) override {}
  void sprite(const plat::PlacedSprite&, plat::Blend blend) override { blends.push_back(blend); }
  void rectangle(double, double, double, double, int, double, bool) override {}
  void text(int, const std::string&, double, double, double, double, int, double) override {}
  void frame_end() override {}
};

TEST_F(Particles, AdditiveTypesDrawAdditivelyAndLeaveNormalBlendBehind) {
  add_shape_sheet();
  int marker_sheet = add_sheet("spr_test_marker", 1);
  auto sys = plat::part_system_create();
  // Larger depths are drawn first, so the system at 10 comes before the marker at 0.
  plat::part_system_depth(sys, 10);
  auto glow = still_type();
  plat::part_type_blend(glow, true);
  auto plain = still_type();
  plat::part_particles_create(sys, 0, 0, glow, 1);
  plat::part_particles_create(sys, 0, 0, plain, 1);
  auto* m = plat::instance_create<obj_marker>(0, 0);
  m->sprite_index = marker_sheet;
  m->depth = 0;  // drawn after the system
  BlendRecorder rec;
  plat::render_set_backend(&rec);
  h.step();
  // The recorder is a local, so the runtime must let go of it before the test returns.
  plat::render_set_backend(nullptr);
  // The glowing particle, the plain one, then the marker. The two normal entries show that
  // additive blending ends with its own particle, both within the system and for what is drawn
  // after it.
  std::vector<plat::Blend> want = {plat::Blend::additive, plat::Blend::normal, plat::Blend::normal};
  EXPECT_EQ(rec.blends, want);
}

TEST_F(Particles, SystemsDrawAtTheirDepthAmongInstances) {
  int shapes = add_shape_sheet();
  int marker_sheet = add_sheet("spr_test_marker", 1);
  auto* back = plat::instance_create<obj_marker>(0, 0);
  back->sprite_index = marker_sheet;
  back->depth = 10;
  auto* front = plat::instance_create<obj_marker>(1, 0);
  front->sprite_index = marker_sheet;
  front->depth = 0;
  auto sys = plat::part_system_create();
  auto t = still_type();
  plat::part_particles_create(sys, 2, 0, t, 1);
  // Spells the drawing order as letters: p for the particle, and b or f for the markers. Both
  // markers share a sheet, so they are told apart by their x of 0 or 1.
  auto order = [&] {
    std::string s;
    for (const auto& c : plat::draw_log()) {
      if (c.sheet == shapes) s += 'p';
      if (c.sheet == marker_sheet) s += c.x == 0 ? 'b' : 'f';
    }
    return s;
  };
  struct Case {
    double depth;
    const char* order;
  };
  // The markers sit at depths 10 and 0, so the three depths put the system between them, behind
  // both and in front of both.
  for (const auto& c : {Case{5, "bpf"}, Case{20, "pbf"}, Case{-5, "bfp"}}) {
    SCOPED_TRACE(c.depth);
    plat::part_system_depth(sys, c.depth);
    plat::draw_log_clear();
    h.step();
    EXPECT_EQ(order(), c.order);
  }
}

TEST_F(Particles, WithoutTheShapeSheetParticlesStillSimulate) {
  auto sys = plat::part_system_create();
  auto t = still_type(20);
  plat::part_type_speed(t, 1, 1, 0, 0);
  plat::part_particles_create(sys, 0, 0, t, 5);
  h.step(3);
  EXPECT_EQ(plat::part_particles_count(sys), 5);
  // Movement carries on as usual: speed 1 for 3 steps gives x 3.
  EXPECT_NEAR(plat::part_particles(sys).at(0).x, 3, 1e-9);
  for (const auto& c : plat::draw_log()) EXPECT_NE(c.type, plat::DrawKind::sprite);
}

// ---- Emitters ------------------------------------------------------------------

TEST_F(Particles, EmittersPlaceParticlesInsideTheirRegion) {
  struct Case {
    const char* name;
    plat::EmitterShape shape;
    plat::EmitterSpread spread;
  };
  const Case cases[] = {
      {"rectangle, even", plat::EmitterShape::rectangle, plat::EmitterSpread::linear},
      {"rectangle, gaussian", plat::EmitterShape::rectangle, plat::EmitterSpread::gaussian},
      {"ellipse, even", plat::EmitterShape::ellipse, plat::EmitterSpread::linear},
      {"ellipse, gaussian", plat::EmitterShape::ellipse, plat::EmitterSpread::gaussian},
  };
  // The region's centre and half sizes. Particle positions are scaled by these below, so both
  // shapes can be tested within -1..1.
  const double cx = 120, cy = 210, rx = 20, ry = 10;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    plat::particles_reset();
    auto sys = plat::part_system_create();
    auto t = still_type();
    auto e = plat::part_emitter_create(sys);
    // Bounds given the wrong way round still make the same region.
    plat::part_emitter_region(sys, e, cx + rx, cx - rx, cy - ry, cy + ry, c.shape, c.spread);
    plat::part_emitter_burst(sys, e, t, 400);
    auto ps = plat::part_particles(sys);
    ASSERT_EQ(ps.size(), 400u);
    int quadrants[4] = {};
    double near_centre = 0;
    for (const auto& p : ps) {
      double u = (p.x - cx) / rx, v = (p.y - cy) / ry;
      if (c.shape == plat::EmitterShape::rectangle) {
        EXPECT_LE(std::abs(u), 1.0);
        EXPECT_LE(std::abs(v), 1.0);
      } else {
        EXPECT_LE(u * u + v * v, 1.0 + 1e-9);
      }
      // The index adds 1 for the right half and 2 for the lower half, giving 0..3. An even spread
      // puts about 100 of the 400 in each quarter, so the floor of 60 leaves room for chance.
      ++quadrants[(u < 0 ? 0 : 1) + (v < 0 ? 0 : 2)];
      if (std::abs(u) < 0.3 && std::abs(v) < 0.3) ++near_centre;
    }
    for (int q : quadrants) EXPECT_GT(q, 60);  // fills the whole region
    // near_centre is a double, so this is a true share and not an integer division that would drop
    // to 0.
    double share = near_centre / ps.size();
    // The middle box counts the same points for both spreads; a gaussian one crowds toward the
    // centre, so its share must be well above the even one.
    if (c.spread == plat::EmitterSpread::gaussian)
      EXPECT_GT(share, 0.3);
    else
      EXPECT_LT(share, 0.18);  // even: 9% of a box, about 11% of an ellipse
  }
}

TEST_F(Particles, AStreamEmitsItsCountEveryStepUntilStopped) {
  auto sys = plat::part_system_create();
  auto t = still_type();
  auto e = plat::part_emitter_create(sys);
  plat::part_emitter_region(sys, e, 0, 10, 0, 10, plat::EmitterShape::ellipse,
                            plat::EmitterSpread::linear);
  plat::part_emitter_stream(sys, e, t, 5);
  h.step(3);
  EXPECT_EQ(plat::part_particles_count(sys), 15);
  // Each step's emission is logged as one burst at the centre of the region, (5, 5), whatever
  // places the particles themselves were given.
  ASSERT_EQ(plat::particle_log().size(), 3u);
  EXPECT_EQ(plat::particle_log()[0].count, 5);
  EXPECT_EQ(plat::particle_log()[0].x, 5);
  EXPECT_EQ(plat::particle_log()[0].y, 5);
  // A count of 0 stops the stream but keeps the emitter, so it can be started again below. The
  // particles already out stay, as their life of 100 steps is far from over.
  plat::part_emitter_stream(sys, e, t, 0);
  h.step(2);
  EXPECT_EQ(plat::part_particles_count(sys), 15);
  plat::part_emitter_stream(sys, e, t, 2);
  h.step();
  EXPECT_EQ(plat::part_particles_count(sys), 17);
  // Destroying the emitter ends its stream but takes no particles with it: the count stays at 17.
  plat::part_emitter_destroy(sys, e);
  EXPECT_FALSE(plat::part_emitter_exists(sys, e));
  h.step();
  EXPECT_EQ(plat::part_particles_count(sys), 17);
}

TEST_F(Particles, ANegativeStreamEmitsOneParticleWithAChanceEachStep) {
  auto sys = plat::part_system_create();
  // The life outlasts the 400 steps, so no particle dies and each rise in the count is exactly the
  // births of that step.
  auto t = still_type(1000);
  auto e = plat::part_emitter_create(sys);
  // A count of -4 means one particle with a chance of one in four each step.
  plat::part_emitter_stream(sys, e, t, -4);
  int max_per_step = 0, before = 0;
  for (int i = 0; i < 400; ++i) {
    h.step();
    int now = plat::part_particles_count(sys);
    max_per_step = std::max(max_per_step, now - before);
    before = now;
  }
  EXPECT_EQ(max_per_step, 1);
  // The expected 100 has a standard deviation of about 8.7, so the limits of 70 and 130 sit
  // roughly 3.5 deviations away on either side.
  EXPECT_GT(before, 70);  // about 100 of 400
  EXPECT_LT(before, 130);
}

// ---- Burst log -----------------------------------------------------------------

TEST_F(Particles, BurstsAreLoggedWithTheirPointOrRegionCentre) {
  auto sys = plat::part_system_create();
  auto t = still_type();
  plat::part_particles_create(sys, 30, 40, t, 3);
  auto e = plat::part_emitter_create(sys);
  plat::part_emitter_region(sys, e, 80, 120, 180, 220, plat::EmitterShape::rectangle,
                            plat::EmitterSpread::linear);
  plat::part_emitter_burst(sys, e, t, 20);
  const auto& log = plat::particle_log();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].system, sys);
  EXPECT_EQ(log[0].type, t);
  EXPECT_EQ(log[0].x, 30);
  EXPECT_EQ(log[0].y, 40);
  EXPECT_EQ(log[0].count, 3);
  // A region has no single point, so the middle of its bounds is logged: (80 + 120) / 2 = 100 and
  // (180 + 220) / 2 = 200. A burst at a point logs that point.
  EXPECT_EQ(log[1].x, 100);
  EXPECT_EQ(log[1].y, 200);
  EXPECT_EQ(log[1].count, 20);
  plat::particle_log_clear();
  EXPECT_TRUE(plat::particle_log().empty());
}

// ---- Stale and unknown handles -------------------------------------------------

TEST_F(Particles, DestroyedAndUnknownHandlesAreHarmless) {
  // One live object of each sort is kept beside a destroyed one, so each call below can pair a
  // single bad handle with otherwise good arguments.
  auto sys = plat::part_system_create();
  auto gone_sys = plat::part_system_create();
  auto t = still_type();
  auto gone_type = still_type();
  auto e = plat::part_emitter_create(sys);
  auto gone_e = plat::part_emitter_create(sys);
  plat::part_system_destroy(gone_sys);
  plat::part_type_destroy(gone_type);
  plat::part_emitter_destroy(sys, gone_e);
  EXPECT_FALSE(plat::part_system_exists(gone_sys));
  EXPECT_FALSE(plat::part_type_exists(gone_type));
  EXPECT_FALSE(plat::part_emitter_exists(sys, gone_e));
  EXPECT_TRUE(plat::part_emitter_exists(sys, e));

  // A destroyed handle, a negative one and a number never handed out must all behave alike. Calls
  // that return nothing do nothing, counts are 0, lists are empty, and creating an emitter gives
  // -1.
  for (int bad_sys : {gone_sys, -1, 999}) {
    SCOPED_TRACE(bad_sys);
    plat::part_particles_create(bad_sys, 0, 0, t, 5);
    plat::part_system_depth(bad_sys, 3);
    plat::part_system_clear(bad_sys);
    plat::part_system_destroy(bad_sys);
    EXPECT_EQ(plat::part_particles_count(bad_sys), 0);
    EXPECT_TRUE(plat::part_particles(bad_sys).empty());
    EXPECT_EQ(plat::part_emitter_create(bad_sys), -1);
    // e is a real emitter of sys, but emitters are looked up through their system, so it does not
    // exist under a bad one.
    EXPECT_FALSE(plat::part_emitter_exists(bad_sys, e));
    plat::part_emitter_region(bad_sys, e, 0, 1, 0, 1, plat::EmitterShape::rectangle,
                              plat::EmitterSpread::linear);
    plat::part_emitter_burst(bad_sys, e, t, 5);
    plat::part_emitter_stream(bad_sys, e, t, 5);
  }
  for (int bad_type : {gone_type, -1, 999}) {
    SCOPED_TRACE(bad_type);
    plat::part_type_shape(bad_type, ParticleShape::disk);
    plat::part_type_sprite(bad_type, 0, true, true, true);
    plat::part_type_size(bad_type, 1, 2, 3, 4);
    plat::part_type_scale(bad_type, 1, 2);
    plat::part_type_orientation(bad_type, 1, 2, 3, 4, true);
    plat::part_type_direction(bad_type, 1, 2, 3, 4);
    plat::part_type_speed(bad_type, 1, 2, 3, 4);
    plat::part_type_gravity(bad_type, 1, 2);
    plat::part_type_colour3(bad_type, 1, 2, 3);
    plat::part_type_alpha3(bad_type, 1, 2, 3);
    plat::part_type_blend(bad_type, true);
    plat::part_type_life(bad_type, 1, 2);
    plat::part_type_destroy(bad_type);
    // Here the system and emitter are real and only the type is bad, so nothing may be born,
    // logged or left streaming.
    plat::part_particles_create(sys, 0, 0, bad_type, 5);
    plat::part_emitter_burst(sys, e, bad_type, 5);
    plat::part_emitter_stream(sys, e, bad_type, 5);
  }
  for (int bad_e : {gone_e, -1, 999}) {
    plat::part_emitter_region(sys, bad_e, 0, 1, 0, 1, plat::EmitterShape::rectangle,
                              plat::EmitterSpread::linear);
    plat::part_emitter_burst(sys, bad_e, t, 5);
    plat::part_emitter_stream(sys, bad_e, t, 5);
    plat::part_emitter_destroy(sys, bad_e);
  }
  // The steps would bring out particles from any stream wrongly set up above, which the empty
  // count and log then rule out.
  h.step(2);
  EXPECT_EQ(plat::part_particles_count(sys), 0);
  EXPECT_TRUE(plat::particle_log().empty());
  EXPECT_TRUE(plat::part_type_exists(t));
  EXPECT_TRUE(plat::part_emitter_exists(sys, e));
  // Handles are not reused, so a stale one never reaches a newer object.
  EXPECT_NE(plat::part_system_create(), gone_sys);
  EXPECT_NE(plat::part_type_create(), gone_type);
}

TEST_F(Particles, ParticlesOutliveTheirTypeWithTheColoursTheyHad) {
  int sheet = add_shape_sheet();
  auto sys = plat::part_system_create();
  auto t = still_type(10);
  plat::part_type_colour1(t, kRed);
  plat::part_particles_create(sys, 0, 0, t, 2);
  // The type goes before the first frame is drawn, so the red seen below must have stayed with the
  // particles. While a type exists, changes to its colour still reach them.
  plat::part_type_destroy(t);
  h.step();
  auto calls = sprite_calls(sheet);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].colour, kRed);
}

TEST_F(Particles, ADestroyedSystemStopsDrawingAndStreaming) {
  int sheet = add_shape_sheet();
  auto sys = plat::part_system_create();
  auto t = still_type();
  plat::part_particles_create(sys, 0, 0, t, 4);
  auto e = plat::part_emitter_create(sys);
  plat::part_emitter_stream(sys, e, t, 3);
  h.step();
  ASSERT_FALSE(sprite_calls(sheet).empty());
  plat::part_system_destroy(sys);
  // Both logs hold entries from the step before, so they are emptied to show what happens after
  // the system is gone.
  plat::draw_log_clear();
  plat::particle_log_clear();
  h.step(2);
  EXPECT_TRUE(sprite_calls(sheet).empty());
  EXPECT_TRUE(plat::particle_log().empty());
}

// An instance that ends a system from its draw handler, while the frame
// loop still has that system in its draw list.
class obj_system_ender : public plat::Kind<obj_system_ender> {
 public:
  static constexpr const char* kind_name = "test_particle_system_ender";
  // Holds -1, which no system has, until the test fills it in.
  plat::ParticleSystemId sys = -1;
  void on_draw() override { plat::part_system_destroy(sys); }
};

TEST_F(Particles, EndingASystemWhileTheFrameDrawsIsSafe) {
  int sheet = add_shape_sheet();
  auto sys = plat::part_system_create();
  plat::part_system_depth(sys, -10);  // drawn after the instance
  plat::part_particles_create(sys, 0, 0, still_type(), 3);
  auto* ender = plat::instance_create<obj_system_ender>(0, 0);
  ender->sys = sys;
  // The first step ends the system partway through its draw pass. The second runs the handler
  // again with a handle that is stale by then, which destroy must ignore.
  h.step(2);
  EXPECT_FALSE(plat::part_system_exists(sys));
  // Empty even for the first frame: a system ended before its turn in the draw list must not be
  // drawn.
  EXPECT_TRUE(sprite_calls(sheet).empty());
}

TEST_F(Particles, RuntimeResetEndsEverySystemAndType) {
  int sheet = add_shape_sheet();
  auto sys = plat::part_system_create();
  auto t = still_type();
  plat::part_particles_create(sys, 0, 0, t, 4);
  plat::runtime_reset();
  // The reset clears the runtime, so a room is added and the runtime started again before
  // stepping. The old handles must not lead to anything in the new run.
  plat::room_add({"r", 480, 800, {}});
  plat::runtime_start();
  EXPECT_FALSE(plat::part_system_exists(sys));
  EXPECT_FALSE(plat::part_type_exists(t));
  plat::draw_log_clear();
  h.step();
  EXPECT_TRUE(sprite_calls(sheet).empty());
}

// ---- Shape pictures ------------------------------------------------------------

std::uint32_t alpha_at(const std::vector<std::uint32_t>& px, int size, int x, int y) {
  return px[static_cast<size_t>(y) * size + x] >> 24;
}

TEST(ParticleShapePictures, EachShapeIsWhiteOnClearWithItsOwnOutline) {
  struct Case {
    ParticleShape shape;
    bool solid_centre;  // a hole in the middle otherwise
  };
  const Case cases[] = {
      {ParticleShape::pixel, true}, {ParticleShape::disk, true},  {ParticleShape::square, true},
      {ParticleShape::line, true},  {ParticleShape::star, true},  {ParticleShape::circle, false},
      {ParticleShape::ring, false}, {ParticleShape::spark, true}, {ParticleShape::explosion, true},
      {ParticleShape::snow, true},  {ParticleShape::smoke, true},
  };
  // Stops the build when a shape is added without a row here, so a new shape cannot go untested.
  static_assert(std::size(cases) == plat::particle_shape_count);
  const int n = plat::particle_shape_size;
  std::vector<std::vector<std::uint32_t>> pictures;
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.shape));
    std::vector<std::uint32_t> px;
    plat::particle_shape_pixels(c.shape, n, px);
    ASSERT_EQ(px.size(), static_cast<size_t>(n * n));
    std::uint32_t most = 0;
    // The colour must be white even where the pixel is fully clear, and the strongest alpha is
    // kept to show that the shape has a nearly solid part somewhere.
    for (std::uint32_t p : px) {
      EXPECT_EQ(p & 0xFFFFFFu, 0xFFFFFFu);  // white, so the tint is the colour
      most = std::max(most, p >> 24);
    }
    EXPECT_GT(most, 200u);
    for (auto [x, y] :
         {std::pair{0, 0}, std::pair{n - 1, 0}, std::pair{0, n - 1}, std::pair{n - 1, n - 1}})
      EXPECT_EQ(alpha_at(px, n, x, y), 0u);
    std::uint32_t centre = alpha_at(px, n, n / 2, n / 2);
    if (c.solid_centre)
      EXPECT_GT(centre, 100u);
    else
      EXPECT_LT(centre, 10u);
    // Each picture is compared with all those before it, which covers each pair once and catches
    // two shapes drawn alike.
    for (const auto& other : pictures) EXPECT_NE(px, other);
    pictures.push_back(px);
  }
}

TEST(ParticleShapePictures, ALineIsAThinHorizontalBar) {
  const int n = 64;
  std::vector<std::uint32_t> px;
  plat::particle_shape_pixels(ParticleShape::line, n, px);
  // (12, 32) lies well left of the middle but on the bar, while (32, 12) lies as far above the
  // middle and must be clear. A disk or an upright bar would fail one of the two.
  EXPECT_GT(alpha_at(px, n, 12, n / 2), 200u);
  EXPECT_EQ(alpha_at(px, n, n / 2, 12), 0u);
}

TEST(ParticleShapePictures, PicturesScaleToAnySizeAndStayTheSame) {
  std::vector<std::uint32_t> small, again;
  plat::particle_shape_pixels(ParticleShape::smoke, 16, small);
  // Smoke drawn twice must match pixel for pixel, so its look may not depend on when or how often
  // it is made.
  plat::particle_shape_pixels(ParticleShape::smoke, 16, again);
  EXPECT_EQ(small.size(), 256u);
  EXPECT_EQ(small, again);
  // small still holds the 256 smoke pixels, so this also shows that the output is replaced and not
  // added to. A size of 0 leaves it empty.
  plat::particle_shape_pixels(ParticleShape::star, 0, small);
  EXPECT_TRUE(small.empty());
}

}  // namespace
