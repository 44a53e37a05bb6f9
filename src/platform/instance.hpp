// An object instance: the fields every kind shares and the handlers the
// frame loop calls. Game kinds derive through Kind<Self, Base> so that the
// C++ base class is also the kind's parent.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/kind.hpp"
#include "platform/path.hpp"

namespace plat {

using InstanceId = std::uint64_t;
constexpr InstanceId noone = 0;
constexpr int timer_count = 12;

// Integer box, left/top inclusive, right/bottom exclusive: a one-tile box
// at x 0 spans 0..83 and is 84 wide.
struct Box {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool empty() const { return right <= left || bottom <= top; }
  bool contains(double px, double py) const {
    return px >= left && px < right && py >= top && py < bottom;
  }
  bool overlaps(const Box& o) const {
    return !empty() && !o.empty() && left < o.right && o.left < right && top < o.bottom &&
           o.top < bottom;
  }
};

enum class PathEnd { stop, restart, reverse };

class Instance {
 public:
  Instance() = default;
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;
  virtual ~Instance();

  // Identity, set by the runtime.
  InstanceId id = noone;
  KindId kind = no_kind;
  std::uint64_t order = 0;  // creation order, for ties and dispatch
  bool alive = true;
  bool active = true;
  bool persistent = false;

  // Placement and motion.
  double x = 0, y = 0, xstart = 0, ystart = 0, xprevious = 0, yprevious = 0;
  double depth = 0;
  double speed = 0, direction = 0;  // degrees counter-clockwise, 0 right
  double gravity = 0, gravity_direction = 270, friction = 0;

  // Picture.
  int sprite_index = -1;  // -1 none
  double image_index = 0, image_speed = 1;
  double image_xscale = 1, image_yscale = 1, image_angle = 0, image_alpha = 1;
  int image_blend = 0xFFFFFF;
  bool visible = true;

  // Collision shape: the mask sprite, else the picture; set_box overrides both.
  int mask_index = -1;

  // Step countdowns; -1 idle.
  int alarm[timer_count] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

  // Kinds this instance wants collision events with.
  std::vector<KindId> collide_with;

  double hspeed() const;
  double vspeed() const;
  void set_hspeed(double h);
  void set_vspeed(double v);
  void set_motion(double dir, double spd);
  // Moves up to `step` px toward (tx, ty) at once (no lasting speed).
  void move_towards_point(double tx, double ty, double step);

  // Custom collision box relative to the position, in px.
  void set_box(int left, int top, int right, int bottom);
  void clear_box() { has_box_ = false; }
  Box bbox() const;
  Box bbox_at(double px, double py) const;

  int frame_count() const;  // of the current picture, 1 when none

  // Path following.
  void path_start(const Path& path, double spd, PathEnd end = PathEnd::stop);
  void path_end();
  bool on_path() const { return path_ != nullptr; }
  double path_position = 0;  // 0..1 along the path
  double path_speed = 0;

  // Handlers. The defaults do nothing but on_draw, which draws the picture.
  virtual void on_create() {}
  virtual void on_step() {}
  virtual void on_end_step() {}
  virtual void on_timer(int /*n*/) {}
  virtual void on_draw();
  virtual void on_press() {}           // pointer pressed inside this box
  virtual void on_release() {}         // pointer released inside this box
  virtual void on_hold() {}            // pointer held inside this box
  virtual void on_global_press() {}    // pointer pressed anywhere
  virtual void on_global_release() {}  // pointer released anywhere
  virtual void on_collision(Instance& /*other*/) {}
  virtual void on_room_start() {}
  virtual void on_room_end() {}  // leaving the room
  virtual void on_path_end() {}
  virtual void on_animation_end() {}
  virtual void on_outside_view() {}
  virtual void on_destroy() {}

  // Field access by name for tools and tests; kinds list their own fields.
  struct Field {
    const char* name;
    double* value;
    int rows = 0, cols = 0;  // > 0 for arrays, stored row-major
  };
  virtual void list_fields(std::vector<Field>& /*out*/) {}

  // Owned by the runtime; game code leaves these alone.
  bool has_box_ = false;
  Box box_{};
  std::unique_ptr<Path> path_;
  PathEnd path_end_action_ = PathEnd::stop;
  double path_length_ = 0;
  bool outside_view_ = false;
};

// Kind<Self, Base>: derive a game kind from Base, which becomes its parent.
// Self declares `static constexpr const char* kind_name = "...";`. A kind
// may instead join a family by name (`parent_name`), so that a lower layer's
// kind is found by queries on a parent that a higher layer defines.
template <class Self, class Base = Instance>
class Kind : public Base {
 public:
  static KindId kind_id() {
    static const KindId id = kind_register(Self::kind_name, parent_id());
    return id;
  }

 private:
  static KindId parent_id() {
    if constexpr (requires { Self::parent_name; })
      return kind_register(Self::parent_name, no_kind);
    else if constexpr (requires { Base::kind_id(); })
      return Base::kind_id();
    else
      return no_kind;
  }
};

// A parent kind with no instances of its own, only for queries.
template <class T>
concept GameKind = requires {
  T::kind_id();
};

}  // namespace plat
