/*
 * Reads the live game state and reports on it in two ways. check() runs four fault finders in a
 * fixed order and returns the text of the first fault met, an empty string meaning that none was
 * found. look() takes a snapshot of the screens that are up at this moment. Both find their
 * instances by kind name and keep nothing between calls, so a change over time shows only when the
 * caller compares two snapshots.
 */
#include "soak_checks.hpp"

#include <cmath>
#include <string>

#include "platform/instance.hpp"
#include "platform/kind.hpp"
#include "platform/runtime.hpp"
#include "state/obj_global_controll.hpp"
#include "state/sizes.hpp"
#include "ui/obj_black.hpp"

namespace soak {
namespace {

// Windows over the dungeon; each opens over a dimmer. A message box may
// stand over one other window, sharing its dimmer.
const char* const windows[] = {"obj_gui_inv",       "obj_gui_prokach", "obj_gui_locationmap",
                               "obj_gui_magazin",   "obj_gui_craft",   "obj_gui_karti",
                               "obj_gui_slotmachin"};
constexpr const char* message_kind = "obj_message";
constexpr const char* dimmer_kind = "obj_black";

// Far above what any level holds (a full level is a few hundred).
constexpr int instance_limit = 5000;

// Indexed by Screen, so the order must follow the enum. An enumerator added without a name here
// would leave a null pointer at the end.
const char* const screen_names[screen_count] = {
    "title",      "hero-selection", "world-map", "info-panel",  "dungeon", "inventory",
    "skill-tree", "location-map",   "message",   "reward-reel", "shop",    "crafting",
    "card-game",  "level-descent",  "game-over", "restart"};

// Kinds register on first use; a name not seen yet has no instances.
int count_of(const char* name) {
  const plat::KindId k = plat::kind_find(name);
  return k == plat::no_kind ? 0 : plat::instance_number(k);
}

// Null when there is no such kind yet; callers test for it before use.
plat::Instance* first_of(const char* name) {
  const plat::KindId k = plat::kind_find(name);
  return k == plat::no_kind ? nullptr : plat::instance_find(k, 0);
}

std::string modal_fault() {
  std::string open;
  int count = 0;
  for (const char* w : windows) {
    const int n = count_of(w);
    count += n;
    // A window open twice is named twice, so the fault text reads "obj_gui_inv, obj_gui_inv".
    for (int i = 0; i < n; ++i) open += std::string(open.empty() ? "" : ", ") + w;
  }
  const int messages = count_of(message_kind);
  // Boxes are counted apart from windows: one window with one box passes, while two windows or two
  // boxes fail.
  if (count > 1) return "two windows open at once: " + open;
  if (messages > 1) return std::to_string(messages) + " message boxes open at once";
  if ((count > 0 || messages > 0) && count_of(dimmer_kind) == 0)
    return "a window without its dimmer: " + (count > 0 ? open : std::string(message_kind));
  // A screen stands on a dimmer of its own (a box may borrow any), and a
  // dimmer owned by a window goes with it.
  std::string fault;
  // The visit has no early exit, so fault.empty() keeps the first find. A dimmer whose owner is
  // noone is left alone.
  plat::with_each<ui::obj_black>([&](ui::obj_black& d) {
    if (d.owner != plat::noone && !plat::instance_get(d.owner) && fault.empty())
      fault = "a dimmer left by a closed window";
  });
  if (!fault.empty()) return fault;
  // The earlier test only asks that some dimmer exists; this one wants a dimmer whose owner is the
  // window's own id. The message box is not in the list, so it is exempt.
  for (const char* w : windows) {
    const plat::KindId k = plat::kind_find(w);
    if (k == plat::no_kind) continue;
    for (plat::Instance* screen : plat::instances_of(k)) {
      bool owned = false;
      plat::with_each<ui::obj_black>(
          [&](ui::obj_black& d) { owned = owned || d.owner == screen->id; });
      if (!owned) return std::string("a window without its dimmer: ") + w;
    }
  }
  return {};
}

std::string record_fault() {
  state::obj_global_controll* g = state::record();
  // Without a record there is nothing to judge, which counts as no fault.
  if (!g) return {};
  std::vector<plat::Instance::Field> fields;
  g->list_fields(fields);
  for (const plat::Instance::Field& f : fields) {
    // Zero rows means a single value and zero columns a plain list: rows 3, cols 0 gives 3
    // elements, rows 3, cols 4 gives 12, read as one flat run.
    const int n = f.rows > 0 ? f.rows * (f.cols > 0 ? f.cols : 1) : 1;
    for (int i = 0; i < n; ++i)
      if (!std::isfinite(f.value[i]))
        return std::string("record field ") + f.name + " is not finite (element " +
               std::to_string(i) + ")";
  }
  // A comparison with NaN is false, so this test alone would let a NaN hp through.
  if (plat::room_name() == "mazeroom" && g->hp > g->maxhp)
    return "hp " + std::to_string(g->hp) + " above maxhp " + std::to_string(g->maxhp);
  return {};
}

std::string world_fault() {
  const int all = static_cast<int>(plat::instances_all().size());
  if (all > instance_limit) return std::to_string(all) + " live instances";
  for (plat::Instance* i : plat::instances_all())
    if (!std::isfinite(i->x) || !std::isfinite(i->y) || !std::isfinite(i->depth))
      return plat::kind_name(i->kind) + " " + std::to_string(i->id) +
             " has a position off the reals";
  if (plat::room_name() == "mazeroom") {
    if (plat::Instance* hero = first_of("player")) {
      // The edges count as inside: a hero at x equal to the room width passes.
      if (hero->x < 0 || hero->y < 0 || hero->x > plat::room_width() ||
          hero->y > plat::room_height())
        return "the hero at " + std::to_string(hero->x) + ", " + std::to_string(hero->y) +
               " is outside the level";
    }
  }
  return {};
}

// Reads a field a kind lists by name; false when it has none.
bool field_of(plat::Instance& inst, const char* name, double& out) {
  std::vector<plat::Instance::Field> fields;
  inst.list_fields(fields);
  for (const plat::Instance::Field& f : fields)
    if (std::string(f.name) == name) {
      // For an array field this is its first element. When no name matches, out keeps its old
      // value.
      out = *f.value;
      return true;
    }
  return false;
}

// An icon of the bag's grid at rest stands on a row of the page shown, at
// that cell, and shows the item the record holds there.
std::string icon_fault() {
  state::obj_global_controll* g = state::record();
  plat::Instance* screen = first_of("obj_gui_inv");
  double page = 0, built = 0;
  // The grid is compared only while c is 1; a missing record, screen or field also ends the check
  // without a fault.
  if (!g || !screen || !field_of(*screen, "page", page) || !field_of(*screen, "c", built) ||
      built != 1)
    return {};
  const plat::KindId icon_kind = plat::kind_find("obj_inv");
  if (icon_kind == plat::no_kind) return {};
  for (plat::Instance* icon : plat::instances_of(icon_kind)) {
    double i = 0, j = 0, type = 0, step = 0;
    // Icons lacking one of these fields, with a column below 1 or a non-zero step, are not at rest
    // in the grid and are skipped.
    if (!field_of(*icon, "i", i) || !field_of(*icon, "j", j) || !field_of(*icon, "type", type) ||
        !field_of(*icon, "step", step) || j < 1 || step != 0)
      continue;
    const std::string name = "the grid icon " + std::to_string(icon->id) + " of row " +
                             std::to_string(int(i)) + ", column " + std::to_string(int(j));
    // Two rows are accepted per page value: page 3 allows rows 3 and 4. This must come before the
    // lookup below, as it keeps the row and column within the record's arrays.
    if (i < 1 || i > state::inv_rows || j > state::inv_cols || i < page || i > page + 1)
      return name + " is off the page shown (" + std::to_string(int(page)) + ")";
    const int r = static_cast<int>(i), c = static_cast<int>(j);
    if (g->inv[r][c] != icon->image_index || g->invtype[r][c] != type)
      return name + " shows item " + std::to_string(icon->image_index) + " of type " +
             std::to_string(type) + ", the record holds " + std::to_string(g->inv[r][c]) +
             " of type " + std::to_string(g->invtype[r][c]);
  }
  return {};
}

}  // namespace

// No range check: s must be below screen_count.
const char* screen_name(Screen s) { return screen_names[s]; }

const std::vector<const char*>& window_kinds() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  static const std::vector<const char*> kinds = [] {
    std::vector<const char*> k(std::begin(windows), std::end(windows));
    k.push_back(message_kind);
    return k;
  }();
  return kinds;
}

// Several flags can be set together: the inventory open in mazeroom sets both dungeon and
// inventory. level_descent and restart are never set here.
Seen look() {
  Seen s;
  s.room = plat::room_name();
  s.up[title] = s.room == "menu";
  s.up[hero_selection] = s.room == "select";
  s.up[world_map] = s.room == "map";
  s.up[info_panel] = count_of("obj_dunginfo") > 0;
  s.up[dungeon] = s.room == "mazeroom";
  s.up[inventory] = count_of("obj_gui_inv") > 0;
  s.up[skill_tree] = count_of("obj_gui_prokach") > 0;
  s.up[location_map] = count_of("obj_gui_locationmap") > 0;
  s.up[message_box] = count_of(message_kind) > 0;
  s.up[reward_reel] = count_of("obj_gui_slotmachin") > 0;
  s.up[shop] = count_of("obj_gui_magazin") > 0;
  s.up[crafting] = count_of("obj_gui_craft") > 0;
  s.up[card_game] = count_of("obj_gui_karti") > 0;
  // The Game Over veil is the dimmer whose restart timer runs.
  const plat::KindId black = plat::kind_find(dimmer_kind);
  // A timer at 0 still counts as running; only a negative one is idle.
  if (black != plat::no_kind)
    for (plat::Instance* b : plat::instances_of(black))
      if (b->alarm[0] >= 0) s.up[game_over] = true;
  // dunge stays 0 when there is no record.
  if (state::obj_global_controll* g = state::record()) s.dunge = g->dunge;
  return s;
}

// modal_fault goes first: icon_fault looks at just the first obj_gui_inv, which is enough once a
// second open window has been ruled out.
std::string check() {
  if (std::string f = modal_fault(); !f.empty()) return f;
  if (std::string f = record_fault(); !f.empty()) return f;
  if (std::string f = icon_fault(); !f.empty()) return f;
  return world_fault();
}

}  // namespace soak
