/*
 * Turns script text into commands and plays them against a game drawn into memory. parse_script
 * feeds lines to parse_command, which checks words and numbers but not whether a field or instance
 * exists; that waits for set_field at play time. HeadlessGame::open has to succeed before a
 * ScriptPlayer is built on its backend, and the game must outlive the player, which keeps a
 * reference. ScriptPlayer::run then drives the platform's global runtime, so the order of commands
 * matters. Failures travel back as a false result plus a reason, to which parse_script and run_all
 * add script name and line number.
 */
#include "script_player.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "flow/game_rooms.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/dump.hpp"
#include "platform/fonts.hpp"
#include "platform/random.hpp"
#include "platform/runtime.hpp"
#include "platform/sdl_render.hpp"
#include "platform/sound.hpp"
#include "state/obj_global_controll.hpp"

namespace runner {
namespace {

namespace fs = std::filesystem;

// Runs are repeatable even when a script sets no seed.
constexpr std::uint64_t default_seed = 1;

// parse_command compares args exactly, so a new row here also needs a case in its switch and in
// ScriptPlayer::run.
struct OpName {
  const char* name;
  Op op = Op::step;
  int args;  // words after the command
};
constexpr OpName op_names[] = {
    {"seed", Op::seed, 1}, {"press", Op::press, 2}, {"release", Op::release, 2},
    {"hold", Op::hold, 2}, {"step", Op::step, 1},   {"snap", Op::snap, 1},
    {"dump", Op::dump, 1}, {"mark", Op::mark, 1},   {"set", Op::set, 2},
};

// The whole word must be consumed, so "12px" fails. The finite test is needed because from_chars
// also reads "inf" and "nan".
bool parse_number(const std::string& s, double& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end && std::isfinite(out);
}

// Reading into an unsigned type makes "-1" fail, and a value too large for 64 bits fails through
// ec.
bool parse_count(const std::string& s, std::uint64_t& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end;
}

// A field of the game-state record as the dump names it: "gold",
// "spec[3]" or "inv[1,2]".
bool parse_field(const std::string& s, Command& c) {
  const size_t open = s.find('[');
  c.file = s;
  c.field = s.substr(0, open);
  if (c.field.empty()) return false;
  if (open == std::string::npos) return true;
  if (s.back() != ']') return false;
  // The closing bracket was checked above, so the length cannot wrap below zero. For "inv[1,2]"
  // open is 3 and the size 8, which leaves 3 characters: "1,2".
  const std::string inside = s.substr(open + 1, s.size() - open - 2);
  const size_t comma = inside.find(',');
  std::uint64_t a = 0, b = 0;
  // Without a comma, substr takes all of the inside. The cap of 1000 keeps the cast to int in
  // range; the field's real bounds are checked in set_field.
  if (!parse_count(inside.substr(0, comma), a) || a > 1000) return false;
  c.row = static_cast<int>(a);
  if (comma == std::string::npos) return true;
  if (!parse_count(inside.substr(comma + 1), b) || b > 1000) return false;
  c.col = static_cast<int>(b);
  return true;
}

}  // namespace

std::vector<plat::Instance*> instances_named(const std::string& name) {
  std::vector<plat::Instance*> out;
  const plat::KindId kind = plat::kind_find(name);
  if (kind == plat::no_kind) return out;
  for (plat::Instance* inst : plat::instances_all())
    if (plat::kind_is(inst->kind, kind)) out.push_back(inst);
  return out;
}

namespace {

// Writes a field for `set`: the record's, or with `KIND.` in front the
// first live instance's of that kind; false with the reason when there is
// no such instance, field or element.
bool set_field(const Command& c, std::string& error) {
  plat::Instance* target = state::record();
  std::string name = c.field;
  // "maze_ctrl.enemycol" splits at the first dot into the kind maze_ctrl and the field enemycol.
  // With no live instance the target becomes null and is reported below, rather than falling back
  // to the record.
  if (const size_t dot = name.find('.'); dot != std::string::npos) {
    const std::vector<plat::Instance*> live = instances_named(name.substr(0, dot));
    target = live.empty() ? nullptr : live.front();
    name = name.substr(dot + 1);
  }
  if (!target) {
    error = "nothing to set '" + c.file + "' on yet";
    return false;
  }
  std::vector<plat::Instance::Field> fields;
  target->list_fields(fields);
  for (const plat::Instance::Field& f : fields) {
    if (name != f.name) continue;
    const int cols = f.cols > 0 ? f.cols : 1;
    const bool grid = f.rows > 0 && cols > 1;
    // The index must match the field's shape: none for a single value, a row alone for a list, row
    // and column for a grid. The -1 defaults in Command mark an index that was not written.
    const bool fits = f.rows == 0 ? c.row < 0
                      : grid      ? c.row >= 0 && c.row < f.rows && c.col >= 0 && c.col < cols
                                  : c.row >= 0 && c.row < f.rows && c.col < 0;
    if (!fits) break;
    // Elements lie row by row: with 5 columns, [1,2] is element 1 * 5 + 2 = 7. A list has col -1,
    // which max turns into 0, so [3] is element 3.
    f.value[f.rows == 0 ? 0 : c.row * cols + std::max(c.col, 0)] = c.x;
    return true;
  }
  error = "no field '" + c.file + "' to set";
  return false;
}

// Script files name where pictures and dumps go; they stay inside OUTDIR.
bool inside_outdir(const std::string& file) {
  if (file.empty()) return false;
  fs::path p(file);
  if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
  // Compared part by part, so "a..b.png" passes while "x/../y.png" does not.
  for (const fs::path& part : p)
    if (part == "..") return false;
  return !p.filename().empty();
}

bool make_parent(const fs::path& file, std::string& error) {
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  if (ec) error = file.parent_path().string() + ": " + ec.message();
  return !ec;
}

bool save_snap(plat::SdlRenderer& backend, const fs::path& file, std::string& error) {
  if (!make_parent(file, error)) return false;
  SDL_Surface* shot = backend.read_output();
  if (!shot) {
    // Nothing drawn yet: the output surface is still black.
    shot = SDL_CreateRGBSurfaceWithFormat(0, plat::output_width(), plat::output_height(), 32,
                                          SDL_PIXELFORMAT_ARGB8888);
    if (shot) SDL_FillRect(shot, nullptr, SDL_MapRGBA(shot->format, 0, 0, 0, 255));
  }
  if (!shot) {
    error = SDL_GetError();
    return false;
  }
  bool ok = IMG_SavePNG(shot, file.string().c_str()) == 0;
  if (!ok) error = file.string() + ": " + IMG_GetError();
  SDL_FreeSurface(shot);
  return ok;
}

bool save_dump(const fs::path& file, std::string& error) {
  if (!make_parent(file, error)) return false;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << plat::dump_text();
  // Closing first flushes the buffer, so a write that fails only then still shows in the stream's
  // state, as does a failed open.
  out.close();
  if (!out) error = file.string() + ": cannot write";
  return static_cast<bool>(out);
}

}  // namespace

// Pass a fresh Command and an empty `why`: success is judged by `why` staying empty, and a field
// without an index leaves row and col as they came.
bool parse_command(const std::string& line, Command& c, bool& empty, std::string& why) {
  std::string text = line;
  // The cut is made at the first '#' even inside a word, so "snap a#b.png" reads as "snap a".
  if (auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
  std::istringstream words(text);
  std::vector<std::string> w;
  // Splitting on whitespace also drops the '\r' of a CRLF line, and means that no argument can
  // contain a space.
  for (std::string word; words >> word;) w.push_back(word);
  empty = w.empty();
  if (empty) return true;
  const OpName* found = nullptr;
  for (const OpName& o : op_names)
    if (w[0] == o.name) found = &o;
  if (!found) {
    why = "unknown command '" + w[0] + "'";
    return false;
  }
  if (static_cast<int>(w.size()) - 1 != found->args) {
    why = w[0] + " takes " + std::to_string(found->args) + " argument(s)";
    return false;
  }
  c.op = found->op;
  switch (c.op) {
    case Op::seed:
    case Op::step:
      if (!parse_count(w[1], c.n)) why = w[0] + " needs a whole number, got '" + w[1] + "'";
      break;
    case Op::press:
    case Op::release:
    case Op::hold:
      if (!parse_number(w[1], c.x) || !parse_number(w[2], c.y))
        why = w[0] + " needs two numbers X Y";
      break;
    case Op::snap:
    case Op::dump:
      if (!inside_outdir(w[1])) why = "'" + w[1] + "' must be a file name inside the output folder";
      c.file = w[1];
      break;
    case Op::mark:
      c.file = w[1];
      break;
    case Op::set:
      if (!parse_field(w[1], c))
        why = "set needs a field such as gold, spec[3] or inv[1,2]";
      else if (!parse_number(w[2], c.x))
        why = "set needs a number, got '" + w[2] + "'";
      break;
  }
  return why.empty();
}

bool parse_script(const std::string& script, std::vector<Command>& out, std::string& error) {
  std::error_code ec;
  std::ifstream in;
  // Opening a directory can succeed on some systems, so only regular files get as far as open.
  if (fs::is_regular_file(script, ec)) in.open(script);
  if (!in.is_open() || !in) {
    error = script + ": cannot read the script";
    return false;
  }
  std::string text;
  int line_no = 0;
  while (std::getline(in, text)) {
    ++line_no;
    Command c;
    bool empty = false;
    std::string why;
    if (!parse_command(text, c, empty, why)) {
      error = script + ":" + std::to_string(line_no) + ": " + why;
      return false;
    }
    if (empty) continue;
    c.line = line_no;
    out.push_back(std::move(c));
  }
  return true;
}

// ---- HeadlessGame -------------------------------------------------------

HeadlessGame::~HeadlessGame() {
  // backend_ is null when open failed early. Otherwise the runtime is reset while the backend is
  // still in place, and the backend is detached before it is deleted, so that the platform keeps
  // no dangling pointer.
  if (backend_) {
    plat::runtime_reset();
    plat::render_set_backend(nullptr);
    delete backend_;
  }
  plat::fonts_close();
  // The software renderer draws into screen_, so it goes before the surface.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (screen_) SDL_FreeSurface(screen_);
}

bool HeadlessGame::open(std::string& error) {
  if (!plat::assets_load(plat::assets_default_dir(), error)) return false;
  // Drawn by SDL's software renderer into a plain surface: no window, no GPU.
  screen_ = SDL_CreateRGBSurfaceWithFormat(0, plat::view_width, plat::view_height, 32,
                                           SDL_PIXELFORMAT_ARGB8888);
  // A failed surface leaves the renderer null too, so one test covers both.
  renderer_ = screen_ ? SDL_CreateSoftwareRenderer(screen_) : nullptr;
  if (!renderer_) {
    error = std::string("cannot set up drawing: ") + SDL_GetError();
    return false;
  }
  backend_ = new plat::SdlRenderer(renderer_, false);
  plat::render_set_backend(backend_);
  // No audio backend: whether a sound plays must not hang on the clock.
  plat::audio_set_backend(nullptr);
  plat::runtime_reset();
  // This default holds until a `seed` command replaces it. No room is entered here;
  // ScriptPlayer::start does that.
  plat::random_pin(true, default_seed);
  plat::random_set_seed(default_seed);
  flow::register_rooms();
  return true;
}

// ---- ScriptPlayer -------------------------------------------------------

void ScriptPlayer::start() {
  if (started_) return;
  started_ = true;
  plat::runtime_start();
}

void ScriptPlayer::step_once() { plat::runtime_step(); }

bool ScriptPlayer::run(const Command& c, std::string& error) {
  // `mark` does not start the game either, so it may stand before a leading `seed`.
  if (c.op != Op::seed && c.op != Op::mark) start();
  switch (c.op) {
    case Op::seed:
      plat::random_pin(true, c.n);
      plat::random_set_seed(c.n);
      return true;
    case Op::press:
      plat::pointer_press(c.x, c.y);
      held_ = true;
      return true;
    case Op::release:
      plat::pointer_release(c.x, c.y);
      held_ = false;
      return true;
    case Op::hold:
      // The first hold acts as a press and later ones as moves: hold, hold, release gives press,
      // move, release. held_ follows the script's own commands, not the platform's pointer state.
      if (held_) {
        plat::pointer_move(c.x, c.y);
      } else {
        plat::pointer_press(c.x, c.y);
        held_ = true;
      }
      return true;
    case Op::step:
      // If the game ends at the 10th of 1000 steps, the rest are skipped and the command still
      // succeeds, so a following dump can record the end.
      for (std::uint64_t i = 0; i < c.n && !plat::game_ended(); ++i) step_once();
      return true;
    case Op::snap:
      return save_snap(backend_, outdir_ / c.file, error);
    case Op::dump:
      return save_dump(outdir_ / c.file, error);
    case Op::mark:
      mark(c.file);
      return true;
    case Op::set:
      return set_field(c, error);
  }
  return true;
}

// Stops at the first failing command; pictures and dumps already written stay.
bool ScriptPlayer::run_all(const std::vector<Command>& commands, const std::string& script,
                           std::string& error) {
  for (const Command& c : commands) {
    if (!run(c, error)) {
      error = script + ":" + std::to_string(c.line) + ": " + error;
      return false;
    }
  }
  return true;
}

}  // namespace runner
