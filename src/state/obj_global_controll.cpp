/*
 * Builds the game-state record and runs its room events. The field and preset lists expand into
 * constant tables, which creation walks to write defaults and list_fields walks to expose the
 * cells. Work belonging to higher folders goes through record_hooks(), and empty entries are
 * skipped. Each room start recomputes the letterbox; the dungeon room also gets the arrival hook,
 * a save, per-step clamping and orb drawing.
 */
#include "state/obj_global_controll.hpp"

#include <cmath>

#include "platform/random.hpp"
#include "platform/runtime.hpp"
#include "state/record_hooks.hpp"
#include "state/save_slot.hpp"

namespace state {
namespace {

constexpr const char* dungeon_room = "mazeroom";
constexpr double orbs_depth = -10003;

// Ingredient ids of the four weapon and four potion recipes.
// clang-format off
constexpr double recipes[recipe_count][4] = {
    // craft1 craft2 craft1z craft2z
    {3,       5,     9,      11},
    {1,       5,     10,     11},
    {2,       5,     6,      9},
    {4,       5,     8,      10},
};
// clang-format on

using G = obj_global_controll;

double* first_cell(double& v) { return &v; }
template <size_t N>
double* first_cell(double (&a)[N]) {
  return &a[0];
}
// For a grid this overload is more specialized than the list one, so it wins and yields a cell
// pointer, not a row pointer.
template <size_t N, size_t M>
double* first_cell(double (&a)[N][M]) {
  return &a[0][0];
}

// clang-format off
#define STATE_FIELD_ROW(member, name, shape, init, save) \
  {name, fields::shape, init, fields::save, [](G& g) { return first_cell(g.member); }},
// Preset handles start at -1, meaning none, and are never saved.
#define STATE_PRESET_ROWS(system, type) \
  {#system, fields::one, -1, fields::nosave, [](G& g) { return &g.system; }}, \
  {#type, fields::one, -1, fields::nosave, [](G& g) { return &g.type; }},
constexpr FieldInfo field_rows[] = {
    STATE_RECORD_FIELDS(STATE_FIELD_ROW)
    STATE_SHARED_PRESETS(STATE_PRESET_ROWS)
};
#undef STATE_FIELD_ROW
#undef STATE_PRESET_ROWS

#define STATE_PRESET_FIELDS(system, type) {#system, #type, &G::system, &G::type},
constexpr SharedPresetFields preset_fields[] = {STATE_SHARED_PRESETS(STATE_PRESET_FIELDS)};
#undef STATE_PRESET_FIELDS
// clang-format on

}  // namespace

std::span<const FieldInfo> record_fields() { return field_rows; }

std::span<const SharedPresetFields> shared_preset_fields() { return preset_fields; }

RecordHooks& record_hooks() {
  // Built on the first call, so a hook can be installed even during static initialization.
  static RecordHooks hooks;
  return hooks;
}

void obj_global_controll::on_create() {
  persistent = true;
  plat::randomize();
  // Only used elements are visited; index 0 of lists and grids counted from 1 keeps its zero from
  // the member initializer.
  for (const FieldInfo& f : field_rows) {
    double* cells = f.first(*this);
    each_element(f, [&](int, int at) { cells[at] = f.init; });
  }
  for (int n = 0; n < recipe_count; ++n) {
    craft1[n] = recipes[n][0];
    craft2[n] = recipes[n][1];
    craft1z[n] = recipes[n][2];
    craft2z[n] = recipes[n][3];
  }
  // Both hooks must follow the defaults loop, which would otherwise overwrite the seeded tree and
  // the preset handles.
  if (record_hooks().seed_tree) record_hooks().seed_tree(*this);
  if (record_hooks().setup_presets) record_hooks().setup_presets(*this);
}

void clamp_health(obj_global_controll& g) {
  // Only the upper bound is enforced; negative values pass through.
  if (g.hp > g.maxhp) g.hp = g.maxhp;
  if (g.mana > g.maxmana) g.mana = g.maxmana;
}

void obj_global_controll::on_step() {
  if (plat::room_name() == dungeon_room) clamp_health(*this);
}

void letterbox(obj_global_controll& g) {
  plat::View& play = plat::view(0);
  plat::View& outer = plat::view(1);
  const double vw = play.w, vh = play.h;
  // K is 1 plus the difference of the aspect ratios. An 800x600 view on a 1600x900 display gives
  // about 1.444, so XX is about 355.6, the outer port 1156 wide and the play port starts at x 178.
  g.K = static_cast<double>(plat::display_width()) / plat::display_height() - vw / vh + 1;
  if (g.K > 1) {
    g.XX = vw * (g.K - 1);
    g.YY = 0;
  } else {
    g.XX = 0;
    g.YY = vh * (1 - g.K);
  }
  outer.x = outer.y = 0;
  outer.w = outer.h = 0;
  outer.port_x = outer.port_y = 0;
  outer.port_w = static_cast<int>(std::lround(vw + g.XX));
  outer.port_h = static_cast<int>(std::lround(vh + g.YY));
  play.port_x = static_cast<int>(std::lround(g.XX / 2));
  play.port_y = static_cast<int>(std::lround(g.YY / 2));
  play.port_w = play.w;
  play.port_h = play.h;
}

void obj_global_controll::on_room_start() {
  letterbox(*this);
  // The orbs lie over the HUD panels (-10001). The shared presets were
  // counted from the depth the record had when it was made.
  depth = plat::room_name() == dungeon_room ? orbs_depth : 0;
  if (plat::room_name() != dungeon_room) return;
  if (record_hooks().dungeon_start) record_hooks().dungeon_start();
  // Runs after the arrival hook, so the slot includes whatever that hook changed in the record.
  save_slot_write(*this);
}

void obj_global_controll::on_draw() {
  if (plat::room_name() == dungeon_room && record_hooks().dungeon_draw)
    record_hooks().dungeon_draw(*this);
}

void obj_global_controll::on_destroy() {
  if (record_hooks().release_presets) record_hooks().release_presets(*this);
}

void obj_global_controll::list_fields(std::vector<Field>& out) {
  for (const FieldInfo& f : field_rows) {
    const fields::Shape& s = f.shape;
    // Sizes count the unused index 0: list(6) is reported as 7 rows by 1 column.
    if (s.rows == 0)
      out.push_back({f.name, f.first(*this)});
    else
      out.push_back({f.name, f.first(*this), s.rows + s.first, s.cols == 0 ? 1 : s.cols + s.first});
  }
}

obj_global_controll* create_record() { return plat::instance_create<obj_global_controll>(0, 0); }

obj_global_controll* record() { return plat::instance_first<obj_global_controll>(); }

}  // namespace state
