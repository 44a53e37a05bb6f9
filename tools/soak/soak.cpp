// Random play of the whole game without a window: seeded presses, releases,
// holds and drags, aimed at what moves play on, with every step checked
// against the modal convention and the game's sanity. A finding is written
// as a runner script that replays the run up to the broken step.
// Exit codes: 0 nothing found, 1 a finding (or the game could not be set
// up), 2 a bad command line.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "dungeon/dungeon_globals.hpp"
#include "inventory/inventory_layout.hpp"
#include "platform/dump.hpp"
#include "platform/instance.hpp"
#include "platform/kind.hpp"
#include "platform/platform_paths.hpp"
#include "platform/runtime.hpp"
#include "script_player.hpp"
#include "soak_checks.hpp"
#include "state/obj_global_controll.hpp"
#include "state/sizes.hpp"

namespace {

namespace fs = std::filesystem;

constexpr double view_w = plat::view_width, view_h = plat::view_height;
constexpr std::size_t tail_lines = 200;
// Floor taps aim between the HUD panels.
constexpr double tap_top = 110, tap_bottom = 640;

struct Options {
  std::uint64_t seed = 1;
  std::uint64_t steps = 0;  // 0: by minutes
  double minutes = 0;
  std::uint64_t report_every = 0;
  std::uint64_t run_steps = 30000;  // a fresh game after this many steps
  fs::path out = "soak-findings";
  bool keep_scripts = false;  // every run's script, found or not
};

struct Point {
  double x, y;
};

// Aim points of the rooms' buttons, in view coordinates.
struct RoomSpots {
  const char* room;
  std::vector<Point> spots;
};
const RoomSpots room_spots[] = {
    {"menu", {{240, 560}}},                                        // Start game
    {"select", {{420, 400}, {120, 740}, {120, 740}, {347, 752}}},  // the mage, Play, New game
    {"map", {{318, 468}, {355, 710}}},                             // the second site, its Start
};

// Aim points of the windows' buttons, from the window's position.
struct WindowSpots {
  const char* kind;
  std::vector<Point> spots;
};
Point centre(const inventory::Area& a) { return {(a.left + a.right) / 2, (a.top + a.bottom) / 2}; }
const std::vector<WindowSpots>& window_spots() {
  using namespace inventory;
  static const std::vector<WindowSpots> spots = {
      {"obj_message", {{157, 181}, {254, 181}, {205, 181}}},  // Yes, No, OK
      {"obj_gui_inv",
       {centre(close_button), centre(next_page_button), centre(previous_page_button),
        centre(trash_zone)}},
      {"obj_gui_prokach", {{188, 692}, {348, 31}}},              // buy, close
      {"obj_gui_locationmap", {{440, 30}}},                      // close
      {"obj_gui_slotmachin", {{240, 590}}},                      // OK
      {"obj_gui_magazin", {{407, 49}, {224, 446}, {100, 344}}},  // close, buy, a ware
      {"obj_gui_craft",
       {{355, 63}, {192, 806}, {84, 174}, {84, 280}, {84, 386}}},  // close, craft, rows
      {"obj_gui_karti", {{441, 323}, {110, 393}, {370, 393}}},     // close, raise, lower
  };
  return spots;
}

// What the hero walks toward for a while, by its chance in percent:
// merchants and the exit hatch are few, so they weigh most.
struct Goal {
  const char* kind;
  int percent;
};
const Goal goal_kinds[] = {
    {"obj_shop", 25}, {"obj_luck", 20}, {"obj_enemy", 40}, {"obj_obj", 8}, {"obj_find", 7}};
const char* const hud_kinds[] = {"obj_gui_invbutton", "obj_gui_map", "obj_slot",
                                 "obj_gui_prokachbutton", "spell_button"};
// The bag and the map buttons; the menu (a restart) is left to chance.
const Point hud_spots[] = {{236, 718}, {328, 676}};

// Off-view ones too: the maze's walls and far goals are switched off.
std::vector<plat::Instance*> instances_of(const char* name) {
  return runner::instances_named(name);
}

// A run: one game from boot, its own seed, its script kept whole so that a
// finding replays with the runner.
class Run {
 public:
  Run(runner::HeadlessGame& game, std::uint64_t seed, const fs::path& out)
      : player_(game.backend(), out), rng_(seed), seed_(seed) {
    play("seed " + std::to_string(seed));
  }

  // One action and the steps after it; false once a rule broke.
  bool act();
  std::uint64_t steps() const { return steps_; }
  std::uint64_t dungeon_steps() const { return dungeon_steps_; }
  const std::string& fault() const { return fault_; }
  const unsigned* entries() const { return entries_; }
  void write_finding(const fs::path& out, const std::string& header) const;
  void write_script(const fs::path& file, const std::string& header = "") const;

 private:
  double uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng_); }
  int below(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }
  bool chance(double p) { return uniform(0, 1) < p; }

  bool play(const std::string& line);
  bool pointer(const char* op, Point p);
  bool step(int n);
  bool set(const std::string& field, double value);
  Point clamp(Point p) const {
    return {std::clamp(p.x, 1.0, view_w - 1), std::clamp(p.y, 1.0, view_h - 1)};
  }
  Point in_box(const plat::Instance& i);
  Point to_view(double rx, double ry) const { return {rx - plat::view(0).x, ry - plat::view(0).y}; }
  bool in_view(const plat::Instance& i) const;
  plat::Instance* top_window() const;
  Point aim();
  Point aim_room(const std::string& room);
  Point aim_window(plat::Instance& w);
  Point aim_dungeon();
  Point toward(double rx, double ry);
  bool give();

  runner::ScriptPlayer player_;
  std::mt19937_64 rng_;
  std::uint64_t seed_;
  std::uint64_t steps_ = 0;
  std::vector<std::string> script_;
  std::string fault_;
  soak::Seen last_;
  plat::InstanceId goal_ = plat::noone;  // what the hero walks toward
  int goal_left_ = 0;                    // taps left before another goal
  bool walking_ = false;                 // the last tap walks toward the goal
  bool hunting_ = false;                 // this level: after every enemy, strong and healed
  std::uint64_t dungeon_steps_ = 0;
  unsigned entries_[soak::screen_count] = {};  // times each screen came up
};

bool Run::play(const std::string& line) {
  // Through the runner's own reading of the line, so that a replay of the
  // script does exactly what was done here.
  runner::Command c;
  bool empty = false;
  std::string error;
  if (!runner::parse_command(line, c, empty, error) || empty || !player_.run(c, error)) {
    fault_ = "the soak's own command '" + line + "' failed: " + error;
    return false;
  }
  script_.push_back(line);
  return true;
}

bool Run::pointer(const char* op, Point p) {
  char line[64];
  std::snprintf(line, sizeof line, "%s %.0f %.0f", op, p.x, p.y);
  return play(line);
}

bool Run::set(const std::string& field, double value) {
  return play("set " + field + " " + plat::dump_number(value));
}

bool Run::step(int n) {
  for (int i = 0; i < n; ++i) {
    if (plat::game_ended()) return true;
    runner::Command c;
    c.op = runner::Op::step;
    c.n = 1;
    std::string error;
    player_.run(c, error);
    ++steps_;
    if (!script_.empty() && script_.back().rfind("step ", 0) == 0) {
      script_.back() = "step " + std::to_string(std::stoull(script_.back().substr(5)) + 1);
    } else {
      script_.push_back("step 1");
    }
    soak::Seen now = soak::look();
    if (now.room == "mazeroom") ++dungeon_steps_;
    // Some levels are for clearing: every enemy slain brings the reward reel.
    if (now.up[soak::dungeon] && !last_.up[soak::dungeon]) hunting_ = chance(0.3);
    for (int s = 0; s < soak::screen_count; ++s)
      if (now.up[s] && !last_.up[s]) ++entries_[s];
    if (now.room == "mazeroom" && last_.room == "mazeroom" && now.dunge > last_.dunge)
      ++entries_[soak::level_descent];
    if (now.room == "boot" && !last_.room.empty() && last_.room != "boot")
      ++entries_[soak::restart];
    last_ = now;
    fault_ = soak::check();
    if (!fault_.empty()) return false;
  }
  return true;
}

Point Run::in_box(const plat::Instance& i) {
  const plat::Box b = i.bbox();
  if (b.empty()) return clamp(to_view(i.x, i.y));
  return clamp(to_view(uniform(b.left, b.right), uniform(b.top, b.bottom)));
}

bool Run::in_view(const plat::Instance& i) const {
  const Point p = to_view(i.x, i.y);
  return p.x >= 0 && p.y >= 0 && p.x < view_w && p.y < view_h;
}

plat::Instance* Run::top_window() const {
  plat::Instance* top = nullptr;
  for (const char* k : soak::window_kinds())
    for (plat::Instance* w : instances_of(k))
      if (!top || w->depth < top->depth) top = w;
  return top;
}

Point Run::aim_window(plat::Instance& w) {
  const int roll = below(100);
  if (roll < 40) {
    for (const WindowSpots& ws : window_spots()) {
      if (plat::kind_name(w.kind) != ws.kind) continue;
      const Point p = ws.spots[below(static_cast<int>(ws.spots.size()))];
      const Point at = to_view(w.x, w.y);
      return clamp({at.x + p.x + uniform(-8, 8), at.y + p.y + uniform(-8, 8)});
    }
  }
  if (roll < 75) {
    // Something drawn in front of the window's dimmer: its icons and parts.
    std::vector<plat::Instance*> front;
    for (plat::Instance* i : plat::instances_all())
      if (i->visible && i->depth <= w.depth && !i->bbox().empty() && in_view(*i))
        front.push_back(i);
    if (!front.empty()) return in_box(*front[below(static_cast<int>(front.size()))]);
  }
  return {uniform(0, view_w), uniform(0, view_h)};
}

// A tap that walks the hero toward a room point, along the shortest
// four-way way through the cells that hold no wall to a cell beside the
// point: the farthest free cell of it in view, or the chest, barrel or
// enemy in the way when the hero stands beside it. The free cell in view
// nearest to the point when there is no way.
Point Run::toward(double rx, double ry) {
  const plat::Grid& g = dungeon::grid;
  const int cols = g.cols(), rows = g.rows();
  auto view_of = [&](int c, int r) {
    return to_view(g.left() + (c + 0.5) * g.cell_w(), g.top() + (r + 0.5) * g.cell_h());
  };
  auto tappable = [&](int c, int r) {
    const Point v = view_of(c, r);
    return !g.blocked(c, r) && v.x > 0 && v.x < view_w && v.y > tap_top && v.y < tap_bottom;
  };
  std::vector<char> wall(static_cast<std::size_t>(cols * rows), 0);
  for (plat::Instance* w : instances_of("wall")) {
    const plat::Box b = w->bbox();
    int c = 0, r = 0;
    if (g.cell_of((b.left + b.right) / 2.0, (b.top + b.bottom) / 2.0, c, r)) wall[r * cols + c] = 1;
  }
  int hc = 0, hr = 0, tc = 0, tr = 0;
  const std::vector<plat::Instance*> heroes = instances_of("player");
  if (cols > 0 && !heroes.empty() && g.cell_of(heroes[0]->x, heroes[0]->y, hc, hr) &&
      g.cell_of(rx, ry, tc, tr)) {
    std::vector<int> from(static_cast<std::size_t>(cols * rows), -1);
    std::deque<int> queue{hr * cols + hc};
    from[queue.front()] = queue.front();
    int end = -1;
    while (!queue.empty() && end < 0) {
      const int at = queue.front();
      queue.pop_front();
      const int c = at % cols, r = at / cols;
      if (std::abs(c - tc) + std::abs(r - tr) <= 1) end = at;
      const int dc[] = {1, -1, 0, 0}, dr[] = {0, 0, 1, -1};
      for (int k = 0; k < 4; ++k) {
        const int nc = c + dc[k], nr = r + dr[k];
        if (!g.in_grid(nc, nr) || wall[nr * cols + nc] || from[nr * cols + nc] >= 0) continue;
        from[nr * cols + nc] = at;
        queue.push_back(nr * cols + nc);
      }
    }
    std::vector<int> way;
    for (int at = end; at >= 0; at = from[at] == at ? -1 : from[at]) way.push_back(at);
    std::reverse(way.begin(), way.end());
    for (std::size_t i = 1; i < way.size(); ++i) {
      const int c = way[i] % cols, r = way[i] / cols;
      if (g.blocked(c, r)) {
        if (i == 1) return view_of(c, r);  // beside it: open, break or strike it
        return view_of(way[i - 1] % cols, way[i - 1] / cols);
      }
      if (!tappable(c, r) || i + 1 == way.size())
        return view_of(way[i - (tappable(c, r) ? 0 : 1)] % cols,
                       way[i - (tappable(c, r) ? 0 : 1)] / cols);
    }
  }
  double best = 1e18;
  Point pick{uniform(0, view_w), uniform(0, view_h)};
  for (int c = 0; c < cols; ++c)
    for (int r = 0; r < rows; ++r) {
      if (!tappable(c, r)) continue;
      const Point v = view_of(c, r);
      const double dx = v.x + plat::view(0).x - rx, dy = v.y + plat::view(0).y - ry;
      if (dx * dx + dy * dy < best) {
        best = dx * dx + dy * dy;
        pick = v;
      }
    }
  return pick;
}

Point Run::aim_dungeon() {
  // Clearing a level, most taps go after the next enemy.
  const int roll = hunting_ && chance(0.85) ? 40 : below(100);
  plat::Instance* hero = instances_of("player").empty() ? nullptr : instances_of("player")[0];
  if (hero && roll < 20) {
    // A neighbouring tile: a step, a strike, a feature or a merchant.
    const Point at = to_view(hero->x, hero->y);
    const int d = below(4);
    const double dx = d == 0 ? 84 : d == 1 ? -84 : 0, dy = d == 2 ? 84 : d == 3 ? -84 : 0;
    return clamp({at.x + dx + uniform(-20, 20), at.y + dy + uniform(-20, 20)});
  }
  if (roll < 65) {
    walking_ = true;
    plat::Instance* goal = plat::instance_get(goal_);
    if (!goal || goal_left_ == 0) {
      goal_ = plat::noone;
      goal_left_ = 20 + below(40);
      std::vector<plat::Instance*> goals;
      int roll_goal = hunting_ && chance(0.9) ? 50 : below(100);
      for (const Goal& k : goal_kinds) {
        roll_goal -= k.percent;
        if (roll_goal < 0) {
          goals = instances_of(k.kind);
          break;
        }
      }
      if (goals.empty()) goals = instances_of("obj_obj");
      if (goals.empty()) return {uniform(0, view_w), uniform(0, view_h)};
      goal = goals[below(static_cast<int>(goals.size()))];
      if (hunting_ && hero)  // clearing: the nearest one
        for (plat::Instance* i : goals)
          if (std::abs(i->x - hero->x) + std::abs(i->y - hero->y) <
              std::abs(goal->x - hero->x) + std::abs(goal->y - hero->y))
            goal = i;
      goal_ = goal->id;
    }
    --goal_left_;
    // Beside it: press it (a strike, a feature used, a merchant's screen);
    // else walk on toward it.
    if (hero && std::abs(hero->x - goal->x) + std::abs(hero->y - goal->y) < 1.5 * dungeon::tile &&
        in_view(*goal))
      return in_box(*goal);
    return toward(goal->x, goal->y);
  }
  if (roll < 80) {
    if (chance(0.5)) {
      const Point p = hud_spots[below(static_cast<int>(std::size(hud_spots)))];
      return {p.x + uniform(-10, 10), p.y + uniform(-10, 10)};
    }
    std::vector<plat::Instance*> hud;
    for (const char* k : hud_kinds)
      for (plat::Instance* i : instances_of(k)) hud.push_back(i);
    if (!hud.empty()) return in_box(*hud[below(static_cast<int>(hud.size()))]);
  }
  if (roll < 88) {
    std::vector<plat::Instance*> seen;
    for (plat::Instance* i : plat::instances_all())
      if (i->visible && !i->bbox().empty() && in_view(*i)) seen.push_back(i);
    if (!seen.empty()) return in_box(*seen[below(static_cast<int>(seen.size()))]);
  }
  return {uniform(0, view_w), uniform(0, view_h)};
}

Point Run::aim() {
  const std::string& room = plat::room_name();
  // The title's exit ends the game and with it the run: aim elsewhere.
  if (room == "menu") {
    const Point p = aim_room(room);
    for (plat::Instance* e : instances_of("obj_exit_game")) {
      const plat::Box b = e->bbox();
      const Point r{p.x + plat::view(0).x, p.y + plat::view(0).y};
      if (b.contains(r.x, r.y)) return room_spots[0].spots[0];
    }
    return p;
  }
  return aim_room(room);
}

Point Run::aim_room(const std::string& room) {
  if (room == "mazeroom") {
    if (plat::Instance* w = top_window()) return aim_window(*w);
    return aim_dungeon();
  }
  const int roll = below(100);
  if (roll < 75)
    for (const RoomSpots& rs : room_spots)
      if (room == rs.room) {
        const Point p = rs.spots[below(static_cast<int>(rs.spots.size()))];
        return {p.x + uniform(-12, 12), p.y + uniform(-12, 12)};
      }
  if (roll < 85) {
    // The info panel's and the selection window's buttons are instances.
    std::vector<plat::Instance*> seen;
    for (plat::Instance* i : plat::instances_all())
      if (i->visible && !i->bbox().empty() && in_view(*i)) seen.push_back(i);
    if (!seen.empty()) return in_box(*seen[below(static_cast<int>(seen.size()))]);
  }
  return {uniform(0, view_w), uniform(0, view_h)};
}

// Record changes that open the rarer screens: gold for the shop, points for
// the skill tree, ingredients and a full bag, a hero near death.
bool Run::give() {
  state::obj_global_controll* g = state::record();
  if (!g || plat::room_name() != "mazeroom") return true;
  if (hunting_) {
    // A level holds 30-40 enemies; counting most of them as slain lets the
    // next kill bring the reward reel within a soak's reach.
    if (chance(0.3)) return set("maze_ctrl.enemycol", 1);
    return g->atk < 200 ? set("atk", 400) : set("hp", g->maxhp);
  }
  switch (below(10)) {
    case 0:
      return set("gold", 200 + below(800));
    case 1:
      return set("point", 1 + below(10));
    case 5:
      // A strong weapon: fights end quickly, a level's enemies all fall and
      // the reward reel comes up.
      return set("atk", 200 + below(300));
    case 2:
    case 3: {
      // Ingredients into the empty cells: a few, or every one (a full bag).
      const bool fill = below(2) == 0;
      for (int r = 1; r <= state::inv_rows; ++r)
        for (int c = 1; c <= state::inv_cols; ++c) {
          const std::string at = "[" + std::to_string(r) + "," + std::to_string(c) + "]";
          if (g->inv[r][c] != -1 || (!fill && chance(0.8))) continue;
          if (!set("inv" + at, below(12)) || !set("invtype" + at, 8) ||
              !set("invcol" + at, 1 + below(3)) || !set("invspr" + at, 16))
            return false;
        }
      return true;
    }
    case 6:
    case 7:
    case 8:
      // Healed: a hero who lives long sees more of the level.
      return set("hp", g->maxhp);
    default:
      // Near death (rarely: a death restarts the game).
      if (chance(0.8)) return set("gold", below(50));
      return set("hp", 1 + below(5));
  }
}

bool Run::act() {
  const bool windows = top_window() != nullptr;
  if (windows) goal_left_ = 0;  // reached: the next walk goes elsewhere
  const int kind = below(100);
  if (kind < (hunting_ ? 15 : 4)) return give() && step(1);
  if (kind < 10) return step(20 + below(180));  // let screens come up and fights run
  walking_ = false;
  const Point p = aim();
  if (!pointer("press", p) || !step(1)) return false;
  if (kind < 22 || (windows && plat::room_name() == "mazeroom" && kind < 40)) {
    // A drag: in the inventory mostly from an icon to a slot or the bin.
    Point q = aim();
    if (plat::Instance* inv =
            instances_of("obj_gui_inv").empty() ? nullptr : instances_of("obj_gui_inv")[0];
        inv && chance(0.6)) {
      using namespace inventory;
      const Point at = to_view(inv->x, inv->y);
      const int t = below(4);
      const auto& s = slot_centres[1 + below(6)];
      const Point rel =
          t == 0   ? Point{s.x, s.y}
          : t == 1 ? Point{quick_centre(1 + below(3)).x, quick_centre(1).y}
          : t == 2 ? centre(trash_zone)
                   : Point{cell_centre(1, 1 + below(3), 1).x, cell_centre(1 + below(2), 1, 1).y};
      q = clamp({at.x + rel.x + uniform(-10, 10), at.y + rel.y + uniform(-10, 10)});
    }
    const int legs = 1 + below(3);
    for (int k = 1; k <= legs; ++k) {
      const Point at{p.x + (q.x - p.x) * k / legs, p.y + (q.y - p.y) * k / legs};
      if (!pointer("hold", at) || !step(1 + below(6))) return false;
    }
    if (!pointer("release", q)) return false;
  } else {
    if (kind < 30) {
      if (!pointer("hold", p) || !step(5 + below(40))) return false;  // a long press
    }
    if (!pointer("release", p)) return false;
  }
  if (walking_) return step(20 + below(50));  // most of the way there
  return step(chance(0.15) ? 30 + below(90) : 1 + below(16));
}

void Run::write_finding(const fs::path& out, const std::string& header) const {
  std::error_code ec;
  fs::create_directories(out, ec);
  const std::string base = "seed" + std::to_string(seed_) + "-step" + std::to_string(steps_);
  write_script(out / (base + ".txt"), header);
  std::ofstream d(out / (base + "-dump.txt"), std::ios::trunc);
  d << plat::dump_text();
  std::printf("%s\n", header.c_str());
  std::printf("last inputs (the whole run is in %s):\n", (out / (base + ".txt")).string().c_str());
  const std::size_t from = script_.size() > tail_lines ? script_.size() - tail_lines : 0;
  for (std::size_t i = from; i < script_.size(); ++i) std::printf("  %s\n", script_[i].c_str());
  std::printf("dump: %s\n", (out / (base + "-dump.txt")).string().c_str());
}

void Run::write_script(const fs::path& file, const std::string& header) const {
  std::ofstream s(file, std::ios::trunc);
  if (!header.empty()) s << "# " << header << "\n";
  s << "# Replay: build/game_runner " << file.string() << " OUTDIR (the closing dump: "
    << "OUTDIR/end.txt)\n";
  for (const std::string& line : script_) s << line << "\n";
  s << "dump end.txt\n";
}

bool parse_args(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (i + 1 >= argc) return false;
    const std::string v = argv[++i];
    try {
      if (a == "--seed")
        o.seed = std::stoull(v);
      else if (a == "--steps")
        o.steps = std::stoull(v);
      else if (a == "--minutes")
        o.minutes = std::stod(v);
      else if (a == "--report-every")
        o.report_every = std::stoull(v);
      else if (a == "--run-steps")
        o.run_steps = std::max<std::uint64_t>(1, std::stoull(v));
      else if (a == "--out")
        o.out = v;
      else if (a == "--keep-scripts")
        o.keep_scripts = v != "0";
      else
        return false;
    } catch (...) {
      return false;
    }
  }
  if (o.steps == 0 && o.minutes <= 0) o.steps = 5000;
  return true;
}

void print_coverage(const unsigned* total, std::uint64_t steps, std::uint64_t in_dungeon,
                    int runs) {
  std::printf("%llu steps (%llu in the dungeon) in %d run(s); screens reached (times):",
              static_cast<unsigned long long>(steps), static_cast<unsigned long long>(in_dungeon),
              runs);
  for (int s = 0; s < soak::screen_count; ++s)
    std::printf(" %s %u", soak::screen_name(static_cast<soak::Screen>(s)), total[s]);
  std::printf("\n");
  std::fflush(stdout);
}

int soak_main(const Options& o) {
  using clock = std::chrono::steady_clock;
  const auto deadline = clock::now() + std::chrono::duration_cast<clock::duration>(
                                           std::chrono::duration<double>(o.minutes * 60));
  auto out_of_time = [&](std::uint64_t done) {
    return o.steps > 0 ? done >= o.steps : clock::now() >= deadline;
  };
  std::error_code made;
  fs::create_directories(o.out, made);
  if (made) {
    std::fprintf(stderr, "cannot make %s: %s\n", o.out.string().c_str(), made.message().c_str());
    return 1;
  }
  unsigned total[soak::screen_count] = {};
  std::uint64_t done = 0, in_dungeon = 0, next_report = o.report_every;
  int runs = 0;
  for (std::uint64_t seed = o.seed; !out_of_time(done); ++seed) {
    // Saves of the run go to a scratch folder, emptied first, as the
    // runner's do: a replay starts from the same empty folder.
    const fs::path saves = o.out / ("saves-" + std::to_string(seed));
    std::error_code ec;
    fs::remove_all(saves, ec);
    plat::save_dir_override(saves.string());
    std::string error;
    runner::HeadlessGame game;
    if (!game.open(error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    ++runs;
    Run run(game, seed, o.out);
    bool ok = true;
    while (ok && !plat::game_ended() && run.steps() < o.run_steps && !out_of_time(done)) {
      const std::uint64_t before = run.steps();
      ok = run.act();
      done += run.steps() - before;
      if (o.report_every > 0 && done >= next_report) {
        unsigned now[soak::screen_count];
        for (int s = 0; s < soak::screen_count; ++s) now[s] = total[s] + run.entries()[s];
        print_coverage(now, done, in_dungeon + run.dungeon_steps(), runs);
        while (next_report <= done) next_report += o.report_every;
      }
    }
    for (int s = 0; s < soak::screen_count; ++s) total[s] += run.entries()[s];
    in_dungeon += run.dungeon_steps();
    if (!ok) {
      run.write_finding(o.out, "FINDING: game_soak --seed " + std::to_string(o.seed) +
                                   ", run seed " + std::to_string(seed) + ", step " +
                                   std::to_string(run.steps()) + ": " + run.fault());
      print_coverage(total, done, in_dungeon, runs);
      return 1;
    }
    if (o.keep_scripts) {
      const std::string base = "seed" + std::to_string(seed);
      run.write_script(o.out / (base + ".txt"));
      std::ofstream(o.out / (base + "-end.txt"), std::ios::trunc) << plat::dump_text();
    }
    fs::remove_all(saves, ec);
  }
  print_coverage(total, done, in_dungeon, runs);
  std::printf("nothing found\n");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!parse_args(argc, argv, o)) {
    std::fprintf(stderr,
                 "usage: %s [--seed N] [--steps N | --minutes M] [--report-every N] "
                 "[--run-steps N] [--out DIR] [--keep-scripts 1]\n",
                 argc > 0 ? argv[0] : "game_soak");
    return 2;
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  IMG_Init(IMG_INIT_PNG);
  const int code = soak_main(o);
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
  return code;
}
