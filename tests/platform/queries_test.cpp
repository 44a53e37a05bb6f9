// Collision and point queries, bounding boxes, deactivation and views.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/runtime.hpp"
#include "support/harness.hpp"

namespace {

// Puts 84-pixel sprites at known spots in a 1764 by 1848 room and checks against worked-out
// numbers which instances the queries return, which events fire and where the view ends up. The
// kinds count their events in public fields; a derived kind and an unrelated one show how far a
// kind id reaches. The fixture registers the room and the sprite before each test. Plain queries
// are asked right after placing, while events, timers and view movement need h.step() between
// setting a field and reading the result.
class obj_thing : public plat::Kind<obj_thing> {
 public:
  static constexpr const char* kind_name = "test_thing";
  int steps = 0, timers = 0, collisions = 0, outside = 0;
  void on_step() override { ++steps; }
  void on_timer(int) override { ++timers; }
  void on_collision(plat::Instance&) override { ++collisions; }
  void on_outside_view() override { ++outside; }
};
// The second template argument makes obj_thing the parent, so a query by obj_thing's kind id
// matches this kind too.
class obj_thing_child : public plat::Kind<obj_thing_child, obj_thing> {
 public:
  static constexpr const char* kind_name = "test_thing_child";
};
class obj_other : public plat::Kind<obj_other> {
 public:
  static constexpr const char* kind_name = "test_other";
};

class Queries : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::room_add({"dungeon", 1764, 1848, {}});
    plat::runtime_start();
    plat::SpriteInfo tile;
    tile.name = "test_tile84";
    tile.w = tile.h = 84;
    // The origin is the sprite's centre, so an instance at (42, 126) covers 0..84 across and
    // 84..168 down. The expected numbers below rest on this.
    tile.xorig = tile.yorig = 42;
    tile.bbox = plat::Box{0, 0, 84, 84};
    tile_sprite = plat::sprite_add(tile);
  }
  obj_thing* tile_at(double x, double y) {
    auto* t = plat::instance_create<obj_thing>(x, y);
    t->sprite_index = tile_sprite;
    return t;
  }
  test::Harness h;
  // Holds no usable sprite index until SetUp stores the one from sprite_add.
  int tile_sprite = -1;
};

TEST_F(Queries, OneTileBoxIsExactly84Wide) {
  auto* t = tile_at(126, 210);
  plat::Box b = t->bbox();
  EXPECT_EQ(b.left, 84);
  EXPECT_EQ(b.right - b.left, 84);
  EXPECT_EQ(b.bottom - b.top, 84);
  EXPECT_TRUE(b.contains(84, 168));
  EXPECT_FALSE(b.contains(168, 168)) << "right edge is outside";
  // The exact edges would be 84.5 and 168.5. Rounding them outwards to 84 and 169 would give a
  // width of 85.
  t->x = 126.5;  // a fraction does not widen it
  EXPECT_EQ(t->bbox().right - t->bbox().left, 84);
  // A scale of -1 swaps the left and right edges about the origin; unless they are put back in
  // order the width comes out as -84.
  t->image_xscale = -1;  // mirrored keeps its place and size
  EXPECT_EQ(t->bbox().right - t->bbox().left, 84);
}

TEST_F(Queries, BoxGapTable) {
  // The gap is the straight distance between the nearest edges, and 0 when boxes touch or overlap.
  // In the last case both axes are 100 - 10 = 90 apart, so the gap is the hypotenuse of 90 and 90.
  struct Case {
    plat::Box a, b;
    double gap;
  };
  const Case cases[] = {
      {{0, 0, 84, 84}, {84, 0, 168, 84}, 0},     // side by side
      {{0, 0, 84, 84}, {40, 40, 100, 100}, 0},   // overlapping
      {{0, 0, 84, 84}, {336, 0, 420, 84}, 252},  // three tiles between
      {{0, 0, 84, 84}, {0, 420, 84, 504}, 336},  // below
      {{0, 0, 84, 84}, {87, 88, 100, 100}, 5},   // diagonal 3-4-5
      {{100, 100, 110, 110}, {0, 0, 10, 10}, std::hypot(90, 90)},
  };
  // The nextafter value is the closest double below the gap, so box_gap_within must refuse it yet
  // accept the gap itself. For a gap of 0 it is negative, and even overlapping boxes are not
  // within that.
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(plat::box_gap(c.a, c.b), c.gap);
    EXPECT_DOUBLE_EQ(plat::box_gap(c.b, c.a), c.gap);
    // The quick test answers as the gap itself does, right at the edge too.
    for (double d : {c.gap, std::nextafter(c.gap, -1.0), c.gap + 1, c.gap / 2})
      EXPECT_EQ(plat::box_gap_within(c.a, c.b, d), plat::box_gap(c.a, c.b) <= d) << d;
  }
}

TEST_F(Queries, PointLineAndPlaceQueriesIncludeDerivedKinds) {
  auto* a = tile_at(42, 126);
  auto* child = plat::instance_create<obj_thing_child>(210, 126);
  // Now a covers 0..84 and child 168..252 across, both 84..168 down, which leaves a free strip
  // from 84 to 168 between them.
  child->sprite_index = tile_sprite;
  EXPECT_EQ(plat::instance_position(50, 100, obj_thing::kind_id()), a);
  EXPECT_EQ(plat::instance_position(200, 100, obj_thing::kind_id()), child);
  EXPECT_EQ(plat::instance_position(200, 100, obj_other::kind_id()), nullptr);
  EXPECT_EQ(plat::instance_position(100, 100, obj_thing::kind_id()), nullptr);
  EXPECT_EQ(plat::collision_line(100, 0, 100, 500, obj_thing::kind_id()), nullptr);
  EXPECT_EQ(plat::collision_line(100, 126, 400, 126, obj_thing::kind_id()), child);
  // The diagonal meets a only at (84, 84), on its right edge, and child only at (168, 168), on its
  // bottom edge. Those edges lie outside the boxes, so neither is hit.
  EXPECT_EQ(plat::collision_line(0, 0, 300, 300, obj_thing::kind_id()), nullptr)
      << "passes a corner";
  EXPECT_EQ(plat::collision_line(0, 100, 300, 100, obj_thing::kind_id()), a)
      << "first in creation order";
  // The last argument leaves a out, so the next match on the same line is returned.
  EXPECT_EQ(plat::collision_line(0, 100, 300, 100, obj_thing::kind_id(), a), child);
  // Tried at x 130, a would cover 88..172 and overlap child by 4; at 126 it ends at 168, just
  // where child begins.
  EXPECT_TRUE(plat::place_meeting(*a, 130, 126, obj_thing::kind_id()));
  EXPECT_FALSE(plat::place_meeting(*a, 126, 126, obj_thing::kind_id()))
      << "touching is not overlapping";
  EXPECT_DOUBLE_EQ(plat::distance_to_object(*a, *child), 84);
  EXPECT_DOUBLE_EQ(plat::distance_to_point(*a, 42, 126), 0);
  EXPECT_DOUBLE_EQ(plat::distance_to_point(*a, 42, 300), 300 - 168);
  // Room y grows downwards, so a target with a smaller y lies up, at 90 degrees.
  EXPECT_DOUBLE_EQ(plat::point_direction(0, 0, 0, -10), 90);
  EXPECT_DOUBLE_EQ(plat::point_direction(0, 0, -10, 0), 180);
}

TEST_F(Queries, CollisionEventsWithAKind) {
  auto* a = tile_at(42, 126);
  // The list belongs to the instance, and a gets its collision events through it. The tile at 100
  // starts at 58, inside a's 0..84.
  a->collide_with.push_back(obj_thing::kind_id());
  tile_at(100, 126);  // overlaps a
  tile_at(500, 126);  // far away
  h.step();
  EXPECT_EQ(a->collisions, 1);
}

TEST_F(Queries, DeactivatedInstanceIsMissedByEverythingAndItsTimersFreeze) {
  auto* a = tile_at(42, 126);
  auto* b = tile_at(210, 126);
  b->alarm[0] = 2;
  plat::instance_deactivate(b);
  h.step(5);
  EXPECT_EQ(b->steps, 0);
  EXPECT_EQ(b->timers, 0);
  EXPECT_EQ(b->alarm[0], 2);
  EXPECT_EQ(plat::instance_number<obj_thing>(), 1);
  // Indexes start at 0 and skip deactivated instances, so with a alone active, index 1 is past the
  // end.
  EXPECT_EQ(plat::instance_find<obj_thing>(1), nullptr);
  EXPECT_EQ(plat::instance_position(210, 126, obj_thing::kind_id()), nullptr);
  EXPECT_EQ(plat::collision_line(0, 126, 400, 126, obj_thing::kind_id(), a), nullptr);
  int loops = 0;
  plat::with_each<obj_thing>([&](obj_thing&) { ++loops; });
  EXPECT_EQ(loops, 1);
  EXPECT_EQ(h.count<obj_thing>(true), 2) << "the harness still sees it";
  EXPECT_NE(plat::instance_get(b->id), nullptr) << "a lookup by id still finds it";
  bool drawn = false;
  // Clearing the log first limits the check to calls made in the next step. b stands at x 210 and
  // a at 42, so x alone tells them apart.
  plat::draw_log_clear();
  h.step();
  for (const auto& call : plat::draw_log()) drawn |= call.x == 210;
  EXPECT_FALSE(drawn);

  // Activation by region: only instances inside come back.
  auto* far = tile_at(1500, 1500);
  plat::instance_deactivate(far);
  plat::instance_activate_region(0, 0, 480, 800);
  EXPECT_TRUE(b->active);
  EXPECT_FALSE(far->active);
  // The alarm still holds 2, so two active steps run it out and fire it once.
  h.step(2);
  EXPECT_EQ(b->timers, 1) << "the timer goes on from where it froze";
}

TEST_F(Queries, DestroyAllTakesDerivedAndSwitchedOffInstancesOnly) {
  auto* on = tile_at(42, 126);
  auto* off = tile_at(210, 126);
  plat::instance_create<obj_thing_child>(300, 300);
  auto* other = plat::instance_create<obj_other>(0, 0);
  plat::instance_deactivate(off);
  // The count with true also sees deactivated instances, so a zero there proves that off went as
  // well.
  plat::instance_destroy_all<obj_thing>();
  EXPECT_EQ(h.count<obj_thing>(true), 0);
  EXPECT_EQ(plat::instance_get(on->id), nullptr);
  EXPECT_EQ(h.count<obj_other>(), 1);
  EXPECT_TRUE(other->alive);
}

TEST_F(Queries, OutsideViewFiresOnceWhenLeaving) {
  auto* t = tile_at(42, 126);
  h.step();
  EXPECT_EQ(t->outside, 0);
  t->x = 600;  // box 558..642, wholly right of the 480 view
  // Three steps outside give one event, because it fires on the change from inside to outside and
  // not for each step spent there.
  h.step(3);
  EXPECT_EQ(t->outside, 1);
  // The box is now 398..482, which still crosses the view's edge at 480. That counts as inside and
  // lets the next departure fire again.
  t->x = 440;  // partly inside again
  h.step();
  t->x = 1000;
  h.step();
  EXPECT_EQ(t->outside, 2);
}

TEST_F(Queries, ViewFollowsWithSpeedCapAndRoomClamp) {
  auto* t = tile_at(900, 900);
  plat::View& v = plat::view(0);
  v.follow = t->id;
  h.step();
  EXPECT_DOUBLE_EQ(v.x, 900 - 240);
  EXPECT_DOUBLE_EQ(v.y, 900 - 400);
  // The centred target is 1000 - 240 = 760, but the cap lets x go only from 660 to 670. A vspeed
  // of 0 holds y still.
  v.hspeed = 10;
  v.vspeed = 0;
  t->x = 1000;
  t->y = 1000;
  h.step();
  EXPECT_DOUBLE_EQ(v.x, 670);
  EXPECT_DOUBLE_EQ(v.y, 500);
  // A speed of -1 means no cap, so the view reaches its target in one step. Centring on 1760 would
  // give 1520, which the room limits to 1764 - 480 = 1284.
  v.hspeed = v.vspeed = -1;
  t->x = 1760;  // at the room's right edge: the view stops at the room
  h.step();
  EXPECT_DOUBLE_EQ(v.x, 1764 - 480);
  v.follow = plat::noone;  // switched off: it stays
  t->x = 100;
  h.step();
  EXPECT_DOUBLE_EQ(v.x, 1764 - 480);
  v.x = 20;  // moved directly
  h.step();
  EXPECT_DOUBLE_EQ(v.x, 20);
}

TEST_F(Queries, PointerPositionIsInRoomCoordinates) {
  plat::view(0).x = 300;
  plat::view(0).y = 500;
  h.press(10, 20);
  h.step();
  EXPECT_DOUBLE_EQ(plat::mouse_x(), 310);
  EXPECT_DOUBLE_EQ(plat::mouse_y(), 520);
  EXPECT_TRUE(plat::pointer_pressed());
  // The pressed state lasts one step, while the down state stays on because the pointer was not
  // released.
  h.step();
  EXPECT_FALSE(plat::pointer_pressed());
  EXPECT_TRUE(plat::pointer_down());
}

}  // namespace

namespace {

TEST_F(Queries, AnIdKeptInAFieldFindsItsInstanceAndABadValueNothing) {
  auto* a = plat::instance_create<obj_thing>(0, 0);
  auto* o = plat::instance_create<obj_other>(0, 0);
  const double kept = static_cast<double>(a->id);
  EXPECT_EQ(plat::find_by_field<obj_thing>(kept), a);
  EXPECT_EQ(plat::find_by_field<obj_thing>(static_cast<double>(o->id)), nullptr) << "another kind";
  // Half a unit above a real id must not be cut down to that id. NaN, the infinities and 1e300 fit
  // no integer type, and casting them unchecked is undefined behaviour in C++.
  for (double bad : {0.0, -1.0, kept + 0.5, std::nan(""), HUGE_VAL, -HUGE_VAL, 1e300, 1e18}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(plat::id_from_field(bad), plat::noone);
    EXPECT_EQ(plat::find_by_field<obj_thing>(bad), nullptr);
  }
}

}  // namespace
