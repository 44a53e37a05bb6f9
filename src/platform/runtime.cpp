/*
 * Runs the game simulation: a single World holds instances, rooms, views and queued pointer input,
 * and runtime_step moves it on through a fixed order of phases, from timers to drawing. Phases
 * walk copies of the live list, so handlers may create or destroy instances freely; what is
 * created joins from the next copy on. Destroying only marks an instance dead, and compact() frees
 * the dead after the draw, so pointers stay readable for the whole step. Room changes work the
 * same way: handlers leave a request and the end of the step carries it out. Kind queries combine
 * the per-kind lists with the cached kind tree and answer in creation order.
 */
#include "platform/runtime.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "platform/angles.hpp"
#include "platform/draw.hpp"
#include "platform/grid_path.hpp"
#include "platform/particles.hpp"
#include "platform/reals.hpp"

namespace plat {
namespace {

// Queued by the pointer_* calls and played back in arrival order by phase_pointer. The coordinates
// are relative to view 0; mouse_x and mouse_y add the view's position.
struct PointerEvent {
  enum Type { press, release, move } type;
  double vx, vy;
};

// The request that waits for the end of the step. There is one slot, so the last request wins:
// room_goto followed by game_end in the same step ends the game.
enum class RoomChange { none, go, restart_game, end_game };

// `owned` alone keeps instances in memory; `live`, `by_kind` and `by_id` hold plain pointers into
// it. Whatever frees an instance must first take it out of those lists, which is the order
// compact() keeps.
struct World {
  std::vector<std::unique_ptr<Instance>> owned;  // creation order
  std::vector<Instance*> live;                   // alive, creation order
  std::vector<std::vector<Instance*>> by_kind;   // exact kind -> alive, creation order
  // Query kind -> itself and every kind derived from it; rebuilt as kinds register.
  std::vector<std::vector<KindId>> under;
  // The kind count `under` was built for; -1 makes the first query build it.
  int under_kinds = -1;
  // Loses an instance the moment it dies, while `live` and `by_kind` keep it until compaction. A
  // lookup by id therefore never yields a dead instance, but a walk over the lists has to check
  // `alive`.
  std::unordered_map<InstanceId, Instance*> by_id;
  InstanceId next_id = 1;
  // Stamped on each new instance and only counted up, so comparing two orders compares creation
  // times.
  std::uint64_t next_order = 0;
  bool dirty = false;  // something died since the last compaction

  std::vector<RoomDef> rooms;
  int room = -1;
  RoomChange change = RoomChange::none;
  // Read only for RoomChange::go.
  int change_to = -1;
  bool ended = false;
  long long steps = 0;

  // View 0 is the one that is drawn through, that the pointer is measured in and that the
  // outside-view check uses. The others follow their targets and widen the output.
  View views[view_count];
  int display_w = view_width, display_h = view_height;

  std::vector<PointerEvent> events;
  double pointer_vx = 0, pointer_vy = 0;
  // `down` lasts from press to release; `pressed` and `released` hold for one step, as
  // phase_pointer clears them first.
  bool down = false, pressed = false, released = false;

  struct DrawItem {
    double depth;
    std::uint64_t order;
    Instance* inst;  // nullptr for a particle system
    ParticleSystemId particles;
  };
  std::vector<DrawItem> draw_items;  // kept between steps to save the allocation
  std::vector<Instance*> snapshot;   // the step's copy of `live`, phase by phase
};

World& w() {
  static World world;
  return world;
}

// The common gate for events and kind queries: dead and deactivated instances are both passed
// over.
bool runnable(const Instance* inst) { return inst->alive && inst->active; }

// The kinds a query on `kind` covers: itself and every kind derived from it.
const std::vector<KindId>& kinds_under(KindId kind) {
  World& wd = w();
  static const std::vector<KindId> none;
  if (kind < 0) return none;
  // The table is rebuilt when the number of kinds has changed. With kind 1 derived from 0 and kind
  // 2 from 1, it becomes {0,1,2}, {1,2}, {2}: each kind adds itself to its own list and to that of
  // every ancestor.
  if (wd.under_kinds != kind_count()) {
    wd.under_kinds = kind_count();
    wd.under.assign(static_cast<size_t>(wd.under_kinds), {});
    for (KindId k = 0; k < wd.under_kinds; ++k)
      for (KindId up = k; up >= 0; up = kind_parent(up))
        wd.under[static_cast<size_t>(up)].push_back(k);
  }
  return kind < wd.under_kinds ? wd.under[static_cast<size_t>(kind)] : none;
}

const std::vector<Instance*>& of_exact_kind(KindId kind) {
  static const std::vector<Instance*> none;
  const auto& by_kind = w().by_kind;
  // `by_kind` reaches only as far as the highest kind created so far, so a registered kind may lie
  // past its end.
  return kind >= 0 && kind < static_cast<KindId>(by_kind.size())
             ? by_kind[static_cast<size_t>(kind)]
             : none;
}

// The first live instance of `kind` (or derived) in creation order for
// which `pred` holds.
template <class Pred>
Instance* first_of(KindId kind, Pred&& pred) {
  // Each per-kind list is in creation order, so its first match is its oldest, and a list can be
  // left as soon as it passes the best order found. With a best of 12, a list whose next entry is
  // 15 has nothing older to offer. The lists may still hold dead instances, so `pred` has to
  // reject those itself.
  Instance* best = nullptr;
  for (KindId k : kinds_under(kind)) {
    for (Instance* inst : of_exact_kind(k)) {
      if (best && inst->order > best->order) break;
      if (pred(inst)) {
        best = inst;
        break;
      }
    }
  }
  return best;
}

// Every runnable instance of `kind` (or derived), in creation order.
std::vector<Instance*> runnable_of(KindId kind) {
  std::vector<Instance*> out;
  const auto& kinds = kinds_under(kind);
  for (KindId k : kinds)
    for (Instance* inst : of_exact_kind(k))
      if (runnable(inst)) out.push_back(inst);
  // A single list is in creation order already; only several joined lists need sorting.
  if (kinds.size() > 1)
    std::sort(out.begin(), out.end(),
              [](const Instance* a, const Instance* b) { return a->order < b->order; });
  return out;
}

// Frees the dead. The pointer lists are cleaned before `owned`, because their test reads `alive`
// from the instance, which is gone once `owned` lets go. Pointers to dead instances, in old
// snapshots too, must not be followed after this.
void compact() {
  World& wd = w();
  if (!wd.dirty) return;
  auto dead = [](Instance* i) { return !i->alive; };
  wd.live.erase(std::remove_if(wd.live.begin(), wd.live.end(), dead), wd.live.end());
  for (auto& list : wd.by_kind) std::erase_if(list, dead);
  wd.owned.erase(std::remove_if(wd.owned.begin(), wd.owned.end(),
                                [](const std::unique_ptr<Instance>& i) { return !i->alive; }),
                 wd.owned.end());
  wd.dirty = false;
}

// Removes an instance without running its destroy handler (room change).
void drop(Instance* inst) {
  if (!inst->alive) return;
  // The memory stays until compact(), so loops that already hold the pointer can still see that it
  // is dead.
  inst->alive = false;
  w().by_id.erase(inst->id);
  w().dirty = true;
}

void reset_views() {
  for (auto& v : w().views) v = View{};
  // The outer view shows nothing by default; the game sizes its port.
  w().views[1].visible = false;
}

void enter_room(int index) {
  World& wd = w();
  // Pictures are ready before the room's first frame.
  if (RenderBackend* backend = render_backend()) backend->before_room();
  // The index and fresh views come before setup(): the setup code then reads the new room's size,
  // and the view settings it makes are not wiped.
  wd.room = index;
  reset_views();
  const RoomDef& room = wd.rooms[static_cast<size_t>(index)];
  if (room.setup) room.setup();
  // Covers persistent instances carried over as well as those setup() made. Instances added by a
  // room-start handler are not in the copy and get no room-start event.
  std::vector<Instance*> snapshot = wd.live;
  for (Instance* inst : snapshot)
    if (runnable(inst)) inst->on_room_start();
}

void leave_room(bool keep_persistent) {
  World& wd = w();
  std::vector<Instance*> snapshot = wd.live;
  for (Instance* inst : snapshot)
    if (runnable(inst)) inst->on_room_end();
  // Deactivated instances go too, though they got no room-end event. drop() leaves `live` itself
  // unchanged, so walking it directly works; compact() then shortens it before the next room is
  // set up.
  for (Instance* inst : wd.live)
    if (!keep_persistent || !inst->persistent) drop(inst);
  compact();
}

// All running timers count down first; then those that ran out fire, in
// creation order and timer order. So a timer a handler sets here starts
// counting in the next step, as one set in a step or press handler does.
void phase_timers(const std::vector<Instance*>& snapshot) {
  static_assert(timer_count <= 16, "one bit a timer");
  static std::vector<std::pair<Instance*, std::uint16_t>> due;  // kept to save the allocation
  due.clear();
  for (Instance* inst : snapshot) {
    if (!runnable(inst)) continue;
    // One bit for each timer that reached 0 in this step: timers 0 and 3 together give binary
    // 1001.
    std::uint16_t ran_out = 0;
    for (int n = 0; n < timer_count; ++n) {
      int& t = inst->alarm[n];
      // A timer set to 1 runs out at the next count. Values of 0 or less stand still.
      if (t > 0 && --t == 0) ran_out |= static_cast<std::uint16_t>(1u << n);
    }
    if (ran_out) due.push_back({inst, ran_out});
  }
  for (const auto& [inst, ran_out] : due) {
    for (int n = 0; n < timer_count; ++n) {
      // A handler may destroy its own instance, which ends its remaining timers.
      if (!inst->alive) break;
      int& t = inst->alarm[n];
      // Set again or stopped by an earlier handler of this step.
      if (!(ran_out >> n & 1u) || t != 0) continue;
      // Put aside by an earlier handler: it fires once the instance runs again.
      if (!inst->active) {
        // The next count with the instance active takes it from 1 to 0, and it fires then.
        t = 1;
        continue;
      }
      // Marked idle before the call, so a handler that sets the same timer again keeps its new
      // value.
      t = -1;
      inst->on_timer(n);
    }
  }
}

// A press or a release: the handler of each instance under the pointer, in
// creation order, then every instance's global handler.
void pointer_edge(const std::vector<Instance*>& snapshot, double mx, double my,
                  void (Instance::*under)(), void (Instance::*global)()) {
  // Boxes are read at the moment of each test, so a handler that moves a later instance can bring
  // it under the pointer or take it away. The global pass checks again who is runnable: an
  // instance destroyed in the first pass hears nothing in the second.
  for (Instance* inst : snapshot)
    if (runnable(inst) && inst->bbox().contains(mx, my)) (inst->*under)();
  for (Instance* inst : snapshot)
    if (runnable(inst)) (inst->*global)();
}

void phase_pointer() {
  World& wd = w();
  wd.pressed = wd.released = false;
  std::vector<PointerEvent> events;
  // Taking the queue away first leaves events that a handler queues for the next step.
  events.swap(wd.events);
  for (const PointerEvent& e : events) {
    wd.pointer_vx = e.vx;
    wd.pointer_vy = e.vy;
    if (e.type == PointerEvent::move) continue;
    // Worked out for each event, since an earlier handler may have moved the view. The live list
    // is copied anew for the same reason: what one event created can answer the next.
    double mx = mouse_x(), my = mouse_y();
    std::vector<Instance*> snapshot = wd.live;
    if (e.type == PointerEvent::press) {
      wd.down = true;
      wd.pressed = true;
      pointer_edge(snapshot, mx, my, &Instance::on_press, &Instance::on_global_press);
    } else {
      wd.down = false;
      wd.released = true;
      pointer_edge(snapshot, mx, my, &Instance::on_release, &Instance::on_global_release);
    }
  }
  // Holding begins in the step of the press. A press and release within one step set both
  // `pressed` and `released` but give no hold event.
  if (wd.down) {
    double mx = mouse_x(), my = mouse_y();
    std::vector<Instance*> snapshot = wd.live;
    for (Instance* inst : snapshot)
      if (runnable(inst) && inst->bbox().contains(mx, my)) inst->on_hold();
  }
}

void move_one(Instance* inst) {
  inst->xprevious = inst->x;
  inst->yprevious = inst->y;
  // A path takes over completely: speed, gravity and friction are left alone while it is followed.
  if (inst->path_) {
    Instance& i = *inst;
    bool done = false;
    if (i.path_length_ <= 0) {
      done = true;
    } else {
      // The position is a fraction of the path, so the speed in px is divided by the length: 5 px
      // on a path of 420 adds about 0.0119 a step.
      i.path_position += i.path_speed / i.path_length_;
      // Tolerance: 84 steps of 5/420 must land on the 84th, not a hair short.
      if (i.path_position >= 1 - real_tolerance) {
        i.path_position = 1;
        done = true;
      } else if (i.path_position <= real_tolerance && i.path_speed < 0) {
        i.path_position = 0;
        done = true;
      }
    }
    // The place is taken before the end action changes the position, so an instance that restarts
    // is seen at the path's end for one step before it sets off from the start.
    PathPoint p = i.path_->at(i.path_position);
    i.x = p.x;
    i.y = p.y;
    if (done) {
      if (i.path_end_action_ == PathEnd::restart) {
        i.path_position = 0;
      } else if (i.path_end_action_ == PathEnd::reverse) {
        i.path_speed = -i.path_speed;
      } else {
        i.path_end();
      }
      // Comes after the end action, so the handler sees the outcome and may start another path
      // without it being undone here.
      i.on_path_end();
    }
    return;
  }
  // Most instances stand still; their position would not change.
  if (inst->speed == 0 && inst->gravity == 0) return;
  double h = inst->hspeed(), v = inst->vspeed();
  // y grows downward, hence the minus: gravity 0.5 toward 270 degrees has a sine of -1 and adds
  // 0.5 to v.
  if (inst->gravity != 0) {
    h += inst->gravity * std::cos(inst->gravity_direction * deg);
    v -= inst->gravity * std::sin(inst->gravity_direction * deg);
  }
  if (inst->gravity != 0) {
    inst->speed = std::hypot(h, v);
    // At a speed of 0 there is no direction to work out, so the last one is kept.
    if (inst->speed != 0) inst->direction = motion_direction(h, v);
  }
  if (inst->friction != 0 && inst->speed != 0) {
    // Friction pulls the speed toward 0 from either side and stops there: 0.3 with friction 0.5
    // becomes 0, and -2 becomes -1.5. The components are read again below because the position
    // moves by the slowed speed.
    double s = inst->speed > 0 ? std::max(0.0, inst->speed - inst->friction)
                               : std::min(0.0, inst->speed + inst->friction);
    inst->speed = s;
    h = inst->hspeed();
    v = inst->vspeed();
  }
  inst->x += h;
  inst->y += v;
}

void phase_collisions(const std::vector<Instance*>& snapshot) {
  // Boxes are worked out once per phase; after an event the pair's boxes are
  // worked out again, since its handler usually moves one of them.
  std::vector<Box> boxes;
  // Filled the first time a kind is asked for, so many instances that collide with the same kind
  // share one scan of the snapshot.
  std::unordered_map<KindId, std::vector<size_t>> members;  // kind -> snapshot indices
  for (size_t i = 0; i < snapshot.size(); ++i) {
    Instance* inst = snapshot[i];
    if (!runnable(inst) || inst->collide_with.empty()) continue;
    // Waits for the first instance that collides with something. Every entry gets a box, even a
    // dead one, because boxes are found by snapshot index.
    if (boxes.empty())
      for (Instance* each : snapshot) boxes.push_back(each->bbox());
    for (KindId k : inst->collide_with) {
      auto found = members.find(k);
      if (found == members.end()) {
        std::vector<size_t> list;
        for (size_t j = 0; j < snapshot.size(); ++j)
          if (kind_is(snapshot[j]->kind, k)) list.push_back(j);
        found = members.emplace(k, std::move(list)).first;
      }
      for (size_t j : found->second) {
        // Its own handler may have destroyed or deactivated it.
        if (!runnable(inst)) break;
        Instance* other = snapshot[j];
        if (other == inst || !runnable(other)) continue;
        // The event goes only to the instance that lists the other's kind. When both list each
        // other, each gets its own event, unless the first handler has parted them by then.
        if (boxes[i].overlaps(boxes[j])) {
          inst->on_collision(*other);
          boxes[i] = inst->bbox();
          boxes[j] = other->bbox();
        }
      }
    }
  }
}

void phase_animation(const std::vector<Instance*>& snapshot) {
  for (Instance* inst : snapshot) {
    // A still picture keeps its frame, even one its sheet lacks: wrapping it
    // would show another frame (an enemy kind past its sheet as another kind).
    if (!runnable(inst) || inst->sprite_index < 0 || inst->image_speed == 0) continue;
    int frames = inst->frame_count();
    inst->image_index += inst->image_speed;
    if (inst->image_index >= frames) {
      // Wrapped before the event, so the handler sees a valid frame and may set another. With 4
      // frames, 3.5 plus 0.5 gives 4 and wraps to 0; backwards, -0.5 wraps to 3.5.
      inst->image_index = std::fmod(inst->image_index, frames);
      inst->on_animation_end();
    } else if (inst->image_index < 0) {
      inst->image_index = std::fmod(inst->image_index, frames) + frames;
      inst->on_animation_end();
    }
  }
}

void follow_view(View& v) { v = view_followed(v); }

void phase_outside_view(const std::vector<Instance*>& snapshot) {
  const View& v = w().views[0];
  Box view_box{static_cast<int>(std::floor(v.x)), static_cast<int>(std::floor(v.y)),
               static_cast<int>(std::floor(v.x)) + v.w, static_cast<int>(std::floor(v.y)) + v.h};
  for (Instance* inst : snapshot) {
    if (!runnable(inst)) continue;
    Box b = inst->bbox();
    // Right and bottom edges are exclusive, so boxes that merely touch do not share a pixel: with
    // the view's left at 100, a box whose right is 100 is outside and one at 101 is not.
    bool outside = b.right <= view_box.left || b.left >= view_box.right ||
                   b.bottom <= view_box.top || b.top >= view_box.bottom;
    // Fires once as the instance goes wholly outside the view.
    if (outside && !inst->outside_view_) {
      inst->outside_view_ = true;
      inst->on_outside_view();
    } else if (!outside) {
      // Coming back into view arms the event again.
      inst->outside_view_ = false;
    }
  }
}

void phase_draw() {
  World& wd = w();
  // Without a backend the draw handlers still run; only the frame and clip calls are skipped.
  RenderBackend* backend = render_backend();
  int out_w = output_width(), out_h = output_height();
  if (backend) backend->frame_begin(out_w, out_h);
  const View& v = wd.views[0];
  // Output pixels for each view pixel: a view 320 wide in a port of 640 gives 2. An empty view
  // takes 1 instead of dividing by 0.
  double sx = v.w > 0 ? static_cast<double>(v.port_w) / v.w : 1;
  double sy = v.h > 0 ? static_cast<double>(v.port_h) / v.h : 1;
  draw_set_view_transform(std::floor(v.x), std::floor(v.y), v.port_x, v.port_y, sx, sy);
  if (backend) backend->set_clip(v.port_x, v.port_y, v.port_w, v.port_h);

  using Item = World::DrawItem;
  std::vector<Item>& items = wd.draw_items;
  items.clear();
  for (Instance* inst : wd.live)
    if (runnable(inst) && inst->visible) items.push_back({inst->depth, inst->order, inst, -1});
  // Systems count from 0 on their own, so their orders mean nothing next to an instance's. The
  // sort therefore separates the two sorts of item before it compares orders, and at equal depth
  // instances are drawn first, with particles over them.
  std::uint64_t system_order = 0;
  for (ParticleSystemId system : part_systems_live())
    items.push_back({part_system_get_depth(system), system_order++, nullptr, system});
  // Higher depth first, so lower depth ends up in front; ties by creation
  // order. Orders are unique, so the order is total and a plain sort does.
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.depth != b.depth) return a.depth > b.depth;
    if ((a.inst == nullptr) != (b.inst == nullptr)) return a.inst != nullptr;
    return a.order < b.order;
  });
  for (const Item& item : items) {
    // Keeps one item's drawing settings from reaching the next.
    draw_reset_state();
    if (item.inst) {
      // An earlier draw handler may have destroyed or deactivated this one since the list was
      // made.
      if (runnable(item.inst)) item.inst->on_draw();
    } else {
      part_system_draw(item.particles);
    }
  }
  draw_reset_state();
  if (backend) backend->frame_end();
}

void apply_room_change() {
  World& wd = w();
  RoomChange change = wd.change;
  int to = wd.change_to;
  // Cleared before the change is carried out, so a request made by a room-end handler, the setup
  // or a room-start handler survives and is applied after the next step.
  wd.change = RoomChange::none;
  switch (change) {
    case RoomChange::none:
      return;
    case RoomChange::end_game:
      wd.ended = true;
      return;
    case RoomChange::go:
      leave_room(true);
      enter_room(to);
      return;
    case RoomChange::restart_game:
      // Persistent instances go as well. Ids, orders and the step count run on, so ids from before
      // the restart are not handed out again.
      leave_room(false);
      // Every owner of a particle system is gone with the instances.
      particles_reset();
      if (!wd.rooms.empty()) enter_room(0);
      return;
  }
}

int room_of(const std::string& name) {
  const auto& rooms = w().rooms;
  for (size_t i = 0; i < rooms.size(); ++i)
    if (rooms[i].name == name) return static_cast<int>(i);
  return -1;
}

void request_room(int index) {
  // Requests that lead nowhere are ignored: an unknown name arrives as -1, and room_goto_next in
  // the last room arrives as the room count.
  if (index < 0 || index >= room_count()) return;
  w().change = RoomChange::go;
  w().change_to = index;
}

}  // namespace

// ---- Lifecycle ----------------------------------------------------------

void runtime_reset() {
  particles_reset();
  World& wd = w();
  for (Instance* inst : wd.live) drop(inst);
  compact();
  // The room list goes too, so rooms have to be added again before runtime_start. Destroy and
  // room-end handlers do not run.
  wd = World{};
  reset_views();
}

// A room's index is its place in the order of adding; the first one is where the game starts and
// restarts.
void room_add(const RoomDef& room) { w().rooms.push_back(room); }

void runtime_start() {
  if (w().rooms.empty()) return;
  enter_room(0);
}

void runtime_step() {
  World& wd = w();
  // Handlers must not call this function: a nested step would overwrite the snapshot that the
  // outer one is walking.
  if (wd.ended) return;
  // Reused from step to step; the copies below keep its room.
  std::vector<Instance*>& snapshot = wd.snapshot;
  snapshot = wd.live;
  phase_timers(snapshot);
  phase_pointer();
  // Copied again before each phase, so an instance made by a timer or pointer handler already gets
  // its step event in this step. Its own timers start counting in the next one.
  snapshot = wd.live;
  for (Instance* inst : snapshot)
    if (runnable(inst)) inst->on_step();
  snapshot = wd.live;
  for (Instance* inst : snapshot)
    if (runnable(inst)) move_one(inst);
  snapshot = wd.live;
  phase_collisions(snapshot);
  snapshot = wd.live;
  for (Instance* inst : snapshot)
    if (runnable(inst)) inst->on_end_step();
  particles_update();
  snapshot = wd.live;
  phase_animation(snapshot);
  // Views move once positions are final for the step, and the outside-view check and the drawing
  // then use the moved view.
  for (View& v : wd.views) follow_view(v);
  snapshot = wd.live;
  phase_outside_view(snapshot);
  phase_draw();
  // Runs after the last handler of the step and before the room change, so
  // instances_destroyed_this_step can answer up to and including the draw phase.
  compact();
  ++wd.steps;
  apply_room_change();
}

long long step_count() { return w().steps; }
bool game_ended() { return w().ended; }

// ---- Instances ----------------------------------------------------------

Instance* instance_add(std::unique_ptr<Instance> inst, double x, double y) {
  World& wd = w();
  Instance* p = inst.get();
  p->id = wd.next_id++;
  p->order = wd.next_order++;
  p->x = p->xstart = p->xprevious = x;
  p->y = p->ystart = p->yprevious = y;
  wd.owned.push_back(std::move(inst));
  wd.live.push_back(p);
  // An instance with a negative kind is in the live list only; it gets events, but queries by kind
  // do not find it.
  if (p->kind >= 0) {
    if (static_cast<size_t>(p->kind) >= wd.by_kind.size())
      wd.by_kind.resize(static_cast<size_t>(p->kind) + 1);
    wd.by_kind[static_cast<size_t>(p->kind)].push_back(p);
  }
  wd.by_id.emplace(p->id, p);
  // Comes last, when the instance is in every list, so its handler can already find it. The
  // pointer is returned even if that handler destroyed it.
  p->on_create();
  return p;
}

void instance_destroy(Instance* inst) {
  if (!inst || !inst->alive) return;
  // Dead before its handler runs: queries made there no longer find it, and destroying it again
  // there does nothing, so the handler runs once.
  drop(inst);
  inst->on_destroy();
}

void instance_destroy(InstanceId id) { instance_destroy(instance_get(id)); }

void instance_destroy_all(KindId kind) {
  // Deactivated instances are included. One that an earlier destroy handler already removed is
  // skipped inside instance_destroy.
  for (Instance* inst : instances_all())
    if (kind_is(inst->kind, kind)) instance_destroy(inst);
}

InstanceId id_from_field(double v) {
  // Ids count up from 1; 2^53 is far past any run and still exact.
  if (!(v >= 1 && v <= 9007199254740992.0) || v != std::floor(v)) return noone;
  return static_cast<InstanceId>(v);
}

Instance* instance_get(InstanceId id) {
  if (id == noone) return nullptr;
  auto found = w().by_id.find(id);
  // Deactivated instances are found too, unlike in the queries by kind.
  return found == w().by_id.end() ? nullptr : found->second;
}

std::vector<Instance*> instances_all() {
  std::vector<Instance*> out;
  for (Instance* inst : w().live)
    if (inst->alive) out.push_back(inst);
  return out;
}

std::vector<Instance*> instances_of(KindId kind) { return runnable_of(kind); }

std::vector<Instance*> instances_destroyed_this_step(KindId kind) {
  std::vector<Instance*> out;
  // The dead stay in the live list until the step's compaction.
  for (Instance* inst : w().live)
    if (!inst->alive && kind_is(inst->kind, kind)) out.push_back(inst);
  return out;
}

int instance_number(KindId kind) {
  int n = 0;
  for (KindId k : kinds_under(kind))
    for (Instance* inst : of_exact_kind(k))
      if (runnable(inst)) ++n;
  return n;
}

Instance* instance_find(KindId kind, int n) {
  if (n < 0) return nullptr;
  // The oldest match needs no list or sorting; it is the same instance that index 0 of the full
  // list would give.
  if (n == 0) return first_of(kind, runnable);
  std::vector<Instance*> all = runnable_of(kind);
  return n < static_cast<int>(all.size()) ? all[static_cast<size_t>(n)] : nullptr;
}

bool instance_exists(KindId kind) { return first_of(kind, runnable) != nullptr; }

// ---- Deactivation -------------------------------------------------------

void instance_deactivate(Instance* inst) {
  // The instance keeps its state and its id but gets no events until it is activated again.
  if (inst && inst->alive) inst->active = false;
}

void instance_activate(Instance* inst) {
  if (inst && inst->alive && !inst->active) {
    inst->active = true;
    // Lets the outside-view event fire again if it wakes up outside.
    inst->outside_view_ = false;
  }
}

void instance_activate_region(double left, double top, double width, double height) {
  double right = left + width, bottom = top + height;
  for (Instance* inst : w().live) {
    // Only wakes instances; active ones outside the region stay active. The region's edges count
    // as inside, and an instance with an empty box is judged by its position.
    if (!inst->alive || inst->active) continue;
    Box b = inst->bbox();
    bool inside;
    if (b.empty())
      inside = inst->x >= left && inst->x <= right && inst->y >= top && inst->y <= bottom;
    else
      inside = b.left <= right && b.right >= left && b.top <= bottom && b.bottom >= top;
    if (inside) instance_activate(inst);
  }
}

void instance_activate_all() {
  for (Instance* inst : w().live) instance_activate(inst);
}

// ---- Queries ------------------------------------------------------------

Instance* instance_position(double px, double py, KindId kind, const Instance* not_me) {
  return first_of(kind, [&](Instance* inst) {
    return inst != not_me && runnable(inst) && inst->bbox().contains(px, py);
  });
}

namespace {
// Liang-Barsky: does the segment touch the box?
bool segment_hits_box(double x1, double y1, double x2, double y2, const Box& b) {
  if (b.empty()) return false;
  // t0..t1 is the stretch of the segment still inside the sides tested so far, as fractions of its
  // length. From x 0 to 40 against a box from 10 to 20, the left side raises t0 to 0.25 and the
  // right lowers t1 to about 0.5, so it passes through.
  double t0 = 0, t1 = 1;
  double dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  // Right and bottom are exclusive; the hair taken off makes a segment lying exactly on them miss.
  const double q[4] = {x1 - b.left, (b.right - 1e-9) - x1, y1 - b.top, (b.bottom - 1e-9) - y1};
  for (int i = 0; i < 4; ++i) {
    // Parallel to this side: it is either wholly on the wrong side or not limited by it. A segment
    // of no length comes here four times and is tested as a point.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    double t = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  return true;
}
}  // namespace

Instance* collision_line(double x1, double y1, double x2, double y2, KindId kind,
                         const Instance* not_me) {
  // Gives the oldest instance hit, not the one nearest to the line's start.
  return first_of(kind, [&](Instance* inst) {
    return inst != not_me && runnable(inst) && segment_hits_box(x1, y1, x2, y2, inst->bbox());
  });
}

Instance* collision_rectangle(double x1, double y1, double x2, double y2, KindId kind,
                              const Instance* not_me) {
  // Corners may come in any order.
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  return first_of(kind, [&](Instance* inst) {
    if (inst == not_me || !runnable(inst)) return false;
    Box b = inst->bbox();
    // The rectangle includes its edges while the box leaves out its right and bottom, so a box
    // ending at 20 is met from x1 = 19.5 but not from 20. A rectangle of no size works as a point.
    return !b.empty() && b.left <= x2 && x1 < b.right && b.top <= y2 && y1 < b.bottom;
  });
}

Instance* instance_place(const Instance& self, double px, double py, KindId kind) {
  // Tests the box as it would be at (px, py); the instance itself is not moved.
  Box mine = self.bbox_at(px, py);
  return first_of(kind, [&](Instance* inst) {
    return inst != &self && runnable(inst) && mine.overlaps(inst->bbox());
  });
}

bool place_meeting(const Instance& self, double px, double py, KindId kind) {
  return instance_place(self, px, py, kind) != nullptr;
}

double box_gap(const Box& a, const Box& b) {
  // The gap along one axis, 0 when the boxes overlap or touch there: 0..10 and 13..20 are 3 apart.
  // With 4 between them vertically as well, the result is 5.
  int dx = std::max({0, b.left - a.right, a.left - b.right});
  int dy = std::max({0, b.top - a.bottom, a.top - b.bottom});
  // Side by side or one above the other: the gap is exact without the root.
  if (dx == 0 || dy == 0) return dx + dy;
  return std::hypot(static_cast<double>(dx), static_cast<double>(dy));
}

bool box_gap_within(const Box& a, const Box& b, double distance) {
  int dx = std::max({0, b.left - a.right, a.left - b.right});
  int dy = std::max({0, b.top - a.bottom, a.top - b.bottom});
  // The gap is at least the larger of the two.
  if (dx > distance || dy > distance) return false;
  if (dx == 0 || dy == 0) return dx + dy <= distance;
  return std::hypot(static_cast<double>(dx), static_cast<double>(dy)) <= distance;
}

double distance_to_object(const Instance& a, const Instance& b) {
  return box_gap(a.bbox(), b.bbox());
}

double distance_to_point(const Instance& a, double px, double py) {
  Box b = a.bbox();
  // Without a box the instance's position stands in for it. Otherwise a point within the box is at
  // distance 0.
  if (b.empty()) return point_distance(a.x, a.y, px, py);
  double dx = px < b.left ? b.left - px : (px > b.right ? px - b.right : 0);
  double dy = py < b.top ? b.top - py : (py > b.bottom ? py - b.bottom : 0);
  return std::hypot(dx, dy);
}

double point_distance(double x1, double y1, double x2, double y2) {
  return std::hypot(x2 - x1, y2 - y1);
}

double point_direction(double x1, double y1, double x2, double y2) {
  if (x1 == x2 && y1 == y2) return 0;
  return motion_direction(x2 - x1, y2 - y1);
}

// ---- Rooms and game control ---------------------------------------------

const std::string& room_name() {
  static const std::string none;
  int r = w().room;
  return r < 0 ? none : w().rooms[static_cast<size_t>(r)].name;
}
int room_index() { return w().room; }
int room_count() { return static_cast<int>(w().rooms.size()); }
int room_width() {
  // Before the first room is entered the view's size stands in for the room's.
  return w().room < 0 ? view_width : w().rooms[static_cast<size_t>(w().room)].width;
}
int room_height() {
  return w().room < 0 ? view_height : w().rooms[static_cast<size_t>(w().room)].height;
}

void room_goto(const std::string& name) { request_room(room_of(name)); }
void room_goto_next() { request_room(w().room + 1); }
void room_goto_previous() { request_room(w().room - 1); }
void room_restart() { request_room(w().room); }
void game_restart() { w().change = RoomChange::restart_game; }
void game_end() { w().change = RoomChange::end_game; }

// ---- Views --------------------------------------------------------------

View& view(int n) { return w().views[std::clamp(n, 0, view_count - 1)]; }

View view_followed(const View& v) {
  View out = v;
  Instance* target = instance_get(v.follow);
  // With no target, or one that has died, the view stays where it is.
  if (!target) return out;
  auto axis = [](double pos, double size, double border, double target_pos, double cap,
                 double room_size) {
    double want = pos;
    // Keeps the target at least `border` from both edges. At pos 0, size 640 and border 200, a
    // target at 500 is 140 from the far edge, so the view wants 60. If the borders overlap, the
    // far edge decides.
    if (target_pos - want < border) want = target_pos - border;
    if (want + size - target_pos < border) want = target_pos + border - size;
    if (room_size > size)
      want = std::clamp(want, 0.0, room_size - size);
    else
      want = 0;
    // Applied last, so the view glides by at most `cap` px a step: with a cap of 4, the 60 above
    // becomes 4. A negative cap lets it jump at once.
    if (cap >= 0) want = std::clamp(want, pos - cap, pos + cap);
    return want;
  };
  out.x = axis(v.x, v.w, v.hborder, target->x, v.hspeed, room_width());
  out.y = axis(v.y, v.h, v.vborder, target->y, v.vspeed, room_height());
  return out;
}

int output_width() {
  int out = 0;
  // The output reaches to the furthest port edge of any view; `visible` is not considered.
  for (const View& v : w().views) out = std::max(out, v.port_x + v.port_w);
  return out;
}

int output_height() {
  int out = 0;
  for (const View& v : w().views) out = std::max(out, v.port_y + v.port_h);
  return out;
}

int display_width() { return w().display_w; }
int display_height() { return w().display_h; }
void display_set_size(int width, int height) {
  // Taken only as a valid pair; otherwise the old size stays.
  if (width > 0 && height > 0) {
    w().display_w = width;
    w().display_h = height;
  }
}

// ---- Pointer ------------------------------------------------------------

void pointer_press(double vx, double vy) { w().events.push_back({PointerEvent::press, vx, vy}); }
void pointer_release(double vx, double vy) {
  w().events.push_back({PointerEvent::release, vx, vy});
}
void pointer_move(double vx, double vy) { w().events.push_back({PointerEvent::move, vx, vy}); }

double mouse_x() {
  const View& v = w().views[0];
  // Uses the same floor as the drawing transform, so the pointer and the picture agree while the
  // view is at a fraction of a pixel.
  return std::floor(v.x) + w().pointer_vx;
}
double mouse_y() {
  const View& v = w().views[0];
  return std::floor(v.y) + w().pointer_vy;
}
bool pointer_down() { return w().down; }
bool pointer_pressed() { return w().pressed; }
bool pointer_released() { return w().released; }

}  // namespace plat
