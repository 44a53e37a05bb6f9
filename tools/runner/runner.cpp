// Plays the real game without a window from a script of pointer input and
// steps, saving pictures of the output surface and dumps of the state.
// Exit codes: 0 done, 1 the game or a file could not be set up, 2 a bad,
// missing or unreadable script or a bad command line.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "flow/game_rooms.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/dump.hpp"
#include "platform/fonts.hpp"
#include "platform/platform_paths.hpp"
#include "platform/random.hpp"
#include "platform/runtime.hpp"
#include "platform/sdl_render.hpp"
#include "platform/sound.hpp"

namespace {

namespace fs = std::filesystem;

// Runs are repeatable even when a script sets no seed.
constexpr std::uint64_t default_seed = 1;

enum class Op { seed, press, release, hold, step, snap, dump };

struct Command {
  Op op = Op::step;
  int line = 0;
  double x = 0, y = 0;
  std::uint64_t n = 0;
  std::string file;
};

struct OpName {
  const char* name;
  Op op = Op::step;
  int args;  // words after the command
};
constexpr OpName op_names[] = {
    {"seed", Op::seed, 1}, {"press", Op::press, 2}, {"release", Op::release, 2},
    {"hold", Op::hold, 2}, {"step", Op::step, 1},   {"snap", Op::snap, 1},
    {"dump", Op::dump, 1},
};

bool parse_number(const std::string& s, double& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end && std::isfinite(out);
}

bool parse_count(const std::string& s, std::uint64_t& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end;
}

// Script files name where pictures and dumps go; they stay inside OUTDIR.
bool inside_outdir(const std::string& file) {
  if (file.empty()) return false;
  fs::path p(file);
  if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
  for (const fs::path& part : p)
    if (part == "..") return false;
  return !p.filename().empty();
}

bool parse_script(const std::string& script, std::vector<Command>& out, std::string& error) {
  std::error_code ec;
  std::ifstream in;
  if (fs::is_regular_file(script, ec)) in.open(script);
  if (!in.is_open() || !in) {
    error = script + ": cannot read the script";
    return false;
  }
  std::string text;
  int line_no = 0;
  while (std::getline(in, text)) {
    ++line_no;
    if (auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
    std::istringstream words(text);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty()) continue;
    auto fail = [&](const std::string& why) {
      error = script + ":" + std::to_string(line_no) + ": " + why;
      return false;
    };
    const OpName* found = nullptr;
    for (const OpName& o : op_names)
      if (w[0] == o.name) found = &o;
    if (!found) return fail("unknown command '" + w[0] + "'");
    if (static_cast<int>(w.size()) - 1 != found->args)
      return fail(w[0] + " takes " + std::to_string(found->args) + " argument(s)");
    Command c;
    c.op = found->op;
    c.line = line_no;
    switch (c.op) {
      case Op::seed:
      case Op::step:
        if (!parse_count(w[1], c.n))
          return fail(w[0] + " needs a whole number, got '" + w[1] + "'");
        break;
      case Op::press:
      case Op::release:
      case Op::hold:
        if (!parse_number(w[1], c.x) || !parse_number(w[2], c.y))
          return fail(w[0] + " needs two numbers X Y");
        break;
      case Op::snap:
      case Op::dump:
        if (!inside_outdir(w[1]))
          return fail("'" + w[1] + "' must be a file name inside the output folder");
        c.file = w[1];
        break;
    }
    out.push_back(std::move(c));
  }
  return true;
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
  out.close();
  if (!out) error = file.string() + ": cannot write";
  return static_cast<bool>(out);
}

class Runner {
 public:
  Runner(plat::SdlRenderer& backend, fs::path outdir)
      : backend_(backend), outdir_(std::move(outdir)) {}

  bool run(const Command& c, std::string& error) {
    if (c.op != Op::seed) start();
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
        if (held_) {
          plat::pointer_move(c.x, c.y);
        } else {
          plat::pointer_press(c.x, c.y);
          held_ = true;
        }
        return true;
      case Op::step:
        for (std::uint64_t i = 0; i < c.n && !plat::game_ended(); ++i) plat::runtime_step();
        return true;
      case Op::snap:
        return save_snap(backend_, outdir_ / c.file, error);
      case Op::dump:
        return save_dump(outdir_ / c.file, error);
    }
    return true;
  }

 private:
  // The first room is entered at the first command that needs the game, so
  // that a leading seed is in place before any room code runs.
  void start() {
    if (started_) return;
    started_ = true;
    plat::runtime_start();
  }

  plat::SdlRenderer& backend_;
  fs::path outdir_;
  bool started_ = false;
  bool held_ = false;
};

int play(const std::vector<Command>& commands, const std::string& script, const fs::path& outdir) {
  std::string error;
  if (!plat::assets_load(plat::assets_default_dir(), error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  // Drawn by SDL's software renderer into a plain surface: no window, no GPU.
  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, plat::view_width, plat::view_height, 32,
                                                       SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = screen ? SDL_CreateSoftwareRenderer(screen) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "cannot set up drawing: %s\n", SDL_GetError());
    if (screen) SDL_FreeSurface(screen);
    return 1;
  }
  int code = 0;
  {
    plat::SdlRenderer backend(renderer, false);
    plat::render_set_backend(&backend);
    // No audio backend: whether a sound plays must not hang on the clock.
    plat::audio_set_backend(nullptr);
    plat::runtime_reset();
    plat::random_pin(true, default_seed);
    plat::random_set_seed(default_seed);
    flow::register_rooms();
    Runner runner(backend, outdir);
    for (const Command& c : commands) {
      if (!runner.run(c, error)) {
        std::fprintf(stderr, "%s:%d: %s\n", script.c_str(), c.line, error.c_str());
        code = 1;
        break;
      }
    }
    plat::runtime_reset();
    plat::render_set_backend(nullptr);
  }
  plat::fonts_close();
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(screen);
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s SCRIPT [OUTDIR]\n", argc > 0 ? argv[0] : "game_runner");
    return 2;
  }
  std::string script = argv[1];
  std::vector<Command> commands;
  std::string error;
  if (!parse_script(script, commands, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  fs::path outdir = argc == 3 ? fs::path(argv[2]) : fs::current_path();
  std::error_code ec;
  fs::create_directories(outdir, ec);
  if (ec) {
    std::fprintf(stderr, "%s: %s\n", outdir.string().c_str(), ec.message().c_str());
    return 1;
  }
  // Runs repeat and leave the player's own saves alone: unless told
  // otherwise, saves go to OUTDIR/saves, emptied before every run.
  if (const char* dir = std::getenv("GAME_SAVE_DIR"); !dir || !*dir) {
    const fs::path saves = outdir / "saves";
    fs::remove_all(saves, ec);
    if (ec) {
      std::fprintf(stderr, "%s: %s\n", saves.string().c_str(), ec.message().c_str());
      return 1;
    }
    plat::save_dir_override(saves.string());
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  IMG_Init(IMG_INIT_PNG);
  int code = play(commands, script, outdir);
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
  return code;
}
