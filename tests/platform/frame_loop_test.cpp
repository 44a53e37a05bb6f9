// The frame loop's order, timers, creation and destruction rules, snapshots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets.hpp"
#include "platform/runtime.hpp"
#include "support/harness.hpp"

namespace {

// Shared by the handlers of several kinds below, so the order of calls across instances can be
// compared. The fixture empties it before each test, and many tests empty it again after setup to
// drop the create entries.
std::vector<std::string> trace;

// Logs every handler it gets, tagged with its name.
class obj_probe : public plat::Kind<obj_probe> {
 public:
  static constexpr const char* kind_name = "test_probe";
  // The create handler runs inside instance_create, before a test can change the tag, so creation
  // is logged under "p" even for an instance renamed later.
  std::string tag = "p";
  void log(const std::string& what) { trace.push_back(tag + ":" + what); }
  void on_create() override { log("create"); }
  void on_step() override { log("step"); }
  void on_end_step() override { log("end_step"); }
  void on_timer(int n) override { log("timer" + std::to_string(n)); }
  void on_draw() override { log("draw"); }
  void on_press() override { log("press"); }
  void on_release() override { log("release"); }
  void on_hold() override { log("hold"); }
  void on_global_press() override { log("global_press"); }
  void on_global_release() override { log("global_release"); }
  void on_room_start() override { log("room_start"); }
  void on_room_end() override { log("room_end"); }
  void on_destroy() override { log("destroy"); }
};

class obj_base : public plat::Kind<obj_base> {
 public:
  static constexpr const char* kind_name = "test_base";
};
// The second argument of Kind names the parent class. With obj_derived2 below, this makes a chain
// of three levels for the queries on parent kinds.
class obj_derived : public plat::Kind<obj_derived, obj_base> {
 public:
  static constexpr const char* kind_name = "test_derived";
};
class obj_derived2 : public plat::Kind<obj_derived2, obj_derived> {
 public:
  static constexpr const char* kind_name = "test_derived2";
};

void one_room() { plat::room_add({"r", 480, 800, {}}); }

class FrameLoop : public ::testing::Test {
 protected:
  void SetUp() override {
    trace.clear();
    one_room();
    plat::runtime_start();
  }
  test::Harness h;
};

TEST_F(FrameLoop, PhasesRunInOrderWithinOneStep) {
  auto* p = plat::instance_create<obj_probe>(10, 10);
  // The box is relative to the instance's position: here it covers 5..15 on both axes and so
  // contains the press at 10, 10.
  p->set_box(-5, -5, 5, 5);
  p->alarm[0] = 1;
  trace.clear();
  // One press leads to three handlers in the same step: the instance's own, the global one, and
  // hold, since the pointer is already down over the box.
  h.press(10, 10);
  h.step();
  std::vector<std::string> want = {"p:timer0", "p:press",    "p:global_press", "p:hold",
                                   "p:step",   "p:end_step", "p:draw"};
  EXPECT_EQ(trace, want);
}

// a and b lie on the same spot and both get the release, so one instance does not hide it from
// another. The instance handlers of both run before the first global one, and c, away from the
// pointer, gets only the global one.
TEST_F(FrameLoop, InstancePressHandlersComeBeforeGlobalOnesInCreationOrder) {
  auto* a = plat::instance_create<obj_probe>(10, 10);
  a->tag = "a";
  a->set_box(-5, -5, 5, 5);
  auto* b = plat::instance_create<obj_probe>(10, 10);
  b->tag = "b";
  b->set_box(-5, -5, 5, 5);
  auto* c = plat::instance_create<obj_probe>(300, 300);  // not under the pointer
  c->tag = "c";
  c->set_box(-5, -5, 5, 5);
  h.step();
  trace.clear();
  h.release(10, 10);
  h.step();
  std::vector<std::string> releases;
  for (auto& t : trace)
    if (t.find("release") != std::string::npos) releases.push_back(t);
  std::vector<std::string> want = {"a:release", "b:release", "a:global_release", "b:global_release",
                                   "c:global_release"};
  EXPECT_EQ(releases, want);
}

TEST_F(FrameLoop, HoldFiresEveryStepWhileDownOverTheInstance) {
  auto* p = plat::instance_create<obj_probe>(50, 50);
  p->set_box(-10, -10, 10, 10);
  h.hold(50, 50);
  h.step(3);
  // The pointer stays down but is now outside the box of 40..60, so the two further steps add no
  // holds to the first three.
  h.hold(200, 200);  // dragged off it
  h.step(2);
  int holds = 0;
  for (auto& t : trace) holds += t == "p:hold";
  EXPECT_EQ(holds, 3);
  EXPECT_TRUE(plat::pointer_down());
}

class obj_timer : public plat::Kind<obj_timer> {
 public:
  static constexpr const char* kind_name = "test_timer";
  // Pairs of step number and timer index, in firing order.
  std::vector<std::pair<long long, int>> fired;
  // A count to set once from inside the handler; it is reset to -1 on use, so the second firing
  // does not start a third.
  int rearm = -1;
  void on_timer(int n) override {
    fired.push_back({plat::step_count(), n});
    // The timer is made idle before the call, not after it; otherwise the value the handler sets
    // below would be overwritten.
    EXPECT_EQ(alarm[n], -1) << "a firing timer is idle before its handler";
    if (rearm > 0) {
      alarm[n] = rearm;
      rearm = -1;
    }
  }
};

TEST_F(FrameLoop, TimerSetToNFiresInTheNthFollowingTimerPhase) {
  auto* t = plat::instance_create<obj_timer>(0, 0);
  // Timer 3 is set before timer 1 with the same count, so firing in the order of setting would
  // fail the check on index order.
  t->alarm[3] = 3;
  t->alarm[1] = 3;
  t->alarm[0] = 0;  // zero never fires
  h.step(2);
  EXPECT_TRUE(t->fired.empty());
  h.step();
  ASSERT_EQ(t->fired.size(), 2u);
  EXPECT_EQ(t->fired[0].second, 1) << "timers fire in index order";
  EXPECT_EQ(t->fired[1].second, 3);
  EXPECT_EQ(t->fired[0].first, 2);  // the third step, counted from 0
  // Further steps show that a timer fires once per setting, and that the one set to zero stays
  // silent.
  h.step(5);
  EXPECT_EQ(t->fired.size(), 2u);
}

TEST_F(FrameLoop, TimerRearmedInItsHandlerCountsAgain) {
  auto* t = plat::instance_create<obj_timer>(0, 0);
  t->alarm[0] = 1;
  t->rearm = 2;
  // The timer fires in step 0, is set to 2 there, and fires again in step 2, the last of these
  // three.
  h.step(3);
  ASSERT_EQ(t->fired.size(), 2u);
  EXPECT_EQ(t->fired[1].first - t->fired[0].first, 2);
}

TEST_F(FrameLoop, TwelveTimersEachWork) {
  auto* t = plat::instance_create<obj_timer>(0, 0);
  // Timer n gets n + 1 and so fires alone in step n. The order of firing is then the order of the
  // indices, and a slot that fails shows up as a wrong entry.
  for (int n = 0; n < plat::timer_count; ++n) t->alarm[n] = n + 1;
  h.step(plat::timer_count);
  ASSERT_EQ(t->fired.size(), static_cast<size_t>(plat::timer_count));
  for (int n = 0; n < plat::timer_count; ++n) EXPECT_EQ(t->fired[static_cast<size_t>(n)].second, n);
}

// Sets a timer of `target` (itself or another) from one of its handlers, once,
// and logs when its own timers fire.
class obj_chain : public plat::Kind<obj_chain> {
 public:
  static constexpr const char* kind_name = "test_chain";
  enum class From { nothing, timer, step, press };
  From from = From::nothing;
  plat::InstanceId target = plat::noone;
  int slot = 0, steps = 0;
  // The step in which the target's timer was set, or -1 before that. It is both the guard for
  // setting once and the base for the expected firing step.
  long long set_at = -1;
  std::vector<std::pair<long long, int>> fired;
  void set_target() {
    // A step handler runs again in each step. Without this guard it would put the target's timer
    // back to its full count every time, and the timer would not run out.
    if (set_at >= 0) return;
    set_at = plat::step_count();
    // The lookup by id must succeed, so the target has to be a live obj_chain when the handler
    // runs.
    plat::find<obj_chain>(target)->alarm[slot] = steps;
  }
  void on_timer(int n) override {
    fired.push_back({plat::step_count(), n});
    if (from == From::timer && n == 0) set_target();
  }
  void on_step() override {
    if (from == From::step) set_target();
  }
  void on_press() override {
    if (from == From::press) set_target();
  }
};

// Wherever it is set, a timer of N fires in the timer phase N steps later.
TEST_F(FrameLoop, TimerSetInAnyHandlerCountsFromTheNextStep) {
  struct Case {
    const char* name;
    obj_chain::From from;
    // Creation order decides whether the target's turn in the timer phase comes before or after
    // the setter's handler. Both orders must give the same delay.
    bool same, setter_first;
    int slot;
    int running;  // the target timer before it is set; 1 runs out in that same step
  };
  const Case cases[] = {
      {"by its own earlier timer", obj_chain::From::timer, true, true, 3, -1},
      {"by an earlier instance's timer", obj_chain::From::timer, false, true, 2, -1},
      {"by an earlier instance's timer as it runs out", obj_chain::From::timer, false, true, 2, 1},
      {"by a later instance's timer", obj_chain::From::timer, false, false, 2, -1},
      {"by a step handler", obj_chain::From::step, false, true, 2, -1},
      {"by a press handler", obj_chain::From::press, false, false, 2, -1},
  };
  constexpr int steps = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* first = plat::instance_create<obj_chain>(50, 50);
    // In the case of its own timer, setter and target are one instance; the slot then differs from
    // 0, which is the timer that triggers the setting.
    auto* second = c.same ? first : plat::instance_create<obj_chain>(50, 50);
    obj_chain* setter = c.setter_first ? first : second;
    obj_chain* target = c.setter_first ? second : first;
    setter->from = c.from;
    setter->target = target->id;
    setter->slot = c.slot;
    setter->steps = steps;
    setter->set_box(-5, -5, 5, 5);
    setter->alarm[0] = 1;
    // With 1 here the target would run out in the very step in which the setter, created earlier,
    // sets it to 3. The new count must replace the old one before the target's turn.
    target->alarm[c.slot] = c.running;
    h.press(50, 50);
    h.step();
    h.release(50, 50);
    ASSERT_GE(setter->set_at, 0);
    // Leaves out the other timers of the target: when it is also the setter, its timer 0 is logged
    // too.
    auto fired_in_slot = [&] {
      std::vector<long long> at;
      for (const auto& [step, n] : target->fired)
        if (n == c.slot) at.push_back(step);
      return at;
    };
    EXPECT_TRUE(fired_in_slot().empty()) << "a timer set again does not run out with its old count";
    // If the timer was set in step s, the steps s + 1 and s + 2 run here and must stay silent; the
    // next one, s + 3, fires it.
    h.step(steps - 1);
    EXPECT_TRUE(fired_in_slot().empty()) << "one step early";
    h.step();
    EXPECT_EQ(fired_in_slot(), std::vector<long long>{setter->set_at + steps});
    // Takes the instances away so that the press of the next case, at the same point, does not
    // reach them.
    plat::instance_destroy(first);
    plat::instance_destroy(second);
  }
}

class obj_killer : public plat::Kind<obj_killer> {
 public:
  static constexpr const char* kind_name = "test_killer";
  plat::InstanceId victim = plat::noone;
  void on_timer(int) override { plat::instance_destroy(victim); }
};

TEST_F(FrameLoop, DestroyedInATimerIsGoneForTheStepHandlersOfTheSameStep) {
  auto* k = plat::instance_create<obj_killer>(0, 0);
  auto* p = plat::instance_create<obj_probe>(0, 0);
  k->victim = p->id;
  k->alarm[0] = 1;
  // The id is copied while the instance lives; after the step the pointer p must not be used.
  plat::InstanceId pid = p->id;
  trace.clear();
  h.step();
  // The timer phase comes before the others, so the step, end-step and draw handlers that would
  // follow are missing, and the destroy handler is the one entry left.
  std::vector<std::string> want = {"p:destroy"};
  EXPECT_EQ(trace, want);
  EXPECT_EQ(plat::instance_get(pid), nullptr);
  EXPECT_EQ(plat::instance_number<obj_probe>(), 0);
}

class obj_lull : public plat::Kind<obj_lull> {
 public:
  static constexpr const char* kind_name = "test_lull";
  plat::InstanceId victim = plat::noone;
  void on_timer(int) override { plat::instance_deactivate(plat::instance_get(victim)); }
};

TEST_F(FrameLoop, TimerOfAnInstancePutAsideBeforeItFiresWaitsForItsReturn) {
  // Created before the timer's owner, so its handler switches the owner off in the same phase in
  // which that timer is due, just before its turn.
  auto* l = plat::instance_create<obj_lull>(0, 0);
  auto* t = plat::instance_create<obj_timer>(0, 0);
  l->victim = t->id;
  l->alarm[0] = 1;
  t->alarm[0] = 1;
  h.step(4);
  EXPECT_TRUE(t->fired.empty());
  // The timer is kept, not lost, over the steps 0 to 3. It was already due, so it fires in the
  // first step after the return, step 4.
  plat::instance_activate(t);
  h.step();
  ASSERT_EQ(t->fired.size(), 1u);
  EXPECT_EQ(t->fired[0].first, 4);
}

class obj_spawner : public plat::Kind<obj_spawner> {
 public:
  static constexpr const char* kind_name = "test_spawner";
  int spawned = 0;
  void on_step() override {
    // The increment makes this true in the first step only, so there is one child to follow.
    if (spawned++ == 0) {
      auto* p = plat::instance_create<obj_probe>(0, 0);
      // Created synchronously: its create handler has already run.
      EXPECT_EQ(trace.back(), "p:create");
      p->tag = "child";
    }
  }
};

// The child is made while step handlers run, and joins from the next phase on: no step, but an end
// step, in the step of its birth. Its own step handler first runs one step later.
TEST_F(FrameLoop, InstanceCreatedDuringAnEventDoesNotReceiveThatEvent) {
  plat::instance_create<obj_spawner>(0, 0);
  trace.clear();
  h.step();
  int child_steps = 0, child_end_steps = 0;
  for (auto& t : trace) {
    child_steps += t == "child:step";
    child_end_steps += t == "child:end_step";
  }
  EXPECT_EQ(child_steps, 0);
  EXPECT_EQ(child_end_steps, 1) << "but it takes part in the later phases";
  trace.clear();
  h.step();
  EXPECT_NE(std::find(trace.begin(), trace.end(), "child:step"), trace.end());
}

// Kept outside the class because the create handler runs before the caller gets the instance and
// could set a field on it.
int nest_left = 0;
class obj_nester : public plat::Kind<obj_nester> {
 public:
  static constexpr const char* kind_name = "test_nester";
  plat::InstanceId child = plat::noone;
  void on_create() override {
    trace.push_back("nester" + std::to_string(nest_left));
    // From 2, the handlers see 2, 1 and 0; the last creates nothing, which makes three instances.
    // `child` is filled in only when the inner create call has returned.
    if (nest_left-- > 0) child = plat::instance_create<obj_nester>(0, 0)->id;
  }
};

TEST_F(FrameLoop, CreateHandlersNestInsideTheCreateCall) {
  nest_left = 2;
  auto* top = plat::instance_create<obj_nester>(0, 0);
  std::vector<std::string> want = {"nester2", "nester1", "nester0"};
  EXPECT_EQ(trace, want);
  EXPECT_NE(plat::find<obj_nester>(top->child), nullptr);
  EXPECT_EQ(plat::instance_number<obj_nester>(), 3);
}

TEST_F(FrameLoop, IdsAreUniqueNeverZeroNeverReused) {
  std::vector<plat::InstanceId> ids;
  for (int i = 0; i < 5; ++i) {
    auto* p = plat::instance_create<obj_probe>(0, 0);
    ids.push_back(p->id);
    plat::instance_destroy(p);
  }
  // A sixth instance that stays alive after five were created and destroyed. Its id is compared
  // with the old ones too, so an id freed by a destroy must not come back.
  auto* q = plat::instance_create<obj_probe>(0, 0);
  ids.push_back(q->id);
  for (size_t i = 0; i < ids.size(); ++i) {
    EXPECT_NE(ids[i], plat::noone);
    for (size_t j = i + 1; j < ids.size(); ++j) EXPECT_NE(ids[i], ids[j]);
  }
  EXPECT_EQ(plat::instance_get(ids[0]), nullptr);
  EXPECT_EQ(plat::find<obj_probe>(ids[0]), nullptr);
  EXPECT_EQ(plat::instance_get(plat::noone), nullptr);
  EXPECT_EQ(plat::find<obj_timer>(q->id), nullptr) << "a lookup checks the kind";
}

class obj_doomed_pair : public plat::Kind<obj_doomed_pair> {
 public:
  static constexpr const char* kind_name = "test_doomed_pair";
  plat::InstanceId partner = plat::noone;
  int steps = 0;
  // Both would destroy the other, so whoever runs first survives.
  void on_step() override {
    ++steps;
    plat::instance_destroy(partner);
  }
};

TEST_F(FrameLoop, InstanceDestroyedMidDispatchIsSkipped) {
  auto* a = plat::instance_create<obj_doomed_pair>(0, 0);
  auto* b = plat::instance_create<obj_doomed_pair>(0, 0);
  a->partner = b->id;
  b->partner = a->id;
  plat::InstanceId bid = b->id;
  h.step();
  // a was created first and runs first, which removes b before its turn. Had b still been called,
  // it would have destroyed a and the count below would be 0.
  EXPECT_EQ(a->steps, 1);
  EXPECT_EQ(plat::instance_get(bid), nullptr);
  EXPECT_EQ(plat::instance_number<obj_doomed_pair>(), 1);
}

TEST_F(FrameLoop, ParentKindQueriesIncludeDerivedKinds) {
  plat::instance_create<obj_base>(0, 0);
  plat::instance_create<obj_derived>(0, 0);
  plat::instance_create<obj_derived2>(0, 0);
  EXPECT_EQ(plat::instance_number<obj_base>(), 3);
  EXPECT_EQ(plat::instance_number<obj_derived>(), 2);
  EXPECT_EQ(plat::instance_number<obj_derived2>(), 1);
  EXPECT_TRUE(plat::kind_is(obj_derived2::kind_id(), obj_base::kind_id()));
  EXPECT_FALSE(plat::kind_is(obj_base::kind_id(), obj_derived::kind_id()));
  EXPECT_EQ(plat::kind_name(obj_derived::kind_id()), "test_derived");
  EXPECT_EQ(plat::kind_find("test_derived"), obj_derived::kind_id());
  // Index 1 in creation order is the obj_derived, and the instance keeps its own kind when found
  // through the parent. Indices outside 0..2 give null.
  EXPECT_EQ(plat::instance_find<obj_base>(1)->kind, obj_derived::kind_id());
  EXPECT_EQ(plat::instance_find<obj_base>(3), nullptr);
  EXPECT_EQ(plat::instance_find<obj_base>(-1), nullptr);
}

// A kind that joins a family by name only, and the family's own class,
// which registers later, as a higher layer's would.
class obj_family_member : public plat::Kind<obj_family_member> {
 public:
  static constexpr const char* kind_name = "test_family_member";
  // Kind gets no parent class here; this string ties the two together and has to match the
  // family's kind_name.
  static constexpr const char* parent_name = "test_family";
};
class obj_family : public plat::Kind<obj_family> {
 public:
  static constexpr const char* kind_name = "test_family";
};

TEST_F(FrameLoop, KindJoinsAFamilyByName) {
  plat::instance_create<obj_family_member>(100, 100)->set_box(-10, -10, 10, 10);
  EXPECT_TRUE(plat::kind_is(obj_family_member::kind_id(), obj_family::kind_id()));
  EXPECT_EQ(plat::kind_parent(obj_family_member::kind_id()), obj_family::kind_id());
  EXPECT_EQ(plat::kind_find("test_family"), obj_family::kind_id());
  // No instance of the family's own class exists, so the one counted is the member. Its box covers
  // 90..110 on both axes, which contains the point 105, 95 below.
  EXPECT_EQ(plat::instance_number<obj_family>(), 1);
  EXPECT_NE(plat::instance_position(105, 95, obj_family::kind_id()), nullptr);
}

// Queries on a parent kind walk its kinds' instances in creation order,
// whichever kinds they are, and pass over the gone and the switched off.
TEST_F(FrameLoop, ParentKindQueriesFollowCreationOrderAcrossKinds) {
  std::vector<plat::Instance*> made = {
      plat::instance_create<obj_derived2>(0, 0), plat::instance_create<obj_base>(0, 0),
      plat::instance_create<obj_derived>(0, 0),  plat::instance_create<obj_derived2>(0, 0),
      plat::instance_create<obj_base>(0, 0),     plat::instance_create<obj_derived>(0, 0)};
  // Destroys one from the middle and switches off another, so the expected lists skip an entry of
  // two different kinds.
  plat::instance_destroy(made[3]);
  plat::instance_deactivate(made[1]);
  const std::vector<plat::Instance*> want = {made[0], made[2], made[4], made[5]};
  EXPECT_EQ(plat::instances_of(obj_base::kind_id()), want);
  for (int n = 0; n < 4; ++n) EXPECT_EQ(plat::instance_find<obj_base>(n), want[n]) << n;
  EXPECT_EQ(plat::instance_number<obj_base>(), 4);
  // obj_derived also covers obj_derived2, so the first is made[0] and the next made[2], with the
  // switched-off made[1] not being of this kind.
  EXPECT_EQ(plat::instance_first<obj_derived>(), made[0]);
  EXPECT_EQ(plat::instance_find<obj_derived>(1), made[2]);
  std::vector<plat::Instance*> seen;
  plat::with_each<obj_base>([&](obj_base& b) { seen.push_back(&b); });
  EXPECT_EQ(seen, want);
  h.step();  // the gone one leaves the lists for good
  plat::instance_activate(made[1]);
  // Once active again, the instance is back at its old place, index 1, and not at the end of the
  // list.
  EXPECT_EQ(plat::instance_find<obj_base>(1), made[1]);
  EXPECT_EQ(plat::instance_number<obj_derived2>(), 1);
}

class obj_drawer : public plat::Kind<obj_drawer> {
 public:
  static constexpr const char* kind_name = "test_drawer";
  std::string tag;
  void on_draw() override { trace.push_back(tag); }
};

TEST_F(FrameLoop, DrawingIsSortedByDepthLowerInFrontTiesByCreationOrder) {
  // Gives a new instance its tag and depth; they are created in an order that differs from the
  // drawing order expected below.
  auto make = [](const char* tag, double depth) {
    auto* d = plat::instance_create<obj_drawer>(0, 0);
    d->tag = tag;
    d->depth = depth;
    return d;
  };
  make("front", -100);
  make("back", 100);
  make("mid1", 0);
  make("mid2", 0);
  // By its depth of 50 it would be drawn between "back" and "mid1"; being invisible, it gets no
  // draw call.
  make("hidden", 50)->visible = false;
  trace.clear();
  h.step();
  std::vector<std::string> want = {"back", "mid1", "mid2", "front"};
  EXPECT_EQ(trace, want);
}

class obj_animated : public plat::Kind<obj_animated> {
 public:
  static constexpr const char* kind_name = "test_animated";
  int ends = 0;
  void on_animation_end() override { ++ends; }
};

TEST_F(FrameLoop, AnimationWrapsAndReportsItsEnd) {
  plat::SpriteInfo s;
  s.name = "test_sheet4";
  s.frames = 4;
  s.w = s.h = 10;
  int id = plat::sprite_add(s);
  auto* a = plat::instance_create<obj_animated>(0, 0);
  a->sprite_index = id;
  a->image_speed = 0.5;
  // Eight steps of 0.5 reach 4, the number of frames, which wraps to 0 and reports one end.
  h.step(8);
  EXPECT_EQ(a->ends, 1);
  EXPECT_DOUBLE_EQ(a->image_index, 0);

  // A still picture keeps even a frame its sheet lacks: wrapped, it would
  // show another frame of the sheet.
  a->image_speed = 0;
  // Wrapped into four frames, 6 would become 2.
  a->image_index = 6;
  h.step(3);
  EXPECT_DOUBLE_EQ(a->image_index, 6);
  EXPECT_EQ(a->ends, 1);
}

TEST_F(FrameLoop, MotionBySpeedDirectionAndGravity) {
  auto* p = plat::instance_create<obj_base>(100, 100);
  p->set_motion(90, 2);  // up
  // Direction 90 lowers y: three steps of 2 lead from 100 to 94. The comparisons allow a small
  // error for the trigonometry.
  h.step(3);
  EXPECT_NEAR(p->y, 94, 1e-9);
  EXPECT_NEAR(p->x, 100, 1e-9);
  p->set_motion(0, 0);
  p->gravity = 1;  // down
  // Gravity is added before the move: the speeds are 1 and then 2, so y goes 94, 95, 97. Moving
  // first would end at 95.
  h.step(2);
  EXPECT_NEAR(p->vspeed(), 2, 1e-9);
  EXPECT_NEAR(p->y, 97, 1e-9);
  p->gravity = 0;
  p->set_hspeed(-3);
  p->set_vspeed(0);
  EXPECT_NEAR(p->direction, 180, 1e-9);
  // Moves at once, without a step: 10 px from x 100 towards 0 gives 90.
  p->move_towards_point(0, 97, 10);
  EXPECT_NEAR(p->x, 90, 1e-9);
}

}  // namespace
