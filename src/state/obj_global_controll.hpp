// The game-state record: the one instance that outlives every room. Every
// value that must survive a room change lives here as a public field, read
// and written in place by the rest of the game. Its fields are listed once,
// in record_fields.hpp.
#pragma once

#include <span>
#include <type_traits>
#include <vector>

#include "platform/instance.hpp"
#include "state/record_fields.hpp"

namespace state {

class obj_global_controll;

namespace fields {
// How a field of the record is laid out.
struct Shape {
  int rows = 0;   // 0: a single value
  int cols = 0;   // 0: a list
  int first = 1;  // the first used index
};
constexpr Shape one{};
constexpr Shape list(int n) { return {n, 0, 1}; }
constexpr Shape grid(int rows, int cols) { return {rows, cols, 1}; }
constexpr Shape from0(int n) { return {n, 0, 0}; }

template <Shape S>
using field_t = std::conditional_t<S.rows == 0, double,
                                   std::conditional_t<S.cols == 0, double[S.rows + S.first],
                                                      double[S.rows + S.first][S.cols + S.first]>>;

// Where the save slot keeps a field: no section for a field it does not keep.
struct Save {
  const char* section = nullptr;
  const char* key = nullptr;
  int order = 0;
  double obj_global_controll::*buff = nullptr;     // battle buff added into it
  range::Range range{0, 0, range::real};           // what a loaded value is brought into
  double obj_global_controll::*at_most = nullptr;  // a loaded field it may not pass
};
constexpr Save nosave{};
constexpr Save saved(const char* section, const char* key, int order, range::Range r) {
  return {section, key, order, nullptr, r};
}
constexpr Save buffed(const char* section, const char* key, int order,
                      double obj_global_controll::*buff, range::Range r) {
  return {section, key, order, buff, r};
}
constexpr Save capped(const char* section, const char* key, int order,
                      double obj_global_controll::*at_most, range::Range r) {
  return {section, key, order, nullptr, r, at_most};
}
}  // namespace fields

class obj_global_controll : public plat::Kind<obj_global_controll> {
 public:
  static constexpr const char* kind_name = "obj_global_controll";

  // Every field of record_fields.hpp: a double, a list or a grid of them.
  // clang-format off
#define STATE_DECLARE_FIELD(member, name, shape, init, save) \
  fields::field_t<fields::shape> member{};
#define STATE_DECLARE_PRESET(system, type) double system = -1, type = -1;
  STATE_RECORD_FIELDS(STATE_DECLARE_FIELD)
  // The shared particle presets' system and type handles, -1 none.
  STATE_SHARED_PRESETS(STATE_DECLARE_PRESET)
#undef STATE_DECLARE_FIELD
#undef STATE_DECLARE_PRESET
  // clang-format on

  // ---- Handlers ---------------------------------------------------------
  // Fills every field with its default: seeds the random generator, the
  // skill tree and the particle presets.
  void on_create() override;
  // Keeps health and mana within their maxima, in the dungeon room only.
  void on_step() override;
  // Letterboxes the output; in the dungeon room then starts the arrival
  // and writes the save slot.
  void on_room_start() override;
  // In the dungeon: the health and mana orbs over the bottom HUD panel.
  void on_draw() override;
  // Releases the shared particle presets.
  void on_destroy() override;
  void list_fields(std::vector<Field>& out) override;
};

// One line of the record's field list.
struct FieldInfo {
  const char* name;
  fields::Shape shape;
  double init;
  fields::Save save;
  double* (*first)(obj_global_controll&);  // its element [0] or [0][0]
};
std::span<const FieldInfo> record_fields();

// Every used element of a field, row by row: fn(number, offset) with its
// number counted from 1 and its offset from the field's first cell.
template <class Fn>
void each_element(const FieldInfo& f, Fn&& fn) {
  const fields::Shape& s = f.shape;
  if (s.rows == 0) return fn(1, 0);
  const int stride = s.cols == 0 ? 1 : s.cols + s.first;
  const int cols = s.cols == 0 ? 1 : s.cols;
  for (int r = 0; r < s.rows; ++r)
    for (int c = 0; c < cols; ++c)
      fn(r * cols + c + 1, (r + s.first) * stride + (s.cols == 0 ? 0 : c + s.first));
}

// The record's fields of the 21 shared particle presets, in set-up order.
struct SharedPresetFields {
  const char* system_name;
  const char* type_name;
  double obj_global_controll::*system;
  double obj_global_controll::*type;
};
std::span<const SharedPresetFields> shared_preset_fields();

// Makes the persistent record (the boot room, and New game after the old
// one is destroyed). Its creation runs in full.
obj_global_controll* create_record();
// The live record, nullptr when none. Look it up each time; New game
// replaces it.
obj_global_controll* record();

// Health and mana cut to their maxima (the dungeon room's per-step clamp).
void clamp_health(obj_global_controll& g);
// Letterboxing for the current display size: sets K, XX, YY, the outer
// view's port and the play view's port.
void letterbox(obj_global_controll& g);

}  // namespace state
