// The runner's script path, shared by the scripted runner and the frame
// benchmark: reading a script, setting up the headless game on SDL's
// software renderer, and playing the commands one by one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;

namespace plat {
class Instance;
class SdlRenderer;
}  // namespace plat

namespace runner {

enum class Op { seed, press, release, hold, step, snap, dump, mark, set };

struct Command {
  Op op = Op::step;
  int line = 0;
  double x = 0, y = 0;
  std::uint64_t n = 0;
  std::string file;        // snap and dump; the screen name for mark; the field of set as written
  std::string field;       // set: the field's name
  int row = -1, col = -1;  // set: element of an array field, -1 none
};

// Live instances of the kind named `name` (or derived), off-view ones
// included, in creation order; none for a name no kind has yet.
std::vector<plat::Instance*> instances_named(const std::string& name);

// One line of a script; `empty` for a blank or comment line. On failure
// `why` holds the reason.
bool parse_command(const std::string& line, Command& c, bool& empty, std::string& why);

// Checks the whole script before anything runs; on failure `error` reads
// "SCRIPT:LINE: reason".
bool parse_script(const std::string& script, std::vector<Command>& out, std::string& error);

// The real game without a window: the asset catalogue, a 480 x 800 surface
// drawn by SDL's software renderer, no sound, the rooms registered and the
// random generator pinned to the default seed.
class HeadlessGame {
 public:
  HeadlessGame() = default;
  ~HeadlessGame();
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  bool open(std::string& error);
  plat::SdlRenderer& backend() { return *backend_; }
  SDL_Renderer* renderer() { return renderer_; }

 private:
  SDL_Surface* screen_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  plat::SdlRenderer* backend_ = nullptr;
};

// Plays commands against the open game. Derive to watch each step or mark.
class ScriptPlayer {
 public:
  ScriptPlayer(plat::SdlRenderer& backend, std::filesystem::path outdir)
      : backend_(backend), outdir_(std::move(outdir)) {}
  virtual ~ScriptPlayer() = default;

  bool run(const Command& c, std::string& error);
  // Runs every command; on failure `error` reads "SCRIPT:LINE: reason".
  bool run_all(const std::vector<Command>& commands, const std::string& script, std::string& error);

 protected:
  // One step of the frame loop (step and draw).
  virtual void step_once();
  // The steps that follow belong to the screen `name`.
  virtual void mark(const std::string& /*name*/) {}

 private:
  // The first room is entered at the first command that needs the game, so
  // that a leading seed is in place before any room code runs.
  void start();

  plat::SdlRenderer& backend_;
  std::filesystem::path outdir_;
  bool started_ = false;
  bool held_ = false;
};

}  // namespace runner
