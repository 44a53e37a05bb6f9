// The runtime: instances, rooms, views, pointer input and the frame loop.
// One runtime per process, reached through the free functions below.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/instance.hpp"

namespace plat {

constexpr int steps_per_second = 60;
constexpr int view_width = 480;
constexpr int view_height = 800;

struct View {
  bool visible = true;
  double x = 0, y = 0;  // region in the room
  int w = view_width, h = view_height;
  int port_x = 0, port_y = 0, port_w = view_width, port_h = view_height;
  InstanceId follow = noone;
  int hborder = view_width / 2, vborder = view_height / 2;
  double hspeed = -1, vspeed = -1;  // follow speed cap per axis; -1 unlimited
};

struct RoomDef {
  std::string name;
  int width = view_width, height = view_height;
  // Places the room's instances and runs the room's own start code.
  std::function<void()> setup;
};

// ---- Lifecycle ----------------------------------------------------------
// Drops every instance, room, particle system and input; ids start again
// from 1.
void runtime_reset();
void room_add(const RoomDef& room);
// Enters the first room.
void runtime_start();
// Runs one step of the frame loop.
void runtime_step();
long long step_count();
bool game_ended();

// ---- Instances ----------------------------------------------------------
Instance* instance_add(std::unique_ptr<Instance> inst, double x, double y);

template <class T>
T* instance_create(double x, double y) {
  auto inst = std::make_unique<T>();
  inst->kind = T::kind_id();
  return static_cast<T*>(instance_add(std::move(inst), x, y));
}

void instance_destroy(Instance* inst);
void instance_destroy(InstanceId id);
// Destroys every instance of a kind (or derived), switched-off ones too.
void instance_destroy_all(KindId kind);
template <class T>
void instance_destroy_all() {
  instance_destroy_all(T::kind_id());
}
// A live instance by id (active or not); nullptr once it is gone.
Instance* instance_get(InstanceId id);

template <class T>
T* find(InstanceId id) {
  Instance* inst = instance_get(id);
  return inst && kind_is(inst->kind, T::kind_id()) ? static_cast<T*>(inst) : nullptr;
}
// An instance id kept in a field (fields are doubles): noone unless the
// value is a whole number an id can be, so a bad value finds nothing.
InstanceId id_from_field(double v);
template <class T>
T* find_by_field(double v) {
  return find<T>(id_from_field(v));
}

// Every live instance in creation order, active or not (tools, tests).
std::vector<Instance*> instances_all();

// Active live instances of a kind (or derived), in creation order.
std::vector<Instance*> instances_of(KindId kind);
// Instances of `kind` (or derived) destroyed since this step began: gone
// from every other query, their fields still readable until the step ends.
std::vector<Instance*> instances_destroyed_this_step(KindId kind);
int instance_number(KindId kind);
// The n-th (from 0) active instance of a kind, nullptr past the end.
Instance* instance_find(KindId kind, int n);
bool instance_exists(KindId kind);

template <class T>
int instance_number() {
  return instance_number(T::kind_id());
}
template <class T>
bool instance_exists() {
  return instance_exists(T::kind_id());
}
template <class T>
T* instance_find(int n) {
  return static_cast<T*>(instance_find(T::kind_id(), n));
}
template <class T>
T* instance_first() {
  return instance_find<T>(0);
}
template <class T, class Fn>
void with_each(Fn&& fn) {
  for (Instance* inst : instances_of(T::kind_id()))
    if (inst->alive && inst->active) fn(*static_cast<T*>(inst));
}

// ---- Deactivation -------------------------------------------------------
void instance_deactivate(Instance* inst);
void instance_activate(Instance* inst);
// Activates every inactive instance whose bounding box lies inside (or
// touches) the rectangle; instances without a box by their position.
void instance_activate_region(double left, double top, double width, double height);
void instance_activate_all();

// ---- Collision and point queries ----------------------------------------
// Active instances of `kind`, excluding `not_me`, in creation order.
Instance* instance_position(double px, double py, KindId kind, const Instance* not_me = nullptr);
Instance* collision_line(double x1, double y1, double x2, double y2, KindId kind,
                         const Instance* not_me = nullptr);
Instance* collision_rectangle(double x1, double y1, double x2, double y2, KindId kind,
                              const Instance* not_me = nullptr);
// The first instance of `kind` that `self` would overlap if it stood at (px, py).
Instance* instance_place(const Instance& self, double px, double py, KindId kind);
bool place_meeting(const Instance& self, double px, double py, KindId kind);
// Euclidean gap between the nearest points of two boxes; 0 when they overlap or touch.
double box_gap(const Box& a, const Box& b);
// box_gap(a, b) <= distance, to the same answer, without the root for boxes
// plainly farther apart.
bool box_gap_within(const Box& a, const Box& b, double distance);
double distance_to_object(const Instance& a, const Instance& b);
double distance_to_point(const Instance& a, double px, double py);
double point_distance(double x1, double y1, double x2, double y2);
double point_direction(double x1, double y1, double x2, double y2);

// ---- Rooms and game control ---------------------------------------------
const std::string& room_name();
int room_index();
int room_count();
int room_width();
int room_height();
// Room changes take effect at the end of the step.
void room_goto(const std::string& name);
void room_goto_next();
void room_goto_previous();
void room_restart();
void game_restart();
void game_end();

// ---- Views and display --------------------------------------------------
View& view(int n);  // 0 the play view, 1 the outer view
// The view as this step's follow will place it, from where its instance
// stands now.
View view_followed(const View& v);
constexpr int view_count = 2;
// The output surface: the extent of every visible view's port.
int output_width();
int output_height();
int display_width();
int display_height();
void display_set_size(int w, int h);  // the backend reports the real one

// ---- Pointer ------------------------------------------------------------
// Pointer events in play-view coordinates, handled in the next step.
void pointer_press(double vx, double vy);
void pointer_release(double vx, double vy);
void pointer_move(double vx, double vy);
// Pointer position in room coordinates.
double mouse_x();
double mouse_y();
bool pointer_down();
bool pointer_pressed();   // a press was handled this step
bool pointer_released();  // a release was handled this step

}  // namespace plat
